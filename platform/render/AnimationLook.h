#pragma once
#include <string>

#include "platform/engine/Mat3.h"
#include "platform/engine/Parts.h"

namespace pv {
class SceneObject;
}

namespace pv {

// What a named animation does to an object's look at its animator time. The renderer applies
// it when drawing, so the object's own transform and colour (which the logic reads and sets)
// stay as the logic left them. A stopped or unknown animation leaves the look at rest.
struct AnimationLook {
  float scale = 1;      // about the object's centre: "pulse"
  float alpha = 1;      // "blink"
  Color tint{1, 1, 1, 1};  // multiplies the colour: "color_loop"
  float spin_deg = 0;   // extra turn about the local z axis: "spin"
  float scroll_u = 0;   // texture offset across: "scroll"
  float shift_x = 0;    // along the local x axis, a share of the object's width: "shake"

  // Seconds that a one-shot animation lasts ("pop", "shake"), after which it stops and the
  // look is at rest again; 0 for the animations that loop or hold.
  static float length(const std::string& name);

  static AnimationLook of(const Animator& animator);
  static AnimationLook of(const SceneObject& o);  // at rest without an animator
  // The object's local transform as drawn, with this look's turn and scale.
  Affine local_matrix(const SceneObject& o) const;
  bool at_rest() const {
    return scale == 1 && alpha == 1 && tint == Color{1, 1, 1, 1} && spin_deg == 0 && scroll_u == 0 && shift_x == 0;
  }
};

}  // namespace pv
