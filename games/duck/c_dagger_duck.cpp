/*
 * Ends a shot by distance or by its first block. start notes where the shot began, update compares
 * the sideways distance with reach, and on_trigger applies the damage or the bomb and then removes
 * the shot.
 */
#include "games/duck/c_dagger_duck.h"

#include <cmath>

#include "games/duck/c_game_duck_block.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"

namespace pv {

c_dagger_duck::c_dagger_duck() {
  field("p", p);
  field("xx", xx);
  field("fl_power", fl_power);
  field("type", type);
}

void c_dagger_duck::start() { xx = object().world_position().x; }

void c_dagger_duck::update() {
  if (std::fabs(object().world_position().x - xx) > reach) engine().destroy(&object());
}

void c_dagger_duck::on_trigger(SceneObject& other) {
  if (spent_ || other.name.find("block") == std::string::npos) return;
  auto* block = other.get<c_game_duck_block>();
  if (!block) return;
  // Set before any damage is done, so a shot that touches a second block before it is gone does
  // nothing more.
  spent_ = true;
  if (type == bomb) {
    f_bomb(other);
  } else {
    block->fl_energy -= fl_power;
    if (block->fl_energy <= 0) block->f_destroy();
  }
  engine().destroy(&object());
}

void c_dagger_duck::f_bomb(SceneObject& at) {
  engine().instantiate("prefab/particle/p_exp02", at.world_position(), {});
  if (SceneObject* source = find("as1"); source && source->sound) {
    source->sound->clip = "wav/s_exp3";
    engine().play_sound(*source);
  }
  for (SceneObject* o : screen().objects())
    if (o->name.find("block") != std::string::npos)
      if (auto* b = o->get<c_game_duck_block>()) b->f_destroy();
}

}  // namespace pv
