#include "shell/handoff/GameHandoff.h"

#include "platform/engine/Behaviour.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/store/PreferenceStore.h"
#include "shell/storage/GameData.h"
#include "shell/storage/PrefKeys.h"
#include "shell/storage/c_file.h"

namespace pv {

namespace {

constexpr char kResultScreen[] = "result";
constexpr char kFileStore[] = "cfile";

}  // namespace

GameHandoff::GameHandoff(Behaviour& owner, std::string game) : owner_(owner), game_(std::move(game)) {}

void GameHandoff::grant_heart() { change_hearts(+1); }

void GameHandoff::spend_heart() { change_hearts(-1); }

void GameHandoff::change_hearts(int delta) {
  // Fresh read-modify-write: another screen may have changed the file since this one loaded.
  SceneObject* holder = owner_.find(kFileStore);
  // Without a "cfile" object on the screen, the owner's own object serves as the holder.
  c_file& file = c_file::on(holder ? *holder : owner_.object());
  file.f_start();
  std::vector<int> record = GameData::load(file);
  record[GameData::hearts] = GameData::add(record[GameData::hearts], delta);
  GameData::save(file, record);
}

void GameHandoff::finish(int winner, int measure, std::optional<int> playtime) {
  PreferenceStore& prefs = owner_.prefs();
  prefs.set_int(keys::winner, winner);
  prefs.set_int(keys::single_turn_last(game_), measure);
  if (playtime) prefs.set_int(keys::playtime, *playtime);
  owner_.engine().open_screen_at_frame_end(kResultScreen);
}

void GameHandoff::finish_scored(int winner, int score) {
  PreferenceStore& prefs = owner_.prefs();
  prefs.set_float(keys::single_reward_coin(game_), 1.0f);
  prefs.set_int(keys::single_reward_heart(game_), 0);
  // The score goes out twice, as the measure and as the playtime: a score of 250 puts 250 under
  // both keys.
  finish(winner, score, score);
}

}  // namespace pv
