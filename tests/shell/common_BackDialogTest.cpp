/*
 * Drives a game screen through app commands and checks how the back dialog slows, resumes or
 * leaves the game. The fixture stores the language and game type as preferences, then opens a
 * screen; back_key() and right_click() feed input and step the frames it needs to take effect. The
 * tests read the outcome from the engine's time scale, from the current screen's name and from a
 * probe object whose frame counter moves with the slowed world.
 */
#include <gtest/gtest.h>

#include "common_ShellAssets.h"
#include "shell/common/c_autodestroy.h"

namespace pv::test {
namespace {

using nlohmann::json;

// A game screen with the back dialog and a probe that counts the world's frames.
class BackDialogTest : public ::testing::Test {
protected:
  BackDialogTest() : app(assets_with_game()) {}

  static std::string assets_with_game() {
    // Static, so the folder stays on disk while the app reads from it and is shared by the tests
    // of one process.
    static ShellAssets assets;
    // The frame counter is c_autodestroy's n. A max of 100000 keeps the object alive far longer
    // than the tests here run, so the probe is still there when world_frames() looks for it.
    assets.screen("some_game", {{{"template", "prefab/shell/back"}},
                                {{"name", "probe"}, {"behaviours", {{{"class", "c_autodestroy"}, {"fields", {{"max", 100000}}}}}}}});
    assets.screen("jewel_game", {{{"template", "prefab/shell/back"}}});
    return assets.path();
  }
  void open(const std::string& lang = "eng", const std::string& screen = "some_game", int mode = 0) {
    // Both preferences are stored before the screen opens, since the dialog's title and its one or
    // two halves are expected to match them from the start.
    app.cmd({{"cmd", "pref_set"}, {"key", "lang"}, {"text", lang}});
    app.cmd({{"cmd", "pref_set"}, {"key", "gametype"}, {"int", mode}});
    ASSERT_TRUE(app.cmd({{"cmd", "open"}, {"screen", screen}})["ok"]);
  }
  void back_key() {
    app.cmd({{"cmd", "key"}, {"key", "escape"}});
    app.frames(1);
  }
  void right_click() {
    app.cmd({{"cmd", "mouse"}, {"button", 1}, {"down", true}, {"x", 5}, {"y", 5}});
    app.cmd({{"cmd", "mouse"}, {"button", 1}, {"down", false}, {"x", 5}, {"y", 5}});
    app.frames(2);
  }
  float scale() { return app.engine().time_scale(); }
  int world_frames() { return app.find("probe")->get<c_autodestroy>()->n; }

  TestApp app;
};

TEST_F(BackDialogTest, StartsHiddenWithADarkBackdrop) {
  open();
  EXPECT_FALSE(shown(app, "g_back"));
  Color black = app.find("i_back_black")->widget->color;
  EXPECT_EQ(black, (Color{0, 0, 0, 0.88f}));
  EXPECT_EQ(shown_text(app, "t_back_title"), "Back to the main menu");
}

TEST_F(BackDialogTest, KoreanTitle) {
  open("Korean");
  EXPECT_EQ(shown_text(app, "t_back_title"), "메인메뉴로 돌아가기");
}

TEST_F(BackDialogTest, TheBackKeyPausesAndTheSecondResumes) {
  open();
  back_key();
  EXPECT_TRUE(shown(app, "g_back"));
  EXPECT_FLOAT_EQ(scale(), 0.01f);
  int paused_at = world_frames();
  // At 0.01 speed 50 frames advance the world by half a frame, so the probe may tick once at most.
  app.frames(50);
  EXPECT_LE(world_frames() - paused_at, 1);

  back_key();  // answered at once although the world is slowed
  EXPECT_FALSE(shown(app, "g_back"));
  EXPECT_EQ(scale(), 1);
  int resumed_at = world_frames();
  app.frames(10);
  EXPECT_EQ(world_frames() - resumed_at, 10);
}

TEST_F(BackDialogTest, OkReturnsToTheMainMenuAtNormalSpeed) {
  open();
  back_key();
  ASSERT_TRUE(app.cmd({{"cmd", "press"}, {"object", "b_ok"}})["ok"]);
  // Checked before the next frame, because the speed must be back to 1 at the press itself and not
  // when the main screen arrives.
  EXPECT_EQ(scale(), 1);
  app.frames(1);
  EXPECT_EQ(app.engine().screen().name(), "main");
  EXPECT_EQ(scale(), 1);
}

TEST_F(BackDialogTest, CancelResumesOnTheSameScreen) {
  open();
  back_key();
  ASSERT_TRUE(app.cmd({{"cmd", "press"}, {"object", "b_cancel"}})["ok"]);
  app.frames(1);
  EXPECT_EQ(app.engine().screen().name(), "some_game");
  EXPECT_FALSE(shown(app, "g_back"));
  EXPECT_EQ(scale(), 1);
  back_key();  // and the next back key opens it again
  EXPECT_TRUE(shown(app, "g_back"));
}

TEST_F(BackDialogTest, TheRightButtonWorksOffThePhoneOnly) {
  open();
  right_click();
  // The app starts on a platform where the right button does nothing; the same click works after
  // the switch to desktop.
  EXPECT_FALSE(shown(app, "g_back"));
  app.cmd({{"cmd", "platform"}, {"name", "desktop"}});
  right_click();
  EXPECT_TRUE(shown(app, "g_back"));
  EXPECT_FLOAT_EQ(scale(), 0.01f);
}

struct SidesCase {
  const char* screen;
  int mode;
  bool both;
};

TEST_F(BackDialogTest, OnAScreenSharedByTwoPlayersBothHalvesSeeItAndEitherAnswers) {
  // Two halves need both jewel_game and game type 1 or 2; the last two rows each drop one of these
  // conditions.
  const SidesCase cases[] = {{"jewel_game", 2, true}, {"jewel_game", 1, true}, {"jewel_game", 0, false}, {"some_game", 2, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.screen) + " mode " + std::to_string(c.mode));
    open("Korean", c.screen, c.mode);
    back_key();
    SceneObject* lower = app.find("g_back_side0");
    EXPECT_TRUE(shown(app, "g_back_side0"));
    EXPECT_EQ(shown(app, "g_back_side1"), c.both);
    EXPECT_EQ(lower->position.y, c.both ? 320 : 640) << "player 1's half, or the middle";
    if (!c.both) continue;
    EXPECT_EQ(app.find("g_back_side1")->rotation, (Vec3{0, 0, 180})) << "turned to the player opposite";
    EXPECT_EQ(shown_text(app, "g_back_side1/t_back_title"), "메인메뉴로 돌아가기");
    ASSERT_TRUE(app.cmd({{"cmd", "press"}, {"object", "g_back_side1/b_cancel"}})["ok"]);
    EXPECT_FALSE(shown(app, "g_back")) << "one answer closes both";
    back_key();
    ASSERT_TRUE(app.cmd({{"cmd", "press"}, {"object", "g_back_side1/b_ok"}})["ok"]);
    app.frames(1);
    EXPECT_EQ(app.engine().screen().name(), "main");
  }
}

}  // namespace
}  // namespace pv::test
