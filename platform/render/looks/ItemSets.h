#pragma once
#include <array>
#include <string>

#include "platform/engine/Vec3.h"

namespace pv {

class ItemIcon;
class LookRules;

// One game's item pictures by item number: the badge colour and the pictogram of what the
// item does, so that a player reads the item off its picture in the shop and in the slots.
struct ItemDesign {
  Color badge;
  void (*draw)(ItemIcon& icon);
};
using ItemSet = std::array<ItemDesign, 8>;

// Adds a game's item pictures to RULES: under the game's folder ("item/GAME/item3",
// "item/GAME/s_item3", "texture/GAME/item3") the picture of item n ends in n, unless PICTURES
// names it (GameProfile::item_pictures, where the shop reads the same names back).
void add_item_set(LookRules& rules, const std::string& game, const ItemSet& items,
                  const std::array<const char*, 8>& pictures = {});

}  // namespace pv
