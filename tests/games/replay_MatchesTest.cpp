// Every game in every mode: a match played by the driver to its end, then played again from
// its recording, must end in the very state it ended in.
#include <fstream>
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
#include "support/TestApp.h"

namespace pv::test {
namespace {

using json = nlohmann::json;

std::vector<json> script_commands(const std::string& name) {
  std::ifstream in(std::string(PARVELLO_TEST_DIR) + "/scripts/" + name);
  std::vector<json> out;
  std::string line;
  while (std::getline(in, line)) {
    // "# args: --seed N" runs the script on another seed.
    if (auto seed = line.find("--seed "); line.rfind("# args:", 0) == 0 && seed != std::string::npos)
      out.push_back({{"cmd", "seed"}, {"value", std::stoi(line.substr(seed + 7))}});
    auto first = line.find_first_not_of(" \t");
    if (first != std::string::npos && line[first] != '#') out.push_back(json::parse(line));
  }
  return out;
}

// A short match of Zeza Duduvo in a mode no script plays: both drive and fire, then the
// development key "a" ends it.
std::vector<json> tank_match(int gametype) {
  return {{{"cmd", "dev_keys"}, {"value", true}},
          {{"cmd", "file_set"}, {"name", "zk7_da"}, {"content", "3,0"}},
          {{"cmd", "pref_set"}, {"key", "nametogo"}, {"text", "zezaduduvo"}},
          {{"cmd", "pref_set"}, {"key", "gametype"}, {"int", gametype}},
          {{"cmd", "open"}, {"screen", "zezaduduvo_game"}},
          {{"cmd", "down"}, {"object", gametype == 3 ? "g_34/g_0/b_fire" : "g_12/g_0/b_fire"}},
          {{"cmd", "down"}, {"object", gametype == 3 ? "g_34/g_1/b_up" : "g_12/g_1/b_up"}},
          {{"cmd", "frames"}, {"n", 150}},
          {{"cmd", "up"}, {"object", gametype == 3 ? "g_34/g_1/b_up" : "g_12/g_1/b_up"}},
          {{"cmd", "touch"}, {"id", 3}, {"phase", "began"}, {"x", 200}, {"y", 300}},
          {{"cmd", "frames"}, {"n", 70}},
          {{"cmd", "touch"}, {"id", 3}, {"phase", "ended"}, {"x", 210}, {"y", 320}},
          {{"cmd", "key"}, {"key", "a"}},
          {{"cmd", "frames"}, {"n", 3}}};
}

struct MatchCase {
  const char* game;
  int gametype;
  std::vector<json> commands;
};

std::vector<MatchCase> cases() {
  return {
      {"zezaduduvo", 0, script_commands("zezaduduvo_mission_road.jsonl")},
      {"zezaduduvo", 1, tank_match(1)},
      {"zezaduduvo", 2, tank_match(2)},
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

std::string case_name(const testing::TestParamInfo<MatchCase>& info) {
  return std::string(info.param.game) + "_mode" + std::to_string(info.param.gametype);
}

class ReplayOfEveryMatch : public testing::TestWithParam<MatchCase> {};

TEST_P(ReplayOfEveryMatch, EndsInTheStateTheMatchEndedIn) {
  const MatchCase& c = GetParam();
  TestApp app;
  // The scripts' "# args" run them with seed 1 or 2; the seed only has to be the same.
  std::vector<std::shared_ptr<const Replay>> matches;
  for (const json& command : c.commands) {
    app.cmd(command);
    auto last = app.engine().recorder().last();
    if (last && (matches.empty() || matches.back() != last)) matches.push_back(last);
  }
  int played = 0;
  for (const auto& match : matches) {
    if (match->start.game != c.game || match->start.keys.value("gametype", -1) != c.gametype) continue;
    ++played;
    ReplayPlayer player(*app.engine().services().sandbox, match);
    ASSERT_TRUE(player.ready()) << player.error();
    player.run_to(match->frames);
    EXPECT_EQ(player.first_differing_second(), 0);
    EXPECT_EQ(StateHash::text(player.hash()), StateHash::text(match->end_hash)) << "after " << match->frames << " frames";
  }
  EXPECT_GT(played, 0) << "no match of this mode was played to its end";

  // The file of the last match plays the same from the command line's path.
  std::string file = app.data_dir() + "/" + Recorder::file_name, text;
  ASSERT_TRUE(TextFile::read(file, text));
  std::string end_line = text.substr(text.rfind('\n', text.size() - 2) + 1);
  std::ostringstream out, err;
  EXPECT_EQ(ReplayCommand::run(file, *app.engine().services().sandbox, out, err), 0) << err.str();
  EXPECT_EQ(json::parse(out.str()), json::parse(end_line)["end"]);
}

INSTANTIATE_TEST_SUITE_P(GamesAndModes, ReplayOfEveryMatch, testing::ValuesIn(cases()), case_name);

}  // namespace
}  // namespace pv::test
