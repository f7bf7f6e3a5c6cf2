/*
 * Changes the saved heart count and writes a finished match's outcome to the preference store
 * before asking for the result screen. Heart changes go straight to the game data file through
 * c_file and GameData, while outcomes go to preference keys. finish_scored() sets the stage
 * rewards and then runs finish(), which adds the scores and the running time through
 * record_for_result() before it requests the screen change.
 */
#include "kit/handoff/GameHandoff.h"

#include <cmath>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/store/PreferenceStore.h"
#include "kit/handoff/PlayMode.h"
#include "kit/storage/GameData.h"
#include "kit/storage/PrefKeys.h"
#include "kit/storage/c_file.h"

namespace pv {

namespace {

constexpr char kResultScreen[] = "result";
constexpr char kFileStore[] = "cfile";

// The integer field "score" of a behaviour on `o`, when one has it.
std::optional<int> score_on(const SceneObject* o) {
  // A missing object counts as one without a score, so callers can pass a lookup's result
  // unchecked.
  if (!o) return std::nullopt;
  for (const auto& b : o->behaviours())
    if (const FieldTable::Entry* e = b->fields().find("score"); e && e->kind == FieldTable::Kind::int_)
      return *static_cast<const int*>(e->ptr);
  return std::nullopt;
}

}  // namespace

GameHandoff::GameHandoff(Behaviour& owner, std::string game) : owner_(owner), game_(std::move(game)) {}

void GameHandoff::grant_heart() { change_hearts(+1); }

void GameHandoff::spend_heart() { change_hearts(-1); }

void GameHandoff::change_hearts(int delta) {
  // Fresh read-modify-write: another screen may have changed the file since this one loaded.
  SceneObject* holder = owner_.find(kFileStore);
  c_file& file = c_file::on(holder ? *holder : owner_.object());
  file.f_start();
  std::vector<int> record = GameData::load(file);
  // load() pads a short record, so this index exists even for an empty file. A spend turns 3 into
  // 2, and 0 into -1.
  record[GameData::hearts] = GameData::add(record[GameData::hearts], delta);
  GameData::save(file, record);
}

void GameHandoff::finish(int winner, int measure, std::optional<int> playtime, const ResultReason& reason) {
  PreferenceStore& prefs = owner_.prefs();
  prefs.set_int(keys::winner, winner);
  prefs.set_text(keys::result_reason, reason.name);
  prefs.set_int(keys::single_turn_last(game_), measure);
  // Without a playtime the key keeps the value it already had.
  if (playtime) prefs.set_int(keys::playtime, *playtime);
  // The scores are read from the live objects, before the screen change takes effect at the end of
  // the frame.
  record_for_result();
  owner_.engine().recorder().end_match();
  owner_.engine().open_screen_at_frame_end(kResultScreen);
}

void GameHandoff::record_for_result() {
  PreferenceStore& prefs = owner_.prefs();
  // A game that keeps one score (the tank battle's camera) keeps it for a mission, not a player.
  bool mission = modes::is_mission(prefs.get_int(keys::gametype));
  for (int p = 0; p < 2; ++p) {
    std::optional<int> score = score_on(owner_.find("g_" + std::to_string(p)));
    if (!score && p == 0 && mission) score = score_on(&owner_.object());
    // The empty text overwrites an earlier match's score, which would otherwise still be in the
    // key.
    prefs.set_text(keys::result_score(p), score ? std::to_string(*score) : "");
  }
  double seconds = owner_.engine().time_since_load();
  // 1.234 seconds is stored as 123.
  prefs.set_int(keys::result_time, seconds > 0 ? static_cast<int>(std::lround(seconds * 100)) : 0);
}

void GameHandoff::finish_scored(int winner, int score, const ResultReason& reason) {
  PreferenceStore& prefs = owner_.prefs();
  prefs.set_float(keys::single_reward_coin(game_), 1.0f);
  prefs.set_int(keys::single_reward_heart(game_), 0);
  finish(winner, score, score, reason);
}

}  // namespace pv
