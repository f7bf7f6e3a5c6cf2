/*
 * Prepares the preferences a finished game leaves behind, opens the result screen on them and
 * reads back its texts and sounds. Call stage() before open(), since the stage's reward keys must
 * be in place when the screen opens.
 */
#include "result_Fixture.h"

#include "platform/store/PreferenceStore.h"

namespace pv::test {

ResultFixture::ResultFixture() {
  for (const char* next : {"mission_ready", "ranking"}) assets.screen(next, {{{"name", "stand_in"}}});
}

void ResultFixture::stage(const std::string& game, float coin, int heart, int turn, int stage_index) {
  prefs().set_float(game + "_single_reward_coin", coin);
  prefs().set_int(game + "_single_reward_heart", heart);
  // A skipped key isn't erased: a limit written by an earlier stage() call for the same game
  // remains.
  if (turn >= -1) prefs().set_int(game + "_single_turn", turn);
  prefs().set_int(game + "_single_stage", stage_index);
}

bool ResultFixture::open(const std::string& game, int mode, int winner, int measure, const std::string& lang,
                         const std::string& data) {
  prefs().set_text("nametogo", game);
  prefs().set_int("gametype", mode);
  prefs().set_int("winner", winner);
  prefs().set_int(game + "_single_turn_last", measure);
  prefs().set_text("lang", lang);
  set_data(data);
  // Reads the sounds so far and drops them, so that a later sounds() call reports what the result
  // screen played.
  t.cmd({{"cmd", "sounds"}});
  return t.engine().open_screen_now("result");
}

std::string ResultFixture::title(int panel) { return shown_text(t, "g_result" + std::to_string(panel) + "/t_title"); }

std::string ResultFixture::gain(int panel, const std::string& what) {
  return shown_text(t, "g_result" + std::to_string(panel) + "/g_gain/" + what);
}

std::vector<std::string> ResultFixture::sounds() {
  return t.cmd({{"cmd", "sounds"}})["sounds"].get<std::vector<std::string>>();
}

}  // namespace pv::test
