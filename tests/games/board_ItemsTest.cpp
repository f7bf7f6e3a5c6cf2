// The time items both card-board games share (games/board/c_game_board): in the co-operative
// mission player 2's controller runs no clock of its own, so its stopped time must stop the
// shared board's. Ru-Dide-Daze's own item tests cover its slowed time.
#include "jewel_screen.h"

namespace pv::test {
namespace {

TEST(BoardItems, PlayerTwosStoppedTimeStopsTheSharedClockInTheJewelGame) {
  JewelScreen s(JewelScreen::Keys{1, 2, "", "6", "", 0});
  s.skip_show();
  for (int i = 0; i < 300 && (s.g(0).phase != "play" || s.g(1).phase != "play"); ++i) s.app.frames(1);
  ASSERT_EQ(s.g(1).phase, "play");
  s.app.find("g_0/i_time")->scale.x = 0.5f;
  s.use_item(0, 1);
  EXPECT_EQ(s.g(0).in_stoptime, c_game_board::item_frames);
  // Cascades may add time; in the frames of play between them the gauge stands still.
  int played = 0;
  for (int i = 0; i < 60; ++i) {
    float before = s.app.find("g_0/i_time")->scale.x;
    played += s.g(0).phase == "play";
    s.app.frames(1);
    EXPECT_GE(s.app.find("g_0/i_time")->scale.x, before) << "frame " << i;
  }
  EXPECT_GT(played, 0);
}

}  // namespace
}  // namespace pv::test
