/*
 * Finds the controllers and cameras an event concerns and passes energy, score, letters and shakes
 * on to them. The play mode picks the player numbers, which are appended to an object name and
 * looked up afresh on every call, so no pointers are kept between calls.
 */
#include "games/ninja/NinjaPlayers.h"

#include "games/ninja/c_game_ninja.h"
#include "games/ninja/c_game_ninja_main.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "kit/handoff/PlayMode.h"

namespace pv {

namespace {

// The co-operative mission ignores p; otherwise any p but 1 counts as player 0.
std::vector<int> players_of(int p, int gametype) {
  if (gametype == modes::coop_mission) return {0, 1};
  return {p == 1 ? 1 : 0};
}

// An object that is not found, or lacks the component, is skipped: the list may be empty but holds
// no nulls.
template <class T>
std::vector<T*> on(Behaviour& from, const std::string& prefix, int p, int gametype) {
  std::vector<T*> out;
  for (int i : players_of(p, gametype)) {
    SceneObject* o = from.find(prefix + std::to_string(i));
    if (T* t = o ? o->get<T>() : nullptr) out.push_back(t);
  }
  return out;
}

}  // namespace

std::vector<c_game_ninja*> NinjaPlayers::controllers(Behaviour& from, int p, int gametype) {
  return on<c_game_ninja>(from, "g_", p, gametype);
}

std::vector<c_game_ninja_main*> NinjaPlayers::cameras(Behaviour& from, int p, int gametype) {
  return on<c_game_ninja_main>(from, "Main Camera", p, gametype);
}

void NinjaPlayers::energy(Behaviour& from, int p, int gametype, float n) {
  // The amount is not shared out: in the co-operative mission both controllers get the full n.
  for (c_game_ninja* g : controllers(from, p, gametype)) g->f_energy(n);
  if (n < 0) shake(from, p, gametype);
}

void NinjaPlayers::score(Behaviour& from, int p, int gametype, int n) {
  for (c_game_ninja* g : controllers(from, p, gametype)) g->f_score(n);
}

void NinjaPlayers::letter(Behaviour& from, int p, int gametype, int no) {
  for (c_game_ninja* g : controllers(from, p, gametype)) g->f_gain_heart(no);
}

void NinjaPlayers::shake(Behaviour& from, int p, int gametype) {
  for (c_game_ninja_main* cam : cameras(from, p, gametype)) cam->f_shake(2, 30);
}

bool NinjaPlayers::playing(Behaviour& from, int p) {
  SceneObject* o = from.find(p == 1 ? "g_1" : "g_0");
  c_game_ninja* g = o ? o->get<c_game_ninja>() : nullptr;
  return g && g->playing;
}

void NinjaPlayers::particle(Behaviour& from, const std::string& name, const Vec3& at, float factor) {
  if (SceneObject* o = from.engine().instantiate("prefab/particle/" + name, at, {0, 0, 0})) o->scale *= factor;
}

}  // namespace pv
