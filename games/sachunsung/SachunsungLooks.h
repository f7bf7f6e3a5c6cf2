#pragma once
#include "platform/render/looks/ItemSets.h"

namespace pv {

class LookRules;

// The game's item pictures by item number (SachunsungItems.cpp).
const ItemSet& sachunsung_items();

}  // namespace pv
