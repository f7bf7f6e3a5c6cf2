/*
 * Tests the heart counter: what it shows, how adverts refill it and how it delays a change of
 * screen. open() stores the language and the save data, hearts then coins, before loading the
 * screen, so the counter starts from them. f_heart1minus() runs a wait and then opens the named
 * screen, but holds back while the hearts are at -1 or an advert has not reported. A reward is
 * saved as soon as it arrives while the label climbs over later frames, so the tests check the
 * file and the label separately.
 */
#include <gtest/gtest.h>

#include "common_ShellAssets.h"
#include "platform/engine/SceneObject.h"
#include "shell/heart/c_heart.h"

namespace pv::test {
namespace {

using nlohmann::json;

// A screen holding the heart counter as the game-ready and mission screens place it.
class HeartCounterTest : public ::testing::Test {
protected:
  HeartCounterTest() : app(assets_with_counter()) {}

  static std::string assets_with_counter() {
    static ShellAssets assets;
    // g_musthide is given the name of the second object, which a test expects to be hidden after a
    // reward.
    assets.screen("hearts", {{{"template", "prefab/shell/g_heart"},
                              {"behaviours", {{{"class", "c_heart"}, {"fields", {{"g_musthide", "g_hide"}}}}}}},
                             {{"name", "g_hide"}}});
    return assets.path();
  }
  void open(const std::string& game_data, const std::string& lang = "eng") {
    app.cmd({{"cmd", "pref_set"}, {"key", "lang"}, {"text", lang}});
    app.cmd({{"cmd", "file_set"}, {"name", "zk7_da"}, {"content", game_data}});
    ASSERT_TRUE(app.cmd({{"cmd", "open"}, {"screen", "hearts"}})["ok"]);
  }
  c_heart& counter() { return *app.find("g_heart")->get<c_heart>(); }
  std::string file() { return app.cmd({{"cmd", "file_get"}, {"name", "zk7_da"}})["content"].get<std::string>(); }
  std::string label() { return shown_text(app, "g_heart/t_heartnum"); }
  std::string screen() { return app.engine().screen().name(); }
  int ads_shown() { return app.cmd({{"cmd", "ads_shown"}})["count"].get<int>(); }

  TestApp app;
};

TEST_F(HeartCounterTest, StartsWithTheSavedHeartsAndTheRingHidden) {
  open("4,10");
  EXPECT_EQ(label(), "X4");
  EXPECT_FALSE(shown(app, "Image_circle"));
  EXPECT_EQ(shown_text(app, "b_charge"), "Charge Hearts");
  EXPECT_EQ(ads_shown(), 0);
}

// The count is left-aligned beside the heart; the ring drawn round the heart while a count
// runs must not cover its first character.
float left_edge(SceneObject& o) { return o.world_position().x - o.widget->width / 2; }
// The position is the widget's centre, so an edge lies half the width away.
float right_edge(SceneObject& o) { return o.world_position().x + o.widget->width / 2; }

TEST_F(HeartCounterTest, TheCountStandsClearOfTheHeartAndItsRing) {
  open("3,0");
  EXPECT_LT(right_edge(*app.find("g_heart/Image_circle")), left_edge(*app.find("g_heart/t_heartnum")));
  EXPECT_LT(right_edge(*app.find("g_heart/i_heart")), left_edge(*app.find("g_heart/t_heartnum")));
  // The main screen has the same parts under other names.
  app.cmd({{"cmd", "open"}, {"screen", "main"}});
  EXPECT_LT(right_edge(*app.find("img_circle")), left_edge(*app.find("heartnum")));
  EXPECT_LT(right_edge(*app.find("i_heart")), left_edge(*app.find("heartnum")));
}

TEST_F(HeartCounterTest, TheChargeButtonReadsKoreanInKorean) {
  open("4,10", "Korean");
  EXPECT_EQ(shown_text(app, "b_charge"), "하트충전");
}

TEST_F(HeartCounterTest, TheWaitOpensItsScreenOnTheFrameAfterTheTwentieth) {
  open("3,0");
  counter().f_heart1minus("shop");
  app.frames(20);
  EXPECT_EQ(screen(), "hearts");
  EXPECT_TRUE(shown(app, "Image_circle"));
  EXPECT_EQ(file(), "3,0");
  app.frames(1);
  EXPECT_EQ(screen(), "shop");
}

TEST_F(HeartCounterTest, WithZeroHeartsAnAdvertShowsAtOnceAndTheScreenStillOpens) {
  app.cmd({{"cmd", "ad_next"}, {"result", "skipped"}});
  open("0,0");
  EXPECT_EQ(ads_shown(), 1);
  counter().f_heart1minus("shop");
  app.frames(19);
  // ad_next is set again for the advert that the end of the wait brings; 19 + 2 frames reach the
  // 21st, on which the screen opens.
  app.cmd({{"cmd", "ad_next"}, {"result", "skipped"}});
  app.frames(2);
  EXPECT_EQ(screen(), "shop");
}

TEST_F(HeartCounterTest, WithMinusOneHeartsTheScreenWaitsForARewardThenOpens) {
  // With no advert ready none is shown at opening, so the hearts stay at -1 and the wait cannot
  // end.
  app.cmd({{"cmd", "ads_ready"}, {"value", false}});
  open("-1,0");
  counter().f_heart1minus("shop");
  app.frames(60);
  EXPECT_EQ(screen(), "hearts");
  EXPECT_EQ(counter().st_scene, "shop");

  app.cmd({{"cmd", "ads_ready"}, {"value", true}});
  ASSERT_TRUE(app.cmd({{"cmd", "press"}, {"object", "b_charge"}})["ok"]);
  app.frames(1);
  // -1 + 5 = 4, saved one frame after the press while the label still has to climb.
  EXPECT_EQ(file(), "4,0");
  EXPECT_FALSE(shown(app, "g_hide"));
  // Passing 0 shows the count, and so an advert, once more; this one is not watched.
  app.cmd({{"cmd", "ad_next"}, {"result", "skipped"}});
  app.frames(89);
  EXPECT_EQ(label(), "X4");
  EXPECT_EQ(ads_shown(), 2);
  EXPECT_EQ(screen(), "hearts");
  app.frames(1);
  EXPECT_EQ(screen(), "shop");
  EXPECT_EQ(file(), "4,0");
}

TEST_F(HeartCounterTest, ASaveBelowMinusOneIsNotWritten) {
  app.cmd({{"cmd", "ads_ready"}, {"value", false}});
  open("-1,7");
  // The argument is added to the saved hearts: -1 - 1 = -2 is refused, and -1 + 1 = 0 is written.
  counter().counter().f_heartsave(-1);
  EXPECT_EQ(file(), "-1,7");
  counter().counter().f_heartsave(1);
  EXPECT_EQ(file(), "0,7");
}

struct Replacement {
  const char* name;
  int n, h, p;
  const char* saved;
  const char* shown_at_once;
  const char* shown_at_end;
};

// gtest calls this to print a parameter; without it a failure would show the struct's raw bytes.
void PrintTo(const Replacement& r, std::ostream* os) { *os << r.name; }

class CountReplaced : public HeartCounterTest, public ::testing::WithParamInterface<Replacement> {};

TEST_P(CountReplaced, KeepsEveryGrantedHeartSavedOnceAndShown) {
  const Replacement& r = GetParam();
  open("2,0");
  app.cmd({{"cmd", "press"}, {"object", "b_charge"}});
  app.frames(15);
  // The advert has saved 2 + 5 = 7 while the label is one step on, at X3. The second count starts
  // here and must not lose the four hearts not shown yet: the first row ends at 7 + 3 = 10, the
  // second stays at 7.
  ASSERT_EQ(label(), "X3");
  counter().counter().f_heartcount(r.n, r.h, r.p);
  EXPECT_EQ(file(), r.saved);
  EXPECT_EQ(label(), r.shown_at_once);
  app.frames(300);
  EXPECT_EQ(label(), r.shown_at_end);
  EXPECT_EQ(file(), r.saved);
  EXPECT_EQ(counter().counter().heartpoint, 0);
}

// The name field becomes part of the test's name, so it has to be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    SecondCount, CountReplaced,
    ::testing::Values(Replacement{"more_hearts", 3, 10, 1, "10,0", "X3", "X10"},
                      Replacement{"a_wait", 1, 20, 0, "7,0", "X7", "X7"}),
    [](const auto& info) { return std::string(info.param.name); });

// An advert client that reports only when the test says so, as a real advert does once it
// has been watched or closed.
class HeldAdverts : public Adverts {
public:
  void initialise(const std::string&, bool) override {}
  bool is_initialised() const override { return true; }
  void show(std::function<void(AdResult)> done) override { waiting.push_back(std::move(done)); }
  void pump() override {}
  void report(AdResult result) {
    // The callback is taken out of the list before it runs, because it may lead to another show(),
    // whose push_back would change the vector under it.
    auto done = std::move(waiting.front());
    waiting.erase(waiting.begin());
    done(result);
  }
  std::vector<std::function<void(AdResult)>> waiting;
};

TEST_F(HeartCounterTest, TheWaitDoesNotLeaveWhileAnAdvertIsStillShowing) {
  HeldAdverts ads;
  // Set before open(), since with no hearts the counter asks for an advert while the screen
  // starts.
  app.engine().services().ads = &ads;
  open("0,0");
  ASSERT_EQ(ads.waiting.size(), 1u);  // shown at once with no hearts
  counter().f_heart1minus("shop");
  // Well past the 21st frame, on which the screen would open with no advert pending.
  app.frames(40);
  EXPECT_EQ(screen(), "hearts") << "its reward would be lost with the screen";
  ads.report(AdResult::finished);
  EXPECT_EQ(file(), "5,0");
  // The wait's end showed the count at 0 once more, and so asked for another advert.
  ASSERT_EQ(ads.waiting.size(), 1u);
  ads.report(AdResult::skipped);
  app.frames(90);
  EXPECT_EQ(label(), "X5");
  app.frames(1);
  EXPECT_EQ(screen(), "shop");
}

TEST_F(HeartCounterTest, ASkippedAdvertLetsTheWaitLeaveWithNothingGranted) {
  HeldAdverts ads;
  app.engine().services().ads = &ads;
  open("0,0");
  counter().f_heart1minus("shop");
  app.frames(30);
  // A report can lead to another advert, as at the end of the wait, so the loop after this one
  // answers until none is left.
  ads.report(AdResult::skipped);
  while (!ads.waiting.empty()) ads.report(AdResult::skipped);
  app.frames(1);
  EXPECT_EQ(screen(), "shop");
  EXPECT_EQ(file(), "0,0");
}

TEST_F(HeartCounterTest, AnAdvertReportingAfterItsScreenClosedIsHarmless) {
  open("2,0");
  app.cmd({{"cmd", "press"}, {"object", "b_charge"}});
  app.cmd({{"cmd", "open"}, {"screen", "shop"}});
  // Empties the log, so the line found below was written by the late report.
  logged(app, "");
  app.frames(2);
  EXPECT_TRUE(logged(app, "after its screen had closed"));
  EXPECT_EQ(file(), "2,0");
}

}  // namespace
}  // namespace pv::test
