/*
 * Checks that the pictures on the shop's item cards agree with the catalogue for every game
 * profile. The real shop design is loaded, optionally stripped of its stored pictures, and the
 * shop is reopened for each game and item to read what panel 0 shows.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "kit/profile/GameProfile.h"
#include "platform/engine/SceneObject.h"
#include "platform/store/PreferenceStore.h"
#include "shell/shop/ShopCatalogue.h"
#include "shop_Fixture.h"

namespace pv::test {
namespace {

class ShopRowPicturesTest : public ::testing::Test, public ShopFixture {
protected:
  // The shop as designed, or without the per-game groups of item pictures under "g_sprite".
  void design(bool with_game_pictures) {
    // Reads the shipped design rather than a copy, so a change to the real screen is tested too.
    std::ifstream in(std::string(PARVELLO_ASSETS_DIR) + "/screens/shop.json", std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    nlohmann::json objects = nlohmann::json::parse(ss.str())["objects"];
    // Emptying the children keeps "g_sprite" itself in place, so the shop still finds the object
    // but no pictures in it.
    if (!with_game_pictures)
      for (auto& o : objects)
        if (o.value("name", "") == "g_sprite") o["children"] = nlohmann::json::array();
    assets.screen("shop", objects);
  }
  // Returns a marker text on failure, which can match no picture and shows up in the test message.
  std::string sell_picture(const std::string& game, int item) {
    prefs().set_text("nametogo", game);
    prefs().set_int("gametype", 2);
    set_data("3,0");
    if (!t.engine().open_screen_now("shop")) return "(no shop)";
    SceneObject* s = t.find("g_shop0/g_sell/i_sell_s_" + std::to_string(item));
    return s && s->widget ? s->widget->picture : "(gone)";
  }
};

TEST_F(ShopRowPicturesTest, TheDesignsItemPicturesAreTheOnesEachRowNames) {
  design(true);
  for (const GameProfile& g : GameProfile::all())
    for (int i = 0; i < ShopCatalogue::items; ++i)
      EXPECT_EQ(sell_picture(g.name, i), ShopCatalogue::picture(g.name, i)) << g.name << " item " << i;
}

TEST_F(ShopRowPicturesTest, AGameTheDesignHasNoPicturesForShowsItsRowsPictures) {
  design(false);
  for (const GameProfile& g : GameProfile::all())
    for (int i = 0; i < ShopCatalogue::items; ++i) {
      std::string shown = sell_picture(g.name, i);
      EXPECT_EQ(shown, ShopCatalogue::picture(g.name, i)) << g.name << " item " << i;
      // The shown picture must also lead back to its item number.
      EXPECT_EQ(ShopCatalogue::item_number(g.name, shown), i) << g.name << " reads back " << shown;
    }
}

}  // namespace
}  // namespace pv::test
