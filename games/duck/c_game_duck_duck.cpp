/*
 * Keeps the duck's height between ground and sky and charges its controller for time spent on the
 * ground. start finds the controller and camera by player number, and block crashes reach both
 * through this object.
 */
#include "games/duck/c_game_duck_duck.h"

#include <algorithm>

#include "games/duck/c_game_duck.h"
#include "games/duck/c_game_duck_main.h"
#include "platform/engine/Players.h"
#include "platform/engine/SceneObject.h"

namespace pv {

c_game_duck_duck::c_game_duck_duck() { field("p", p); }

void c_game_duck_duck::start() {
  p = Players::contains_one(object().name);
  SceneObject* g = find("g_" + std::to_string(p));
  SceneObject* cam = find("Main Camera" + std::to_string(p));
  cd = g ? g->get<c_game_duck>() : nullptr;
  cm = cam ? cam->get<c_game_duck_main>() : nullptr;
}

// Only speed towards the limit is cut: on the ground -30 becomes 0 while a jump's 50 stays.
void c_game_duck_duck::hold(float y, bool below) {
  object().position.y = y;
  if (object().body) {
    float& vy = object().body->velocity.y;
    vy = below ? std::max(vy, 0.0f) : std::min(vy, 0.0f);
  }
}

void c_game_duck_duck::update() {
  float y = object().position.y;
  if (y > sky) hold(sky, false);
  if (y > ground) {
    grounded_ = 0;
    return;
  }
  // Held on the ground: a fall never builds up speed there, so a jump always lifts off.
  hold(ground, true);
  // Leaving the ground resets the count, so nine frames there followed by a hop cost nothing.
  if (++grounded_ % frames_per_hundredth == 0 && cd) cd->f_energy(-0.01f);
}

}  // namespace pv
