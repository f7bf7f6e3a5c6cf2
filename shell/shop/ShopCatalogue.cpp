/*
 * Reads prices, texts, slot counts and pictures for the shop from a game's row, with a fallback
 * for names that have none. The picture and item_number functions are each other's inverse, which
 * lets the shop keep a bought item as nothing but its picture.
 */
#include "shell/shop/ShopCatalogue.h"

namespace pv {

namespace {

// The plain price ladder, for a name that is no game.
constexpr std::array<int, ShopCatalogue::items> kPlainPrices = {50, 100, 150, 200, 250, 300, 350, 400};

}  // namespace

std::array<int, ShopCatalogue::items> ShopCatalogue::prices(const std::string& game) {
  const GameProfile* g = GameProfile::of(game);
  if (!g) return kPlainPrices;
  std::array<int, items> out{};
  for (int i = 0; i < items; ++i) out[i] = g->catalogue[i].price;
  return out;
}

std::string ShopCatalogue::description(const std::string& game, int n, bool korean) {
  const GameProfile* g = GameProfile::of(game);
  if (!g || n < 0 || n >= items) return game;
  return g->catalogue[n].description.in(korean);
}

int ShopCatalogue::bought_slots(const std::string& game) {
  const GameProfile* g = GameProfile::of(game);
  return g ? g->bought_slots : max_slots;
}

// The first entry decides for the whole row: if it is set, names are matched exactly; if not, the
// last digit is the number, so "item3" gives 3. A row should therefore name all its pictures or
// none, or a name made by picture would not be found again.
int ShopCatalogue::item_number(const std::string& game, const std::string& picture) {
  size_t slash = picture.rfind('/');
  std::string name = slash == std::string::npos ? picture : picture.substr(slash + 1);
  const GameProfile* g = GameProfile::of(game);
  if (g && g->item_pictures[0]) {
    for (int i = 0; i < items; ++i)
      if (g->item_pictures[i] && name == g->item_pictures[i]) return i;
    return -1;
  }
  if (name.empty()) return -1;
  char last = name.back();
  // A digit past the last item counts as no item.
  return last >= '0' && last < '0' + items ? last - '0' : -1;
}

std::string ShopCatalogue::picture(const std::string& game, int n) {
  const GameProfile* g = GameProfile::of(game);
  if (!g || n < 0 || n >= items) return "";
  const char* own = g->item_pictures[static_cast<size_t>(n)];
  return "item/" + game + "/" + (own ? std::string(own) : "item" + std::to_string(n));
}

}  // namespace pv
