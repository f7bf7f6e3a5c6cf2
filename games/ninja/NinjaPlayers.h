#pragma once
#include <string>
#include <vector>

#include "platform/engine/Vec3.h"

namespace pv {

class Behaviour;
class c_game_ninja;
class c_game_ninja_main;

// Who an enemy or the boss acts on: the player whose field it is in, or in the co-operative
// mission both players, who share one field.
struct NinjaPlayers {
  static std::vector<c_game_ninja*> controllers(Behaviour& from, int p, int gametype);
  static std::vector<c_game_ninja_main*> cameras(Behaviour& from, int p, int gametype);
  // Energy n to the players; a loss also shakes their cameras (power 2, 30 frames).
  static void energy(Behaviour& from, int p, int gametype, float n);
  static void score(Behaviour& from, int p, int gametype, int n);
  static void letter(Behaviour& from, int p, int gametype, int no);
  static void shake(Behaviour& from, int p, int gametype);
  // Whether player p's controller plays.
  static bool playing(Behaviour& from, int p);

  // A copy of "prefab/particle/"+name at a point, at `factor` times its template's size.
  static void particle(Behaviour& from, const std::string& name, const Vec3& at, float factor);
};

}  // namespace pv
