/*
 * Looks the name up from the owner on every call; an object found without a sound also falls back
 * to the clip path.
 */
#include "games/common/SceneSound.h"

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"

namespace pv {

void play_scene_sound(Behaviour& owner, const std::string& name) {
  SceneObject* source = owner.find(name);
  if (source && source->sound) owner.engine().play_sound(*source);
  else owner.engine().play_clip("wav/" + (name.rfind("as_", 0) == 0 ? name.substr(3) : name));
}

}  // namespace pv
