#pragma once
#include "platform/render/looks/ItemSets.h"

namespace pv {

class LookRules;

// Adds the game's own pictures (NinjaLooks.cpp).
void add_ninja_looks(LookRules& rules);
// The game's item pictures by item number (NinjaItems.cpp).
const ItemSet& ninja_items();

}  // namespace pv
