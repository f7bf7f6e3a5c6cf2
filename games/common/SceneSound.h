#pragma once
#include <string>

namespace pv {

class Behaviour;

// Plays a sound by its scene object's name ("as_swing"): the object's own clip when the screen
// has it, else the clip "wav/" + the name without its "as_".
void play_scene_sound(Behaviour& owner, const std::string& name);

}  // namespace pv
