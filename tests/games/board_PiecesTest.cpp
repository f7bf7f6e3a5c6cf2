// The pieces both card-board games share that need no engine: the clock step, the play time
// text, item numbers from picture names, the number lines of stage texts and the size of a message.
#include <gtest/gtest.h>

#include "games/board/BoardClock.h"
#include "games/board/BoardMessage.h"
#include "games/board/ItemPanel.h"
#include "games/common/PlayTime.h"
#include "games/board/StageText.h"

namespace pv {
namespace {

struct ClockCase {
  int slow, stop;
  float step;  // in base steps
  int slow_after, stop_after;
};

TEST(BoardClock, SlowedQuarterStoppedNoneSlowingWinsLastFrameFull) {
  const ClockCase cases[] = {
      {0, 0, 1, 0, 0},       // plain
      {10, 0, 0.25f, 9, 0},  // slowed
      {0, 10, 0, 0, 9},      // stopped
      {10, 10, 0.25f, 9, 9}, // both: slowing wins
      {1, 0, 1, 0, 0},       // the last frame of slowed time counts in full
      {0, 1, 1, 0, 0},       // the same for stopped time
      {1, 1, 1, 0, 0},
      {1, 5, 0.25f, 0, 4},   // the last slowed frame while time stands: still slowed
      {0, 4, 0, 0, 3},       // then time stands
  };
  for (const ClockCase& c : cases) {
    int slow = c.slow, stop = c.stop;
    EXPECT_FLOAT_EQ(BoardClock::step(0.0004f, slow, stop), c.step * 0.0004f) << c.slow << "/" << c.stop;
    EXPECT_EQ(slow, c.slow_after);
    EXPECT_EQ(stop, c.stop_after);
  }
}

TEST(BoardClock, AFullGaugeLastsTwoThousandFramesAtTheDefaultSpeed) {
  float gauge = 1;
  int frames = 0, slow = 0, stop = 0;
  while (gauge > 0) {
    gauge -= BoardClock::step(0.0005f, slow, stop);
    ++frames;
  }
  EXPECT_NEAR(frames, 2000, 1);
}

TEST(BoardClock, FlashesOnlyInTheLastFiveSecondsLitAndDarkByTurns) {
  const float base = 0.0005f;  // a full gauge lasts 2000 frames
  struct Case {
    float frames_left;
    bool lit;
  };
  const Case cases[] = {
      {2000, false}, {301, false},  // more than five seconds left
      {299, true},  {285, true},    // the last 300 frames: lit for 20 frames ...
      {275, false}, {265, false},   // ... dark for 20
      {255, true},  {5, true},  {0, false},  // time up: no flash
  };
  for (const Case& c : cases)
    EXPECT_EQ(BoardClock::flash_lit(c.frames_left * base, base, 60), c.lit) << c.frames_left << " frames left";
  EXPECT_FALSE(BoardClock::flash_lit(0.1f, 0, 60)) << "a clock that does not run never flashes";
}

TEST(PlayTime, MinutesSecondsAndHundredthsInTwoDigits) {
  EXPECT_EQ(PlayTime::text(6512), "01:05:12");
  EXPECT_EQ(PlayTime::text(6000), "01:00:00");
  EXPECT_EQ(PlayTime::text(1250), "00:12:50");
  EXPECT_EQ(PlayTime::text(0), "00:00:00");
  EXPECT_EQ(PlayTime::text(100 * 60 * 123 + 7), "123:00:07");
  EXPECT_EQ(PlayTime::text(-40), "00:00:00");
}

TEST(ItemPanel, TheItemNumberIsTheSmallestNumberInThePictureName) {
  EXPECT_EQ(ItemPanel::item_number("item/sachunsung/s_item3"), 3);
  EXPECT_EQ(ItemPanel::item_number("s_item7"), 7);
  EXPECT_EQ(ItemPanel::item_number("item12"), 1);  // "1" occurs before 12 is tried
  EXPECT_EQ(ItemPanel::item_number("item19"), 1);
  EXPECT_EQ(ItemPanel::item_number("no digits"), 0);
}

TEST(BoardMessage, ShortMessagesShowFullSizeAndLongerOnesSmallerButNotTiny) {
  struct Case {
    const char* text;
    float share;
  } cases[] = {
      {"5 STAGE  ", 1},                                   // trailing spaces take no room
      {"12COMBO!", 1},
      {"실패!!", 1},                                      // two syllables count as four
      {"없앨카드를 터치!  ", 12.0f / 16},                 // five syllables, a space, a syllable pair and "!"
      {"맞는 짝이 없습니다.", 12.0f / 19},
      {"Touch the card to remove!", BoardMessage::least_share},  // 25 units
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(BoardMessage::size_share(c.text), c.share) << c.text;
}

TEST(StageText, CutsAtLineFeedsKeepingCarriageReturns) {
  EXPECT_EQ(StageText::cut("a\r\nb\r\nc", '\n'), (std::vector<std::string>{"a\r", "b\r", "c"}));
  EXPECT_EQ(StageText::cut("", '\n'), (std::vector<std::string>{""}));
  EXPECT_EQ(StageText::cut("a\n", '\n'), (std::vector<std::string>{"a", ""}));
}

TEST(StageText, NumberLinesAreSixteenBitWholeNumbers) {
  int v = 0;
  EXPECT_TRUE(StageText::read_short(" 12\r", v));
  EXPECT_EQ(v, 12);
  EXPECT_TRUE(StageText::read_short("-32768", v));
  EXPECT_EQ(v, -32768);
  EXPECT_TRUE(StageText::read_short("+7", v));
  EXPECT_EQ(v, 7);
  for (const char* bad : {"32768", "", "\r", "1.5", "12a", "+", "- 3"}) EXPECT_FALSE(StageText::read_short(bad, v)) << bad;
}

}  // namespace
}  // namespace pv
