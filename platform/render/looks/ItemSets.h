#pragma once
#include <array>

#include "platform/engine/Vec3.h"

namespace pv {

class ItemIcon;

// One game's item pictures by item number: the badge colour and the pictogram of what the
// item does, so that a player reads the item off its picture in the shop and in the slots.
struct ItemDesign {
  Color badge;
  void (*draw)(ItemIcon& icon);
};
using ItemSet = std::array<ItemDesign, 8>;

// One file each under looks/.
const ItemSet& sachunsung_items();
const ItemSet& jewel_items();
const ItemSet& zezaduduvo_items();
const ItemSet& dediduvuzev_items();
const ItemSet& ninja_items();
const ItemSet& duck_items();

}  // namespace pv
