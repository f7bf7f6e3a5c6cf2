/*
 * Fetches an item's description from the catalogue, reading the language preference again on each
 * call.
 */
#include "shell/shop/c_text_shop.h"

#include "kit/language/Language.h"
#include "shell/shop/ShopCatalogue.h"

namespace pv {

std::string c_text_shop::f_item_info(const std::string& nametogo, int n) {
  return ShopCatalogue::description(nametogo, n, Language::korean(prefs()));
}

}  // namespace pv
