// The result screen's replay: offered after a match of several players, shown in place of the
// result from a sandbox, ended by a tap or the back key, and leaving everything saved as it was.
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/Recorder.h"
#include "platform/store/PreferenceStore.h"
#include "platform/store/TextFile.h"
#include "shell/result/c_result_replay.h"
#include "support/MatchScripts.h"
#include "support/TestApp.h"

namespace pv::test {
namespace {

using json = nlohmann::json;

class ResultReplay : public testing::Test {
protected:
  // Plays a whole scripted match command by command and requires it to end on the result screen.
  // As the ASSERT returns only from this helper, a failure here does not stop the test that called
  // it.
  void play_match(int gametype) {
    for (const json& c : tank_match(gametype)) app.cmd(c);
    ASSERT_EQ(app.cmd({{"cmd", "screen"}})["screen"], "result");
  }
  // Dereferences what it finds without a check, so call it only while the result screen with its
  // g_replay object is open.
  c_result_replay& replay() { return *app.find("g_replay")->get<c_result_replay>(); }
  // Gives a file of the app's data folder as text, so a test can compare its whole content before
  // and after a replay.
  std::string saved(const std::string& name) {
    std::string content;
    TextFile::read(app.data_dir() + "/" + name, content);
    return content;
  }
  TestApp app;
};

TEST_F(ResultReplay, ShowsTheLastEightSecondsWithABannerThenATapReturnsToTheResultWithNothingChanged) {
  play_match(2);
  EXPECT_EQ(app.cmd({{"cmd", "object"}, {"name", "b_replay"}})["active"], true);
  EXPECT_EQ(app.cmd({{"cmd", "object"}, {"name", "b_replay"}})["text"], "Replay");
  // Everything the replay might disturb is noted before the button is pressed: two files, the
  // winner, the result time and the length of the recording.
  std::string data = saved("zk7_da.qdx"), file = saved(Recorder::file_name);
  PreferenceStore& prefs = *app.engine().services().prefs;
  int winner = prefs.get_int("winner"), result_time = prefs.get_int("result_time");
  long frames = app.engine().recorder().last()->frames;

  ASSERT_TRUE(app.cmd({{"cmd", "press"}, {"object", "b_replay"}})["ok"]);
  app.frames(1);  // the match is played off the screen up to its last 8 seconds
  // While a replay runs, shown() is another engine than the app's own; the two being the same
  // again is how the tests see that it has ended.
  ASSERT_NE(&app.engine().shown(), &app.engine());
  Engine& shown = app.engine().shown();
  EXPECT_EQ(shown.screen().name(), "zezaduduvo_game");
  // At 60 frames a second, 8 seconds are 480 frames: a match of 3000 frames would start its replay
  // at frame 2520.
  EXPECT_EQ(shown.recorder().frame(), frames - 8 * 60);
  ASSERT_TRUE(shown.screen().find("replay_banner/t_replay_banner"));
  EXPECT_EQ(shown.screen().find("replay_banner/t_replay_banner")->widget->text, "REPLAY");
  app.frames(60);
  // Sixty frames on, 420 are left, so the replay runs at the match's own speed.
  EXPECT_EQ(shown.recorder().frame(), frames - 7 * 60) << "then one frame of the match a frame";

  // The touch goes to the app's own engine, not the replayed one, and its start and end are put in
  // separate frames to make a complete tap.
  app.engine().input().queue_touch(0, TouchPhase::began, 360, 900);
  app.frames(1);
  app.engine().input().queue_touch(0, TouchPhase::ended, 360, 900);
  app.frames(1);
  EXPECT_EQ(&app.engine().shown(), &app.engine());
  EXPECT_EQ(app.cmd({{"cmd", "screen"}})["screen"], "result");
  EXPECT_EQ(app.cmd({{"cmd", "object"}, {"name", "b_replay"}})["active"], true);
  // The replayed match reaches neither the saved data nor the recording: both files must be the
  // same, byte for byte.
  EXPECT_EQ(saved("zk7_da.qdx"), data);
  EXPECT_EQ(saved(Recorder::file_name), file);
  EXPECT_EQ(prefs.get_int("winner"), winner);
  EXPECT_EQ(prefs.get_int("result_time"), result_time);
  EXPECT_EQ(prefs.get_int("gametype"), 2);
}

TEST_F(ResultReplay, TheBackKeyOrTheEndReturnsToTheResult) {
  play_match(3);
  app.cmd({{"cmd", "press"}, {"object", "b_replay"}});
  app.frames(2);
  ASSERT_NE(&app.engine().shown(), &app.engine());
  app.cmd({{"cmd", "key"}, {"key", "escape"}});
  app.frames(1);
  EXPECT_EQ(&app.engine().shown(), &app.engine());
  EXPECT_EQ(app.cmd({{"cmd", "screen"}})["screen"], "result") << "the back key leaves the replay, not the result";

  // A second replay from the same result also shows that leaving the first one early did not use
  // it up.
  app.cmd({{"cmd", "press"}, {"object", "b_replay"}});
  // That is 541 frames: one to start, 480 of the match and 60 held on its last frame.
  app.frames(1 + 8 * 60 + 60);  // the last 8 seconds, then a second on the last frame
  EXPECT_EQ(&app.engine().shown(), &app.engine());
  EXPECT_FALSE(replay().bo_watching);
}

TEST_F(ResultReplay, IsNotOfferedAfterAOnePlayerMission) {
  play_match(0);
  EXPECT_EQ(app.cmd({{"cmd", "object"}, {"name", "b_replay"}})["active"], false);
  // The press itself must be refused; being out of sight is not enough.
  EXPECT_FALSE(app.cmd({{"cmd", "press"}, {"object", "b_replay"}})["ok"]);
}

TEST_F(ResultReplay, SpeaksKorean) {
  // Set before the match, so the language is already in place when the result screen opens and
  // labels its button.
  app.cmd({{"cmd", "pref_set"}, {"key", "lang"}, {"text", "Korean"}});
  play_match(4);
  EXPECT_EQ(app.cmd({{"cmd", "object"}, {"name", "b_replay"}})["text"], "다시보기");
}

}  // namespace
}  // namespace pv::test
