#pragma once
#include "platform/render/looks/ItemSets.h"

namespace pv {

class LookRules;

// Adds the game's own pictures (DuckLooks.cpp).
void add_duck_looks(LookRules& rules);
// The game's item pictures by item number (DuckItems.cpp).
const ItemSet& duck_items();

}  // namespace pv
