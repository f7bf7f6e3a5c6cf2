// Dedi Duvuzev's items and launches: nothing paid is lost while a missile flies, each kind of
// missile sounds its own launch, and what a blast or a missing key must not do.
#include "dediduvuzev_screen.h"

namespace pv::test {
namespace {

TEST(DuelPaidItems, ASlotPressedWhileOwnMissileFliesIsLoadedForTheNextShot) {
  DuelScreen s({.item0 = "3"});
  s.begin();
  // Fire is held for 20 frames and released, so from here on g_mis_current is a real launched
  // missile, not one placed by hand.
  s.shoot(20);
  ASSERT_NE(s.g(0).g_mis_current, nullptr);
  EXPECT_TRUE(s.press("g_0/g_buy/i_buy_s_0")["ok"]);
  EXPECT_EQ(s.g(0).i_road->widget->picture, "item/dediduvuzev/item3");
  // Ended by hand, so where it would have landed does not matter. The end of a shot must not put
  // g_mis back to the normal missile when an item was loaded during the flight.
  s.g(0).g_mis_current->get<c_missile>()->f_destroy();
  EXPECT_EQ(s.g(0).g_mis, "prefab/dediduvuzev/missile3") << "the item waits for the next shot";
  EXPECT_EQ(s.g(0).i_road->widget->picture, "item/dediduvuzev/item3");
  // Player 2's turn, then player 1 shoots the item.
  s.app.frames(200);
  s.shoot(20, 1);
  s.g(1).g_mis_current->get<c_missile>()->f_destroy();
  s.app.frames(200);
  // shoot() is only meaningful once the turn is back with player 1 and the start wait is over, so
  // the test stops here if it is not.
  ASSERT_TRUE(s.g(0).bo_ready);
  s.shoot(20);
  EXPECT_EQ(s.g(0).g_mis_current->name, "missile3");
}

TEST(DuelPaidItems, EachKindOfMissilePlaysItsOwnLaunchSound) {
  struct Case {
    const char* item;  // "" for the normal missile
    const char* sound;
  } cases[] = {{"", "wav/fire0"},          {"0", "wav/fire_power2"}, {"1", "wav/fire_power2"},
               {"2", "wav/fire_power2"},   {"3", "wav/fire_power2"}, {"4", "wav/fire_power2"},
               {"5", "wav/fire_power2"},   {"6", "wav/fire_power2"}, {"7", "wav/fire_power1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    DuelScreen s({.item0 = c.item});
    s.begin();
    // The normal missile needs no slot, so an empty item skips the press.
    if (*c.item) s.press("g_0/g_buy/i_buy_s_0");
    s.app.cmd({{"cmd", "sounds"}});
    s.shoot(20);
    std::string sounds = s.app.cmd({{"cmd", "sounds"}})["sounds"].dump();
    EXPECT_NE(sounds.find(c.sound), std::string::npos) << sounds;
    // The quote that closes "wav/fire0" is part of the search text: in the dumped JSON it matches
    // that whole name only, not a longer one that begins the same way.
    for (const char* other : {"wav/fire0\"", "wav/fire_power1", "wav/fire_power2"}) {
      // A test for "starts with": the kind's own sound is left out, so only the other two must be
      // absent.
      if (std::string(other).rfind(c.sound, 0) != 0) {
        EXPECT_EQ(sounds.find(other), std::string::npos) << sounds;
      }
    }
  }
}

TEST(DuelPaidItems, ABlastOfNoPointsLeavesTheEyeAsItWas) {
  DuelScreen s({});
  s.begin();
  s.g(1).f_damage(0);
  // The frames give a change of the eye time to show, if the call had started one.
  s.app.frames(5);
  EXPECT_EQ(s.tank(1)->find("head/eye")->material->texture, "texture/dediduvuzev/tank0_eye_normal");
}

TEST(DuelPaidItems, AMissionThatNeverWroteItsMissileKindGivesTheComputerTheNormalMissile) {
  // DuelScreen is not used because its constructor always writes the missile kind, with -1 by
  // default. Here that key has to be absent when the screen opens.
  TestApp app;
  app.engine().services().prefs->set_int("gametype", 0);
  ASSERT_TRUE(app.engine().open_screen_now("dediduvuzev_game"));
  auto& ai = *app.find("g_1")->get<c_game_dediduvuzev>();
  ASSERT_TRUE(ai.ai);
  EXPECT_EQ(ai.g_mis, "prefab/dediduvuzev/missile_r");
}

}  // namespace
}  // namespace pv::test
