#pragma once
#include <string>

#include "platform/engine/Vec3.h"

namespace pv {

class Behaviour;
class SceneObject;

// The particles and sounds of the board games: a particle effect is a copy of its template
// scaled by a size; a sound plays "wav/"+name at the volume of the screen's sound source "as".
// The board games keep their own looks of the effects, sized for cards and jewels some fifty
// units wide and spread across the floor for the camera that looks down on it.
class BoardEffects {
public:
  static constexpr char folder[] = "prefab/particle/board/";
  static constexpr float lift = 12;

  static SceneObject* particle(Behaviour& owner, const std::string& pname, const Vec3& pos, float sc);
  static void sound(Behaviour& owner, const std::string& ss);
};

}  // namespace pv
