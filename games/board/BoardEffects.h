#pragma once
#include <string>

#include "platform/engine/Vec3.h"

namespace pv {

class Behaviour;
class SceneObject;

// The particles and sounds of the board games: a particle effect is a copy of its template
// "prefab/particle/"+name scaled by a size; a sound plays "wav/"+name at the volume of the
// screen's sound source "as".
class BoardEffects {
public:
  static SceneObject* particle(Behaviour& owner, const std::string& pname, const Vec3& pos, float sc);
  static void sound(Behaviour& owner, const std::string& ss);
};

}  // namespace pv
