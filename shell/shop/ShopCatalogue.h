#pragma once
#include <array>
#include <string>

#include "kit/profile/GameProfile.h"

namespace pv {

// The shop's reading of a game's catalogue (its row in GameProfile): prices, descriptions,
// bought slots, and how an item's picture name gives back its item number.
class ShopCatalogue {
public:
  static constexpr int items = GameProfile::items;
  static constexpr int max_slots = GameProfile::max_slots;

  // Coins per item number; a name that is no game gets the plain ladder 50 to 400.
  static std::array<int, items> prices(const std::string& game);
  // Item n's description; the game name itself for an unknown game or number.
  static std::string description(const std::string& game, int n, bool korean);
  // Bought slots of a panel.
  static int bought_slots(const std::string& game);
  // The item number a picture stands for (its last path segment is compared, so
  // "item/GAME/missilb5" and "missilb5" are the same picture); -1 for none.
  static int item_number(const std::string& game, const std::string& picture);
  // The picture of item n under the game's folder ("item/GAME/item3", or the name its row
  // gives), which the game's module draws; "" for a name that is no game.
  static std::string picture(const std::string& game, int n);
};

}  // namespace pv
