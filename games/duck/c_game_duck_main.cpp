/*
 * Prepares a player's camera and the scene for the game mode, then moves the camera's shake on
 * each frame. setup must place the camera before the shake's rest position is stored; f_shake only
 * starts a shake, which update carries out.
 */
#include "games/duck/c_game_duck_main.h"

#include "games/duck/c_game_duck.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Players.h"
#include "platform/engine/SceneObject.h"
#include "kit/handoff/PlayMode.h"
#include "kit/storage/GameData.h"
#include "games/duck/GameName.h"
#include "kit/storage/c_file.h"

namespace pv {

namespace {

const Vec3 kMatchDuck{4800, 700, 0};

}  // namespace

c_game_duck_main::c_game_duck_main() : c_game_base(games::duck) {
  field("p", p);
  field("gametype", gametype);
  field("playing", playing);
  shake.fields([this](const char* name, auto& v) { field(name, v); });
  field("in_gamedata", in_gamedata);
}

void c_game_duck_main::remove(const char* name) {
  if (SceneObject* o = find(name)) engine().destroy(o);
}

bool c_game_duck_main::setup() {
  gametype = keys().gametype;
  p = Players::contains_one(object().name);
  if (p == 1 && gametype == modes::versus) {
    object().position.x = match_offset;
    if (SceneObject* d = find("duck_1")) d->position = kMatchDuck;
  } else if (p == 1) {
    // Outside the match player 2's backdrop and world go; single mission also removes the duck and
    // its controller.
    remove("back1");
    remove("g_move1");
    if (gametype == modes::single_mission) {
      if (SceneObject* g = find("g_1"))
        if (auto* c = g->get<c_game_duck>()) c->playing = false;
      remove("duck_1");
      remove("g_1");
      // Player 2's camera would show player 1's world upside down: the game's cover hides it.
      if (SceneObject* cover = find("i_black")) cover->set_active(true);
    }
  }
  // Taken after the move above, so in the match player 2's camera shakes around x 5000 and not its
  // old place.
  shake.pos0 = object().position;
  return true;
}

void c_game_duck_main::f_shake(int power, int frames) { shake.start(power, frames); }

void c_game_duck_main::update() {
  // Runs on the first update only; without a "cfile" object in_gamedata stays empty and isn't
  // tried again.
  if (!read_) {
    // The record as this game left it once its heart was paid.
    read_ = true;
    if (SceneObject* holder = find("cfile")) {
      c_file& file = c_file::on(*holder);
      file.f_start();
      in_gamedata = GameData::load(file);
    }
  }
  shake.step(object(), [this](int a, int b) { return engine().random_int(a, b); });
}

}  // namespace pv
