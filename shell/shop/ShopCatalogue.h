#pragma once
#include <array>
#include <string>

namespace pv {

// Each game's eight shop items: prices, descriptions in both languages, and how an item's
// picture name gives back its item number.
class ShopCatalogue {
public:
  static constexpr int items = 8;
  static constexpr int max_slots = 10;

  // Coins per item number; a game without a shop of its own gets the first table.
  static std::array<int, items> prices(const std::string& game);
  // Item n's description; the game name itself for an unknown game or number.
  static std::string description(const std::string& game, int n, bool korean);
  // Bought slots of a panel: the card and jewel boards have room for six.
  static int bought_slots(const std::string& game);
  // The item number a picture stands for (its last path segment is compared, so
  // "item/duck/missilb5" and "missilb5" are the same picture); -1 for none.
  static int item_number(const std::string& game, const std::string& picture);
};

}  // namespace pv
