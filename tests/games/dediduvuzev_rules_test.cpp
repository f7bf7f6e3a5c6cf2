// Dedi Duvuzev's sums without an engine: blasts, missile kinds, the power bar, the wind, the
// computer's aim, the item slots and the missile descriptions.
#include <gtest/gtest.h>

#include "games/dediduvuzev/BlastDamage.h"
#include "games/dediduvuzev/ComputerAim.h"
#include "games/dediduvuzev/MissileSlots.h"
#include "games/dediduvuzev/MissileInfo.h"
#include "games/dediduvuzev/MissileKind.h"
#include "games/dediduvuzev/PowerBar.h"
#include "games/dediduvuzev/Wind.h"

namespace pv::test {
namespace {

// One blast and the whole points it should take: (range - distance) / range x power, rounded, and
// nothing from the range outwards.
struct BlastCase {
  float power, range, distance;
  int points;
};

TEST(DuelBlast, TakesLifeByDistanceAndRoundsHalvesToTheEvenNeighbour) {
  // The two halves are needed together. Rounding halves up would give 13 and 14, rounding them
  // down 12 and 13, and only rounding to even gives 12 and 14. The row with range 80 works out as
  // 60 / 80 x 100 = 75.
  const BlastCase cases[] = {
      {40, 120, 0, 40},     // the centre deals the whole power
      {40, 120, 120, 0},    // at the range: nothing
      {40, 120, 500, 0},    // beyond it
      {40, 120, 60, 20},
      {25, 100, 50, 12},    // 12.5 goes down to 12
      {27, 100, 50, 14},    // 13.5 goes up to 14
      {100, 80, 20, 75},
      {40, 120, 119, 0},    // 0.33 rounds to nothing
  };
  for (const auto& c : cases)
    EXPECT_EQ(BlastDamage::points(c.power, c.range, c.distance), c.points) << c.power << " " << c.range << " " << c.distance;
}

TEST(DuelMissileKinds, ReadTheKindFromTheTemplateNameAndIgnoreKindsAboveSeven) {
  // Kind -1 is the plain missile and also the answer for a name that isn't "missile" with a digit
  // from 0 to 7, so a caller needs no separate error case.
  const std::pair<const char*, int> cases[] = {{"missile_r", -1}, {"missile0", 0}, {"missile3", 3}, {"missile7", 7},
                                               {"missile8", -1}, {"missile9", -1}, {"missile", -1}, {"tank0", -1}};
  for (const auto& [name, kind] : cases) EXPECT_EQ(MissileKind::from_name(name), kind) << name;
  // A kind outside 0 to 7 falls back to the plain missile's template, and of() likewise gives a
  // usable entry for 9 instead of reading past the table.
  EXPECT_EQ(MissileKind::template_of(8), "prefab/dediduvuzev/missile_r");
  EXPECT_EQ(MissileKind::template_of(-1), "prefab/dediduvuzev/missile_r");
  EXPECT_EQ(MissileKind::template_of(6), "prefab/dediduvuzev/missile6");
  EXPECT_EQ(MissileKind::of(9).power, 40);
}

TEST(DuelMissileKinds, EachKindHasItsPowerRangeAndEffects) {
  struct Row {
    int kind;
    float power, range;
    size_t effects;
  };
  // Kind 0 has the plain missile's power and a wider range, while kind 7 pays for its power of 100
  // with the shortest range, 80. The last column only counts the effects; the first one is the
  // same for all kinds.
  const Row rows[] = {{-1, 40, 120, 1}, {0, 40, 200, 1}, {1, 40, 120, 1}, {2, 40, 120, 1}, {3, 50, 120, 1},
                      {4, 65, 120, 2},  {5, 80, 120, 3}, {6, 50, 120, 1}, {7, 100, 80, 4}};
  for (const auto& r : rows) {
    const MissileKind& k = MissileKind::of(r.kind);
    EXPECT_EQ(k.power, r.power) << r.kind;
    EXPECT_EQ(k.range, r.range) << r.kind;
    EXPECT_EQ(k.effects.size(), r.effects) << r.kind;
    EXPECT_EQ(k.effects.front(), "particle/p_exp02");
  }
  EXPECT_EQ(MissileKind::of(7).effects.back(), "particle/p_exp05");
}

TEST(DuelPowerBar, BouncesAtBothEnds) {
  PowerBar bar;
  bar.empty();
  int up = 0;
  // The step's sign is the bar's direction, so each loop runs until the bar turns. The counts are
  // allowed one step either way, because adding 0.005 as a float doesn't land exactly on 1.
  while (bar.step > 0) {
    bar.move();
    ++up;
  }
  EXPECT_NEAR(up, 200, 1);  // about 200 steps of 0.005 reach 1
  EXPECT_GE(bar.value, 1);
  // The bar turns only after reaching the end, so its value may overshoot by up to a step.
  // strength() holds it between 0 and 1, and a shot released at the turn is neither above full
  // power nor negative.
  EXPECT_LT(bar.value, 1.006f);
  EXPECT_EQ(bar.strength(), std::min(bar.value, 1.0f));
  int down = 0;
  while (bar.step < 0) {
    bar.move();
    ++down;
  }
  EXPECT_LT(bar.value, 0);  // it turns once it has fallen below 0
  EXPECT_EQ(bar.strength(), 0);
  EXPECT_NEAR(down, 201, 1);
  bar.move();
  EXPECT_GT(bar.step, 0);
}

TEST(DuelWind, IsDrawnFromMinusHundredToNinetyNineAndDriftsAtMostThreeAndAHalf) {
  int lo = 0, hi = 0;
  Wind::draw([&](int a, int b) { lo = a; hi = b; return a; });
  EXPECT_EQ(lo, -100);
  EXPECT_EQ(hi, 99);
  EXPECT_FLOAT_EQ(Wind::speed(-100), -3.5f);
  EXPECT_FLOAT_EQ(Wind::speed(99), 3.465f);
  EXPECT_FLOAT_EQ(Wind::indicator(-37), -0.37f);
}

TEST(DuelComputerAim, AimsByItsPlaceAndCorrectsThePowerWithinTheBar) {
  // The two places fit a slope of 0.028 degrees a unit: 900 is 241 short of 1141, and 216 - 241 x
  // 0.028 = 209.252. The tank's tilt is then taken off, so a tilt of 5 gives 211 and one of -10
  // gives 226.
  EXPECT_NEAR(ComputerAim::target_angle(1141, 0), 216, 1e-4);
  EXPECT_NEAR(ComputerAim::target_angle(900, 0), 209.252, 1e-3);
  EXPECT_NEAR(ComputerAim::target_angle(1141, 350), 226, 1e-3);  // a tilt of 350 counts as -10
  EXPECT_NEAR(ComputerAim::target_angle(1141, 5), 211, 1e-3);
  // Wind, distance moved and noise: 0.5 + 0.1 + 0.02 - 0.0001.
  EXPECT_NEAR(ComputerAim::target_power(0.5f, 3.5f, 1900, 1800, -10), 0.6199f, 1e-5);
  // A target the bar can never meet is held inside it.
  EXPECT_EQ(ComputerAim::target_power(0.5f, 3.5f, 5000, 1800, 19), 1.0f);
  EXPECT_EQ(ComputerAim::target_power(0.5f, -3.5f, 0, 3000, 0), 0.0f);
}

TEST(DuelMissileInfo, DescribesEveryKindInBothLanguages) {
  EXPECT_EQ(MissileInfo::text(-1, false), "Normal Missile");
  EXPECT_EQ(MissileInfo::text(-1, true), "일반탄환");
  EXPECT_EQ(MissileInfo::text(7, false), "Double Power Shot.");
  EXPECT_EQ(MissileInfo::text(6, true), "공중에서 [발사]버튼을 한번 더 누르면, 하늘에서 레이저가 떨어진다.");
  // Kinds outside -1 to 7 give an empty text in either language.
  EXPECT_EQ(MissileInfo::text(8, false), "");
  EXPECT_EQ(MissileInfo::text(-2, true), "");
}

// The index is the kind, and the digit at the end of the path is what the slots read the kind back
// from.
const std::array<std::string, 8> kPictures = {"item/d/item0", "item/d/item1", "item/d/item2", "item/d/item3",
                                              "item/d/item4", "item/d/item5", "item/d/item6", "item/d/item7"};

TEST(DuelMissileSlots, FillFromTheShopsDigitsAndSkipDigitsEightAndNine) {
  MissileSlots s;
  // A character's place in the text is its slot. An 8, a 9 or a letter leaves its slot empty
  // ("rect") but still uses it up, which is why the last 1 lands in slot 5 and not in slot 2.
  s.fill("3809x1", kPictures);
  EXPECT_EQ(s.slots[0], "item/d/item3");
  EXPECT_EQ(s.slots[1], "rect");  // 8
  EXPECT_EQ(s.slots[2], "item/d/item0");
  EXPECT_EQ(s.slots[3], "rect");  // 9
  EXPECT_EQ(s.slots[4], "rect");  // not a digit
  EXPECT_EQ(s.slots[5], "item/d/item1");
  EXPECT_EQ(s.slots[9], "rect");
  EXPECT_EQ(s.loaded, "missile_r");
  // A second fill replaces the first. Twelve characters meet ten slots, so the character at index
  // 9, a 1, is the last one used.
  s.fill("012345670123", kPictures);  // more than ten: the rest is dropped
  EXPECT_EQ(s.slots[9], "item/d/item1");
}

TEST(DuelMissileSlots, LoadSwapAndUnloadWithoutLosingOrDoublingAnItem) {
  MissileSlots s;
  s.fill("36", kPictures);
  EXPECT_FALSE(s.press(5).loaded);  // an empty slot changes nothing
  EXPECT_EQ(s.loaded, "missile_r");
  EXPECT_TRUE(s.press(0).loaded);
  EXPECT_EQ(s.loaded, "item/d/item3");
  EXPECT_EQ(s.slots[0], "rect");
  EXPECT_EQ(s.loaded_kind(), 3);
  // Slot 1 gives up item6 and takes item3 in the same press, so both items still exist once. Slot
  // 0 stays empty from the first load.
  EXPECT_TRUE(s.press(1).loaded);  // a second special missile swaps with the loaded one
  EXPECT_EQ(s.loaded, "item/d/item6");
  EXPECT_EQ(s.slots[1], "item/d/item3");
  EXPECT_TRUE(s.unload());
  EXPECT_EQ(s.loaded, "missile_r");
  EXPECT_EQ(s.slots[0], "item/d/item6");  // back into the first empty slot
  // The plain missile is not an item: with it loaded there is nothing to put back, and no slot may
  // be filled with it.
  EXPECT_FALSE(s.unload());
  EXPECT_EQ(MissileSlots::kind_of("missile_r"), -1);
  EXPECT_EQ(MissileSlots::kind_of("rect"), -1);
}

TEST(DuelMissileSlots, TheDamageCodeIsSlotsNineAndZeroInOrderAndAnyOtherSlotClearsIt) {
  MissileSlots s;
  s.fill("", kPictures);
  // Gives the result of the last press only, so a code completed earlier in the digits would not
  // show. All slots are empty here, so the presses load nothing and still count towards the code.
  auto enter = [&](const std::string& digits) {
    bool entered = false;
    for (char c : digits) entered = s.press(c - '0').code_entered;
    return entered;
  };
  EXPECT_TRUE(enter("90999099"));
  EXPECT_EQ(s.cheatcode, "");
  // Accepting the code cleared the digits, so this starts a new one. A right beginning is kept
  // between presses, and the 5 throws it away.
  EXPECT_FALSE(enter("9099"));
  EXPECT_EQ(s.cheatcode, "9099");
  EXPECT_FALSE(enter("5"));
  EXPECT_EQ(s.cheatcode, "");
  // Seven right digits are not enough and the eighth may come in a later call: the progress is
  // held in the slots object, not in the helper.
  EXPECT_FALSE(enter("9099909"));
  EXPECT_TRUE(enter("9"));
}

}  // namespace
}  // namespace pv::test
