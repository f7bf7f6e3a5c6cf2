#pragma once
#include "platform/render/looks/ItemSets.h"

namespace pv {

class LookRules;

// Adds the game's own pictures (JewelLooks.cpp).
void add_jewel_looks(LookRules& rules);
// The game's item pictures by item number (JewelItems.cpp).
const ItemSet& jewel_items();

}  // namespace pv
