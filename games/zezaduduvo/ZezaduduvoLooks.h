#pragma once
#include "platform/render/looks/ItemSets.h"

namespace pv {

class LookRules;

// Adds the game's own pictures (ZezaduduvoLooks.cpp).
void add_zezaduduvo_looks(LookRules& rules);
// The game's item pictures by item number (ZezaduduvoItems.cpp).
const ItemSet& zezaduduvo_items();

}  // namespace pv
