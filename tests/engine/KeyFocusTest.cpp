/*
 * Checks how keys move a focus over a screen's buttons: where it first lands, where each direction
 * leads, and what a dialog, a split between players or a game reading the keys does to it. Each
 * tap queues a key and runs one frame, after which a test asks KeyFocus for the focused object or
 * reads the presses from the shared journal. Within a test the taps build on each other, since the
 * focus stays where the last one left it.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "platform/engine/Engine.h"
#include "support/TestApp.h"

namespace pv::test {
namespace {

class KeyFocusTest : public ::testing::Test {
protected:
  void SetUp() override { ASSERT_TRUE(t.engine().open_screen_now("keys")); t_recorder::journal().clear(); }
  void tap(const char* key) {
    t.engine().input().queue_key_press(key);
    t.frames(1);
  }
  // Players count from 0 here. No focus reads as an empty name, so a test can compare names
  // without checking for null.
  std::string focused(int player = 0) {
    SceneObject* o = focus().focused(player);
    return o ? o->name : "";
  }
  KeyFocus& focus() { return t.engine().widgets().key_focus(); }
  std::vector<std::string> presses() {
    std::vector<std::string> out;
    for (const auto& j : t_recorder::journal())
      if (j.rfind("press:", 0) == 0) out.push_back(j);
    t_recorder::journal().clear();
    return out;
  }
  TestApp t{std::string(PARVELLO_TEST_DIR) + "/fixtures/engine"};
};

TEST_F(KeyFocusTest, NothingShowsUntilAKeyMovesTheFocusThenDirectionsGoToTheNearestButtonThatWay) {
  t.frames(2);
  EXPECT_EQ(focused(), "");
  EXPECT_EQ(t.find("key_focus1"), nullptr) << "a phone never sees a focus";
  // Each row starts from the button the row before reached, so the order matters. No parts are
  // set, so the letters and the arrows move one and the same focus: "w" reaches b_c and "up" goes
  // on from there to b_a.
  const std::pair<const char*, const char*> moves[] = {
      {"s", "b_a"},  // the first press shows the button nearest the top
      {"d", "b_b"}, {"s", "b_d"}, {"s", "b_shared"}, {"s", "b_shared"}, {"w", "b_c"}, {"up", "b_a"},
      {"a", "b_a"},  // nothing that way
      {"right", "b_b"}, {"right", "b_b"}};
  for (auto [key, expected] : moves) {
    tap(key);
    EXPECT_EQ(focused(), expected) << key;
  }
  SceneObject* marker = t.find("key_focus2");
  ASSERT_NE(marker, nullptr) << "player 2 moved it last: their tint";
  EXPECT_EQ(marker->parent(), t.find("b_b")) << "the tint lies over the focused button";
  // The marker lies on top of the button, so it must not catch the touches meant for the button
  // below.
  EXPECT_FALSE(marker->widget->raycast);
  tap("return");
  tap("space");
  EXPECT_EQ(presses(), (std::vector<std::string>{"press:ctl:\"b\"", "press:ctl:\"b\""})) << "either player's fire key presses it";
}

TEST_F(KeyFocusTest, ADialogsBackdropKeepsTheFocusOnTheDialog) {
  tap("s");
  EXPECT_EQ(focused(), "b_a");
  t.find("dialog")->set_active(true);
  // The focus is dropped while a frame runs, not by set_active itself.
  t.frames(1);
  EXPECT_EQ(focused(), "") << "the focused button went under the backdrop";
  EXPECT_EQ(t.find("key_focus1"), nullptr);
  // The first key brings the focus back, now on the dialog's button. The other three find nothing
  // else to go to, as the buttons behind the backdrop are out of reach.
  for (const char* key : {"s", "a", "d", "w"}) {
    tap(key);
    EXPECT_EQ(focused(), "b_dialog") << key;
  }
  tap("space");
  EXPECT_EQ(presses(), (std::vector<std::string>{"press:ctl:\"dialog\""}));
}

TEST_F(KeyFocusTest, EachPlayersFocusStaysInTheirPartAndTheButtonsOfNoPart) {
  focus().set_part(0, t.find("col_left"));
  focus().set_part(1, t.find("col_right"));
  ASSERT_NE(t.find("col_left"), nullptr);
  tap("s");
  tap("down");
  EXPECT_EQ(focused(0), "b_a");
  EXPECT_EQ(focused(1), "b_b");
  tap("d");     // nothing of player 1's to the right
  tap("left");  // nor of player 2's to the left
  EXPECT_EQ(focused(0), "b_a");
  EXPECT_EQ(focused(1), "b_b");
  // Two taps take player 1 from b_a down to b_shared, which lies in neither column and so is open
  // to both. Player 2's single tap goes from b_b to b_d.
  tap("s");
  tap("s");
  tap("down");
  EXPECT_EQ(focused(0), "b_shared");
  EXPECT_EQ(focused(1), "b_d");
  tap("return");
  tap("space");
  EXPECT_EQ(presses(), (std::vector<std::string>{"press:ctl:\"d\"", "press:ctl:\"shared\""}));
}

TEST_F(KeyFocusTest, WhileAGameReadsTheKeysTheFocusWaitsForADialog) {
  focus().set_game_keys(true);
  tap("s");
  tap("space");
  EXPECT_EQ(focused(), "");
  EXPECT_TRUE(presses().empty());
  // An open dialog gets the keys even though the game still claims them.
  t.find("dialog")->set_active(true);
  tap("s");
  EXPECT_EQ(focused(), "b_dialog");
  t.find("dialog")->set_active(false);
  t.frames(1);
  t.find("dialog")->set_active(true);
  t.frames(1);
  EXPECT_EQ(focused(), "") << "a dialog shown again starts with no focus";
  // Opening the screen again also undoes set_game_keys, so the next tap moves the focus without a
  // dialog.
  ASSERT_TRUE(t.engine().open_screen_now("keys"));
  tap("s");
  EXPECT_EQ(focused(), "b_a") << "a new screen starts with the buttons taking the keys";
}

}  // namespace
}  // namespace pv::test
