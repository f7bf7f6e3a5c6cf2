#include "games/duck/c_game_duck_main.h"

#include "games/duck/c_game_duck.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"
#include "platform/engine/SceneObject.h"
#include "shell/handoff/PlayMode.h"
#include "shell/storage/GameData.h"
#include "shell/storage/GameNames.h"
#include "shell/storage/c_file.h"

namespace pv {

PV_REGISTER_BEHAVIOUR(c_game_duck_main);

namespace {

constexpr int kRestFrames = 80;
const Vec3 kMatchDuck{4800, 700, 0};

}  // namespace

c_game_duck_main::c_game_duck_main() : c_game_base(games::duck) {
  field("p", p);
  field("gametype", gametype);
  field("playing", playing);
  field("pos0", pos0);
  field("bo_camshake", bo_camshake);
  field("in_shakepower", in_shakepower);
  field("in_camshake_n", in_camshake_n);
  field("in_gamedata", in_gamedata);
}

void c_game_duck_main::remove(const char* name) {
  if (SceneObject* o = find(name)) engine().destroy(o);
}

bool c_game_duck_main::f_setup() {
  gametype = keys().gametype;
  p = player_number();
  if (p == 1 && gametype == modes::versus) {
    object().position.x = match_offset;
    if (SceneObject* d = find("duck_1")) d->position = kMatchDuck;
  } else if (p == 1) {
    remove("back1");
    remove("g_move1");
    if (gametype == modes::single_mission) {
      if (SceneObject* g = find("g_1"))
        if (auto* c = g->get<c_game_duck>()) c->playing = false;
      remove("duck_1");
      remove("g_1");
    }
  }
  pos0 = object().position;
  return true;
}

void c_game_duck_main::f_shake(int power, int frames) {
  in_shakepower = power > 0 ? power : 1;
  in_camshake_n = frames;
  bo_camshake = true;
}

void c_game_duck_main::f_camshake() {
  if (--in_camshake_n >= 1) {
    int reach = in_camshake_n / in_shakepower;
    if (in_camshake_n % 2 == 1) {
      if (reach > 0) object().position.x += static_cast<float>(engine().random_int(-reach, reach - 1));
    } else {
      object().position.x = pos0.x;
    }
    return;
  }
  object().position = pos0;
  in_camshake_n = kRestFrames;
  bo_camshake = false;
}

void c_game_duck_main::update() {
  if (!read_) {
    // The record as this game left it once its heart was paid.
    read_ = true;
    if (SceneObject* holder = find("cfile")) {
      c_file& file = c_file::on(*holder);
      file.f_start();
      in_gamedata = GameData::load(file);
    }
  }
  if (bo_camshake) f_camshake();
}

}  // namespace pv
