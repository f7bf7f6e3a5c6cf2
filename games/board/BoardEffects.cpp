#include "games/board/BoardEffects.h"

#include "platform/engine/Engine.h"

namespace pv {

SceneObject* BoardEffects::particle(Behaviour& owner, const std::string& pname, const Vec3& pos, float sc) {
  // Just above the cards, so the sparks fly over the neighbours instead of under them.
  SceneObject* o = owner.engine().instantiate(std::string(folder) + pname, pos + Vec3{0, lift, 0}, {0, 0, 0});
  if (o) o->scale *= sc;
  return o;
}

void BoardEffects::sound(Behaviour& owner, const std::string& ss) {
  SceneObject* as = owner.find("as");
  owner.engine().play_clip("wav/" + ss, as && as->sound ? as->sound->volume : 1.0f);
}

}  // namespace pv
