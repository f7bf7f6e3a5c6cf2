/*
 * Reads and sets the collider's radius; without a collider it reads 0 and setting does nothing.
 */
#include "games/duck/c_game_duck_itemcoll.h"

#include "platform/engine/SceneObject.h"

namespace pv {

float c_game_duck_itemcoll::radius() const { return object().collider ? object().collider->radius : 0; }

void c_game_duck_itemcoll::set_radius(float r) {
  if (object().collider) object().collider->radius = r;
}

}  // namespace pv
