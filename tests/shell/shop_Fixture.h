#pragma once
#include <string>

#include "common_ShellAssets.h"

namespace pv::test {

// Shell assets holding the real shop and result screens (and the heart dialog template), with
// no game screen at all, so a game start stays in the shop.
class ShopAssets : public ShellAssets {
public:
  ShopAssets();
};

// A headless app over ShopAssets with the helpers the shop, heart dialog and result tests share.
class ShopFixture {
public:
  ShopAssets assets;
  TestApp t{assets.path()};

  PreferenceStore& prefs();
  void set_data(const std::string& content);  // the game data file "zk7_da"
  std::string data();
  // Taps a button found by name or slash path; false when it cannot be tapped.
  bool press(const std::string& path);
  std::string screen();
  int adverts_shown();
};

}  // namespace pv::test
