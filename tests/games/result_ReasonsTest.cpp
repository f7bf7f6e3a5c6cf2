// Every game, won and lost in each of its modes: the result screen says why under WIN/LOSE,
// from each panel's side, in the game's own words where the game has them.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/SceneObject.h"
#include "support/MatchScripts.h"
#include "support/TestApp.h"

namespace pv::test {
namespace {

using json = nlohmann::json;

// Braces holding only pairs that start with a string become a JSON object, so these helpers return
// one driver command each.
json pref_int(const char* key, int value) { return {{"cmd", "pref_set"}, {"key", key}, {"int", value}}; }
json frames(int n) { return {{"cmd", "frames"}, {"n", n}}; }
json set_field(const std::string& object, const char* component, const char* field, json value) {
  return {{"cmd", "set_field"}, {"object", object}, {"component", component}, {"field", field}, {"value", value}};
}

// A game opened in English in `gametype`, then `play`.
std::vector<json> match(const char* game, int gametype, std::vector<json> before, const std::vector<json>& play) {
  // The order matters: language, game, mode and whatever `before` adds are set ahead of the open
  // command, so the screen finds them in place when it starts. `play` runs only on the opened
  // screen.
  std::vector<json> c = {{{"cmd", "pref_set"}, {"key", "lang"}, {"text", "eng"}},
                         {{"cmd", "pref_set"}, {"key", "nametogo"}, {"text", game}},
                         pref_int("gametype", gametype)};
  c.insert(c.end(), before.begin(), before.end());
  c.push_back({{"cmd", "open"}, {"screen", std::string(game) + "_game"}});
  c.insert(c.end(), play.begin(), play.end());
  return c;
}

// A board whose clock runs out at once.
std::vector<json> board_out_of_time(const char* game, int gametype) {
  // The first two frames let the board come up before its clock is sped up. The 1500 that follow
  // leave time for the clock to run out and the result screen to open.
  return match(game, gametype, {}, {frames(2), set_field("g_0", (std::string("c_game_") + game).c_str(), "fl_time_speed", 1.0), frames(1500)});
}

// Tanks of the tank battle knocked out: `group` holds the players' controllers.
std::vector<json> tanks_out(int gametype, const std::string& group, std::vector<int> players) {
  // The flags of all listed players are set with no frame between them, so the game meets them
  // together. With group g_34 and players 0 and 3, the fields written are those of g_34/g_0 and
  // g_34/g_3.
  std::vector<json> play = {frames(5)};
  for (int p : players) play.push_back(set_field(group + "/g_" + std::to_string(p), "c_game_zezaduduvo", "bo_gameover", true));
  play.push_back(frames(3));
  return match("zezaduduvo", gametype, {}, play);
}

// The commands that lead to a result and the text each panel must then show. An empty reason1
// means that the second panel isn't looked at, not that it must be missing.
struct ReasonCase {
  const char* name;
  int gametype;
  std::vector<json> commands;
  const char* reason0;
  const char* reason1;  // player 2's panel; "" where the mode shows one
};

// Cases built with match() set the language to English, so they expect English text. Scripted
// cases expect the language in force when their script reaches the result, which is why some
// reasons are in Korean.
std::vector<ReasonCase> cases() {
  return {
      {"zezaduduvo_mission_won", 0, script_commands("zezaduduvo_mission_road.jsonl"), "Goal reached", ""},
      {"zezaduduvo_mission_lost", 0, tanks_out(0, "g_12", {0}), "Tank destroyed", ""},
      {"zezaduduvo_coop_lost", 1, tanks_out(1, "g_12", {0, 1}), "Tank destroyed", ""},
      {"zezaduduvo_versus", 2, tanks_out(2, "g_12", {1}), "Enemy tank destroyed", "Tank destroyed"},
      {"zezaduduvo_team", 3, tanks_out(3, "g_34", {0, 3}), "Tank destroyed", "Last tank standing"},
      {"zezaduduvo_free_for_all", 4, script_commands("zezaduduvo_free_for_all.jsonl"), "Last tank standing", "Last tank standing"},
      {"dediduvuzev_mission_won", 0, script_commands("dediduvuzev_mode0_road.jsonl"), "Enemy tank blown up", ""},
      {"dediduvuzev_mission_out_of_turns", 0, match("dediduvuzev", 0, {pref_int("dediduvuzev_single_turn", 1)}, {frames(6000)}), "Out of turns", ""},
      {"dediduvuzev_versus", 2, script_commands("dediduvuzev_mode2.jsonl"), "상대 탱크를 폭파했어요", "탱크가 폭파됐어요"},
      {"ninja_mission", 0, script_commands("ninja_single_road.jsonl"), "Out of energy", ""},
      {"ninja_coop", 1, script_commands("ninja_coop.jsonl"), "에너지가 바닥났어요", ""},
      {"ninja_versus", 2, script_commands("ninja_versus.jsonl"), "상대의 에너지가 바닥났어요", "에너지가 바닥났어요"},
      {"sachunsung_mission_won", 0, script_commands("sachunsung_mode0.jsonl"), "Board cleared", ""},
      {"sachunsung_mission_lost", 0, board_out_of_time("sachunsung", 0), "Time up", ""},
      {"sachunsung_coop_won", 1, script_commands("sachunsung_coop_road.jsonl"), "Board cleared", ""},
      {"sachunsung_versus", 2, script_commands("sachunsung_mode2.jsonl"), "상대가 먼저 카드를 모두 지웠어요", "먼저 카드를 모두 지웠어요"},
      {"sachunsung_versus_time", 2, board_out_of_time("sachunsung", 2), "Time up", "Opponent's time is up"},
      {"jewel_mission_won", 0, script_commands("jewel_single.jsonl"), "목표 달성", ""},
      {"jewel_mission_lost", 0, board_out_of_time("jewel", 0), "Time up", ""},
      {"jewel_coop_won", 1, script_commands("jewel_coop.jsonl"), "목표 달성", ""},
      {"jewel_versus", 2, script_commands("jewel_versus.jsonl"), "상대의 시간이 끝났어요", "시간 초과"},
      {"duck_mission", 0, script_commands("duck_single_continue.jsonl"), "Out of energy", ""},
      {"duck_coop", 1, script_commands("duck_coop_and_match.jsonl"), "에너지가 바닥났어요", ""},
      {"duck_versus", 2, script_commands("duck_coop_and_match.jsonl"), "에너지가 바닥났어요", "상대의 에너지가 바닥났어요"},
  };
}

// The names serve as GoogleTest's test names, so each must be unique and hold only letters, digits
// and underscores.
std::string case_name(const testing::TestParamInfo<ReasonCase>& info) { return info.param.name; }

class ResultReasons : public testing::TestWithParam<ReasonCase> {};

// Runs the commands one at a time and stops at the first result screen of the wanted mode, before
// later commands can leave it, then reads the reason on each panel.
TEST_P(ResultReasons, EachPanelSaysWhyTheMatchEnded) {
  const ReasonCase& c = GetParam();
  TestApp app;
  bool on_result = false;
  for (const json& command : c.commands) {
    app.cmd(command);
    bool now = app.engine().screen().name() == "result";
    // The first result of this mode (a script may play several matches).
    if (now && !on_result && app.cmd({{"cmd", "pref_get"}, {"key", "gametype"}})["value"] == c.gametype) break;
    // Remembers whether the result screen was already open, so only the moment it opens counts.
    // Otherwise, after a mode 1 match, a script setting gametype to 2 while that result still
    // shows would make it pass for the result of mode 2.
    on_result = now;
  }
  // Also catches commands that run out before the game reaches a result; the panels are then not
  // read at all.
  ASSERT_EQ(app.engine().screen().name(), "result");
  auto reason = [&](int panel) {
    SceneObject* o = app.find("g_result" + std::to_string(panel) + "/t_reason");
    // A panel without a reason text yields "(none)", so the comparison fails with a readable
    // message instead of following a null pointer.
    return o ? o->display_text() : std::string("(none)");
  };
  EXPECT_EQ(reason(0), c.reason0);
  // Looks at the first character: an empty string begins with its terminator, so the check is
  // skipped in modes that show one panel.
  if (*c.reason1) {
    EXPECT_EQ(reason(1), c.reason1);
  }
}

INSTANTIATE_TEST_SUITE_P(GamesAndOutcomes, ResultReasons, testing::ValuesIn(cases()), case_name);

}  // namespace
}  // namespace pv::test
