/*
 * Checks how keyboard zones and pads become the controls of up to four players. PlayerControls is
 * built on an Input and asked after begin_frame has taken the queued changes, so it follows keys
 * and pads that change after it was built. Players count from 0 in the calls and from 1 in the
 * messages.
 */
#include <gtest/gtest.h>

#include "platform/engine/Input.h"
#include "platform/engine/PlayerControls.h"

using namespace pv;

TEST(PlayerControlsTest, EachZoneOfTheKeyboardIsItsOwnPlayer) {
  struct Case {
    const char* key;
    int player;
    Control control;
  } cases[] = {{"w", 0, Control::up},        {"d", 0, Control::right},        {"space", 0, Control::fire},
               {"3", 0, Control::slot3},     {"up", 1, Control::up},          {"return", 1, Control::fire},
               {"6", 1, Control::slot1},     {"0", 1, Control::slot5},        {"right shift", 1, Control::item},
               {"j", 2, Control::left},      {"u", 2, Control::fire},         {"keypad 6", 3, Control::right},
               {"keypad 0", 3, Control::fire}, {"keypad enter", 3, Control::item}};
  for (const Case& c : cases) {
    // A fresh Input for each case keeps an earlier key from still being held. The inner loop asks
    // every player, so a key that also reached a neighbour's zone would fail.
    Input in;
    PlayerControls controls(in, 4);
    in.queue_key(c.key, true);
    in.begin_frame();
    for (int p = 0; p < 4; ++p) {
      EXPECT_EQ(controls.pressed(p, c.control), p == c.player) << c.key << " for player " << p + 1;
      EXPECT_EQ(controls.held(p, c.control), p == c.player) << c.key << " for player " << p + 1;
    }
  }
}

TEST(PlayerControlsTest, AHeldKeyIsPressedOnceHeldThenReleasedOnce) {
  Input in;
  PlayerControls controls(in, 2);
  in.queue_key("left", true);
  in.begin_frame();
  EXPECT_EQ(controls.direction_pressed(1), Control::left);
  // Control::count stands for no direction.
  EXPECT_EQ(controls.direction_pressed(0), Control::count);
  in.begin_frame();
  EXPECT_TRUE(controls.held(1, Control::left));
  EXPECT_FALSE(controls.pressed(1, Control::left));
  in.queue_key("left", false);
  in.begin_frame();
  EXPECT_FALSE(controls.held(1, Control::left));
  EXPECT_TRUE(controls.released(1, Control::left));
}

TEST(PlayerControlsTest, PadsPlayTheLastPlayersOfTheMode) {
  struct Case {
    int players, pads;
    // Pads are dealt out from the last player backwards and keep their order, with -1 for a player
    // left to the keyboard. With 4 players and 2 pads, players 3 and 4 get pads 0 and 1. A third
    // pad in a game of two plays nobody.
    std::vector<int> pad_of;  // per player
  } cases[] = {{2, 1, {-1, 0}}, {2, 2, {0, 1}}, {2, 3, {0, 1}}, {4, 2, {-1, -1, 0, 1}}, {4, 4, {0, 1, 2, 3}}, {1, 1, {0}}};
  for (const Case& c : cases) {
    Input in;
    // The ids start at 10 so that they cannot be mistaken for the indexes pad_of returns.
    for (int k = 0; k < c.pads; ++k) in.pads().queue_connect(10 + k, true);
    in.begin_frame();
    PlayerControls controls(in, c.players);
    for (int p = 0; p < c.players; ++p)
      EXPECT_EQ(controls.pad_of(p), c.pad_of[p]) << c.pads << " pads, " << c.players << " players, player " << p + 1;
  }
}

TEST(PlayerControlsTest, APadsButtonsAndStickAreItsPlayersControlsAndItsPlayerGoesWhenItIsPulledOut) {
  Input in;
  PlayerControls controls(in, 4);
  in.pads().queue_connect(5, true);
  in.pads().queue_connect(6, true);
  in.begin_frame();
  in.pads().queue_button(6, PadButton::a, true);
  // The stick leans 0.9 to the left and 0.3 along y. Only the larger lean becomes a direction, so
  // a slanted push never gives two at once.
  in.pads().queue_stick(5, PadStick::left, -0.9f, 0.3f);
  in.begin_frame();
  EXPECT_TRUE(controls.pressed(3, Control::fire)) << "the second pad is player 4";
  EXPECT_TRUE(controls.pressed(2, Control::left)) << "the first pad's stick is player 3's left";
  EXPECT_FALSE(controls.held(2, Control::up)) << "the stronger axis alone counts";
  in.begin_frame();
  EXPECT_TRUE(controls.held(2, Control::left));
  EXPECT_FALSE(controls.pressed(2, Control::left));
  // Pad 6 drops from index 1 to 0 but still plays player 4, and its button stays held through the
  // renumbering. Player 3 is the one left without a pad.
  in.pads().queue_connect(5, false);
  in.begin_frame();
  EXPECT_EQ(controls.pad_of(2), -1);
  EXPECT_EQ(controls.pad_of(3), 0) << "the pad left plays the last player";
  EXPECT_TRUE(controls.held(3, Control::fire));
}
