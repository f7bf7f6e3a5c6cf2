/*
 * Checks how Players reads a player number out of an object name and how it lists the controllers
 * on a screen. The name rules are plain text searches, run over one table of names by a
 * parameterised test. The controller test builds a small tree with a hidden, a nested and a
 * removed object, to show which of them count and in what order.
 */
#include <gtest/gtest.h>

#include "platform/engine/Players.h"
#include "support/TestApp.h"

namespace pv::test {
namespace {

struct NameCase {
  std::string name;
  int contains_one, underscore_one, first_1_to_9;
};

class PlayerNumberFromName : public ::testing::TestWithParam<NameCase> {};

TEST_P(PlayerNumberFromName, EachRuleReadsTheNameItsOwnWay) {
  const NameCase& c = GetParam();
  EXPECT_EQ(Players::contains_one(c.name), c.contains_one);
  EXPECT_EQ(Players::contains_underscore_one(c.name), c.underscore_one);
  EXPECT_EQ(Players::first_of(c.name, 1, 9, 0), c.first_1_to_9);
}

// For "g_21" the first rule finds a 1 anywhere, the second finds no "_1", and the third tries 1
// before 2 and so gives 1, not 2.
INSTANTIATE_TEST_SUITE_P(Names, PlayerNumberFromName,
                         ::testing::Values(NameCase{"g_0", 0, 0, 0}, NameCase{"g_1", 1, 1, 1},
                                           NameCase{"g_shop1", 1, 0, 1}, NameCase{"g_3", 0, 0, 3},
                                           NameCase{"g_21", 1, 0, 1}, NameCase{"tank10", 1, 0, 1},
                                           NameCase{"", 0, 0, 0}));

TEST(PlayersFirstOf, GivesTheSmallestNumberThatOccursNotTheFirstInTheTextOrTheFallback) {
  EXPECT_EQ(Players::first_of("item12", 0, 19, 0), 1) << "1 occurs in 12 and comes first in the count";
  EXPECT_EQ(Players::first_of("item7", 0, 19, 0), 7);
  EXPECT_EQ(Players::first_of("tank3", 0, 3, -1), 3);
  EXPECT_EQ(Players::first_of("rect", 0, 19, -1), -1);
}

class t_side : public Behaviour {};
// Derived from t_side, so it must be listed when t_side is asked for, while a plain t_side must
// not be listed as a t_side_plus.
class t_side_plus : public t_side {};

TEST(PlayersControllers, ListsEveryLiveControllerOfAClassInTreeOrderAndFindsTheOther) {
  TestApp t;
  Engine& e = t.engine();
  SceneObject* g0 = e.create("g_0");
  SceneObject* hidden = e.create("g_1");
  hidden->set_active(false);
  SceneObject* g2 = e.create("g_2", g0);
  SceneObject* gone = e.create("g_3");
  auto* a = static_cast<t_side*>(g0->add_behaviour(std::make_unique<t_side>()));
  auto* b = static_cast<t_side*>(hidden->add_behaviour(std::make_unique<t_side_plus>()));
  auto* c = static_cast<t_side*>(g2->add_behaviour(std::make_unique<t_side>()));
  gone->add_behaviour(std::make_unique<t_side>());
  e.destroy(gone);

  // Tree order puts c, a child of g_0, before b on the later g_1. The hidden b counts, the removed
  // g_3 does not.
  EXPECT_EQ(Players::controllers<t_side>(e.screen()), (std::vector<t_side*>{a, c, b}));
  EXPECT_EQ(Players::controllers<t_side_plus>(e.screen()).size(), 1u);
  EXPECT_EQ(Players::other(*a), c);
  EXPECT_EQ(Players::other(*c), a);

  // Takes g_2 along as its child, so both a and c are gone and b is left alone.
  e.destroy(g0);
  EXPECT_EQ(Players::other(*b), nullptr) << "alone on the screen: no other one";
}

}  // namespace
}  // namespace pv::test
