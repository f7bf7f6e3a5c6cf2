#pragma once
#include "platform/engine/Behaviour.h"

namespace pv {

// Marks the duck's item collector "itemcoll0", a sphere trigger on the duck. It does nothing
// itself: a pickup that touches it flies to the duck (c_game_duck_block), and only this
// collector draws pickups in. The magnet widens its sphere.
class c_game_duck_itemcoll : public Behaviour {
public:
  float radius() const;
  void set_radius(float r);
};

}  // namespace pv
