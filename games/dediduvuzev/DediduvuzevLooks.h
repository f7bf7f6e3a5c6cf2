#pragma once
#include "platform/render/looks/ItemSets.h"

namespace pv {

class LookRules;

// Adds the game's own pictures (DediduvuzevLooks.cpp).
void add_dediduvuzev_looks(LookRules& rules);
// The game's item pictures by item number (DediduvuzevItems.cpp).
const ItemSet& dediduvuzev_items();

}  // namespace pv
