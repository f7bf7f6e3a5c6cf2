// Every game in every mode: a match played by the driver to its end, then played again from
// its recording, must end in the very state it ended in.
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ReplayCommand.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Recorder.h"
#include "platform/engine/ReplayFile.h"
#include "platform/engine/ReplayPlayer.h"
#include "platform/engine/StateHash.h"
#include "platform/store/TextFile.h"
#include "support/MatchScripts.h"
#include "support/TestApp.h"

namespace pv::test {
namespace {

using json = nlohmann::json;

// One match to play and replay. played_with only goes into the test's name, to tell apart two
// cases of the same game and mode.
struct MatchCase {
  const char* game;
  int gametype;
  std::vector<json> commands;
  const char* played_with = "";
};

// A script may play several matches, so the same one can serve more than one row: the duck's modes
// 1 and 2 share a script, and the test picks out the matches of its own mode.
std::vector<MatchCase> cases() {
  return {
      {"zezaduduvo", 0, script_commands("zezaduduvo_mission_road.jsonl")},
      {"zezaduduvo", 1, tank_match(1)},
      {"zezaduduvo", 2, tank_match(2)},
      {"zezaduduvo", 2, tank_pad_match(), "pads"},
      {"zezaduduvo", 3, tank_match(3)},
      {"zezaduduvo", 4, script_commands("zezaduduvo_free_for_all.jsonl")},
      {"dediduvuzev", 0, script_commands("dediduvuzev_mode0_road.jsonl")},
      {"dediduvuzev", 2, script_commands("dediduvuzev_mode2.jsonl")},
      {"ninja", 0, script_commands("ninja_single_road.jsonl")},
      {"ninja", 1, script_commands("ninja_coop.jsonl")},
      {"ninja", 2, script_commands("ninja_versus.jsonl")},
      {"sachunsung", 0, script_commands("sachunsung_mode0.jsonl")},
      {"sachunsung", 1, script_commands("sachunsung_coop_road.jsonl")},
      {"sachunsung", 2, script_commands("sachunsung_mode2.jsonl")},
      {"jewel", 0, script_commands("jewel_single.jsonl")},
      {"jewel", 1, script_commands("jewel_coop.jsonl")},
      {"jewel", 2, script_commands("jewel_versus.jsonl")},
      {"duck", 0, script_commands("duck_single_continue.jsonl")},
      {"duck", 1, script_commands("duck_coop_and_match.jsonl")},
      {"duck", 2, script_commands("duck_coop_and_match.jsonl")},
  };
}

// Gives names such as zezaduduvo_mode2_pads. GoogleTest needs them unique and made of letters,
// digits and underscores, so played_with must keep to those too.
std::string case_name(const testing::TestParamInfo<MatchCase>& info) {
  std::string with = info.param.played_with;
  return std::string(info.param.game) + "_mode" + std::to_string(info.param.gametype) + (with.empty() ? "" : "_" + with);
}

class ReplayOfEveryMatch : public testing::TestWithParam<MatchCase> {};

// Plays the whole script first, collecting its recordings, then replays those of this game and
// mode and compares hashes. Last, it replays the recorded file through ReplayCommand, which has to
// reach the same end.
TEST_P(ReplayOfEveryMatch, EndsInTheStateTheMatchEndedIn) {
  const MatchCase& c = GetParam();
  TestApp app;
  // The scripts' "# args" run them with seed 1 or 2; the seed only has to be the same.
  std::vector<std::shared_ptr<const Replay>> matches;
  for (const json& command : c.commands) {
    app.cmd(command);
    // The recorder offers only its latest match, so it is asked after every command. The shared
    // pointer keeps a recording alive once a later match takes its place, and comparing it with
    // the newest one collected stops the same match from being added twice.
    auto last = app.engine().recorder().last();
    if (last && (matches.empty() || matches.back() != last)) matches.push_back(last);
  }
  int played = 0;
  for (const auto& match : matches) {
    // A recording without a gametype reads as -1, which no case uses, so it is passed over.
    if (match->start.game != c.game || match->start.keys.value("gametype", -1) != c.gametype) continue;
    ++played;
    ReplayPlayer player(*app.engine().services().sandbox, match);
    ASSERT_TRUE(player.ready()) << player.error();
    player.run_to(match->frames);
    // Zero means that no second differed; real seconds are counted from 1.
    EXPECT_EQ(player.first_differing_second(), 0);
    EXPECT_EQ(StateHash::text(player.hash()), StateHash::text(match->end_hash)) << "after " << match->frames << " frames";
  }
  // Without this, a script that never finishes a match of the mode would pass with nothing
  // compared.
  EXPECT_GT(played, 0) << "no match of this mode was played to its end";

  // The file of the last match plays the same from the command line's path.
  std::string file = app.data_dir() + "/" + Recorder::file_name, text;
  ASSERT_TRUE(TextFile::read(file, text));
  // Takes the last line of the file. The search starts at size - 2 to step over the closing
  // newline: in "a\nb\n" it begins at index 2, finds the newline at index 1 and returns "b\n".
  std::string end_line = text.substr(text.rfind('\n', text.size() - 2) + 1);
  std::ostringstream out, err;
  EXPECT_EQ(ReplayCommand::run(file, *app.engine().services().sandbox, out, err), 0) << err.str();
  EXPECT_EQ(json::parse(out.str()), json::parse(end_line)["end"]);
}

INSTANTIATE_TEST_SUITE_P(GamesAndModes, ReplayOfEveryMatch, testing::ValuesIn(cases()), case_name);

}  // namespace
}  // namespace pv::test

namespace pv::test {
namespace {

// Edits one touch in a recorded file so that it still parses but leads to another state, then
// expects exit code 1 and an answer that names the second where the states part.
TEST(EditedReplay, ReportsTheFirstSecondWhoseStateDiffers) {
  TestApp app;
  for (const json& command : script_commands("ninja_versus.jsonl")) app.cmd(command);
  std::string file = app.data_dir() + "/" + Recorder::file_name, text;
  ASSERT_TRUE(TextFile::read(file, text));
  // Player 2's throw lands elsewhere: the finger lifts 200 pixels further right.
  std::string lifted = R"({"touch":[1,"ended",380.0,900.0]})";
  auto at = text.find(lifted);
  ASSERT_NE(at, std::string::npos);
  // Searches backwards from the touch for the start of the frame entry it belongs to; the 5 skips
  // the characters of {"f": and stol stops at the first character after the number.
  long frame = std::stol(text.substr(text.rfind("{\"f\":", at) + 5));
  text.replace(at, lifted.size(), R"({"touch":[1,"ended",580.0,900.0]})");
  ASSERT_TRUE(TextFile::write_atomic(file, text));
  std::ostringstream out, err;
  EXPECT_EQ(ReplayCommand::run(file, *app.engine().services().sandbox, out, err), 1);
  json answer = json::parse(out.str());
  // State hashes are taken every hash_every frames and seconds count from 1. If hash_every were
  // 60, frame 130 would give 130 / 60 + 1 = 3.
  EXPECT_EQ(answer["first_differing_second"], frame / Replay::hash_every + 1) << "the finger lifted in frame " << frame;
  EXPECT_NE(answer["hash"], answer["expected"]);
  EXPECT_NE(err.str().find("first differs in second"), std::string::npos) << err.str();
}

TEST(EditedReplay, ACutFileIsRefusedWithAClearMessage) {
  TestApp app;
  for (const json& command : script_commands("ninja_versus.jsonl")) app.cmd(command);
  std::string file = app.data_dir() + "/" + Recorder::file_name, text;
  ASSERT_TRUE(TextFile::read(file, text));
  // Losing the last 20 characters damages the end of the file, where the line with the final state
  // stands. The command must answer 2, apart from the 1 of a replay that differs, and print
  // nothing to the output stream.
  ASSERT_TRUE(TextFile::write_atomic(file, text.substr(0, text.size() - 20)));
  std::ostringstream out, err;
  EXPECT_EQ(ReplayCommand::run(file, *app.engine().services().sandbox, out, err), 2);
  EXPECT_EQ(out.str(), "");
  EXPECT_NE(err.str().find("is not a usable replay"), std::string::npos) << err.str();
}

}  // namespace
}  // namespace pv::test

namespace pv::test {
namespace {

// Changes the driver makes during a match have to be part of the recording, or the replay would
// miss them and drift away. The test looks for each kind of call in the file's text, then replays
// the match and compares the states.
TEST(DriverSetUpInAMatch, IsPlayedAgainAtTheFrameItCameBefore) {
  TestApp app;
  std::vector<json> commands = tank_match(2);
  // After the first frames: a faster tank for player 2, another seed, a preference and the
  // game data file changed under the match.
  commands.insert(commands.begin() + 8,
                  {{{"cmd", "set_field"}, {"object", "g_1"}, {"component", "c_game_zezaduduvo"}, {"field", "fl_tank_speed"}, {"value", 2.5}},
                   {{"cmd", "seed"}, {"value", 99}},
                   {{"cmd", "pref_set"}, {"key", "lang"}, {"text", "Korean"}},
                   {{"cmd", "file_set"}, {"name", "zk7_da"}, {"content", "9,9"}},
                   {{"cmd", "frames"}, {"n", 30}}});
  for (const json& c : commands) app.cmd(c);
  auto match = app.engine().recorder().last();
  ASSERT_TRUE(match);
  std::string text;
  ASSERT_TRUE(TextFile::read(app.data_dir() + "/" + Recorder::file_name, text));
  // The field call is matched by its opening only; the others are matched whole. The game data
  // file is recorded under its name with the .qdx ending.
  for (const char* call : {R"({"field":[)", R"({"seed":99})", R"({"pref":["lang",{"text":"Korean"}]})", R"({"file":["zk7_da.qdx","9,9"]})"})
    EXPECT_NE(text.find(call), std::string::npos) << call;
  ReplayPlayer player(*app.engine().services().sandbox, match);
  ASSERT_TRUE(player.ready()) << player.error();
  player.run_to(match->frames);
  EXPECT_TRUE(player.matches()) << "differs from second " << player.first_differing_second();
}

}  // namespace
}  // namespace pv::test
