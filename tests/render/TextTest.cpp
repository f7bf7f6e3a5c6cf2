/*
 * Tests text at three levels: how a string breaks into lines, how blocks are laid out and cached,
 * and which pixels a text widget leaves on the screen. Line breaking runs on a made-up measure and
 * needs no font, while the cache tests lay out real glyphs through a software renderer that the
 * fixture creates and destroys around each test. The widget test goes through a whole scene and
 * judges only the captured picture.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "RenderScene.h"
#include "platform/render/Screenshot.h"
#include "platform/render/TextCache.h"
#include "platform/render/TextLayout.h"

namespace pv::test {
namespace {

// Every character (byte run of one UTF-8 character) is 10 px wide.
int ten_per_character(const std::string& s) {
  int n = 0;
  // Bytes of the form 10xxxxxx continue a character and are skipped, so "안녕" is six bytes but two
  // characters, 20 px.
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n * 10;
}

TEST(TextLayout, BreaksAtNewlinesAndWrapsAtSpacesThenBetweenCharacters) {
  // Width 0 sets no limit. At 70, "하트 다섯" takes 50 and the next word would make it 80, so the line
  // breaks there and the space is dropped; "개를 모으세요" is exactly 70 and still fits.
  struct Case {
    const char* text;
    int width;
    std::vector<std::string> lines;
  } cases[] = {
      {"안녕하세요\n반갑습니다", 0, {"안녕하세요", "반갑습니다"}},
      {"안녕하세요\r\n반갑습니다", 1000, {"안녕하세요", "반갑습니다"}},
      {"하트 다섯 개를 모으세요", 70, {"하트 다섯", "개를 모으세요"}},
      {"가나다라마바사아자차", 40, {"가나다라", "마바사아", "자차"}},
      {"one two\n\nthree", 1000, {"one two", "", "three"}},
      {"stay whole", 100, {"stay whole"}},
  };
  for (const auto& c : cases) EXPECT_EQ(TextLayout::lines(c.text, c.width, ten_per_character), c.lines) << c.text;
}

class TextCacheTest : public ::testing::Test {
protected:
  void SetUp() override {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
  }
  // The renderer draws into the surface, so it goes first. Each test's cache is a local and is
  // already gone by then.
  void TearDown() override {
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

TEST_F(TextCacheTest, AKoreanStringWithALineBreakLaysOutAsTwoLinesAndWrapsWithinTheWidth) {
  TextCache cache(renderer_, SDL_PIXELFORMAT_RGBA32);
  const TextBlock* two = cache.get("하트를 모으세요\n다섯 글자", 32, 0, TextAlign::center);
  ASSERT_NE(two, nullptr) << "a Korean-capable font must be installed";
  ASSERT_EQ(two->line_widths.size(), 2u);
  EXPECT_GE(two->height, 2 * two->line_height);
  EXPECT_GT(two->line_widths[0], two->line_widths[1]);
  EXPECT_GT(two->line_widths[1], 32 * 2) << "Hangul glyphs are drawn, not skipped";

  // There is no newline here, so the width of 200 alone must produce the lines.
  const TextBlock* wrapped = cache.get("하트를 모으세요 다섯 글자를 모두 모으면 하트 하나", 32, 200, TextAlign::left);
  ASSERT_NE(wrapped, nullptr);
  EXPECT_GE(wrapped->line_widths.size(), 3u);
  for (int w : wrapped->line_widths) EXPECT_LE(w, 200);
}

TEST_F(TextCacheTest, TrailingSpacesMoveNoCentredOrRightAlignedLineButStayInALeftAlignedOne) {
  TextCache cache(renderer_, SDL_PIXELFORMAT_RGBA32);
  struct Case {
    TextAlign align;
    bool same_width;
  } cases[] = {{TextAlign::center, true}, {TextAlign::right, true}, {TextAlign::left, false}};
  for (const Case& c : cases) {
    const TextBlock* bare = cache.get("3 STAGE", 40, 0, c.align);
    const TextBlock* spaced = cache.get("3 STAGE  ", 40, 0, c.align);
    ASSERT_NE(bare, nullptr);
    ASSERT_NE(spaced, nullptr);
    // Compares the equality with the flag, so left alignment fails if the spaces add no width.
    EXPECT_EQ(spaced->width == bare->width, c.same_width) << static_cast<int>(c.align);
  }
}

TEST_F(TextCacheTest, KeepsBlocksUsedThisFrameAndDropsTheOldestBeyondItsCapacity) {
  TextCache cache(renderer_, SDL_PIXELFORMAT_RGBA32, 2);
  cache.begin_frame();
  const TextBlock* a = cache.get("a", 20, 0, TextAlign::center);
  cache.get("b", 20, 0, TextAlign::center);
  cache.get("c", 20, 0, TextAlign::center);
  EXPECT_EQ(cache.size(), 3u) << "a frame's blocks stay while its geometry may point at them";
  EXPECT_EQ(cache.get("a", 20, 0, TextAlign::center), a) << "found again, not drawn again";
  // None of a, b and c is used in the new frame, so adding d brings the cache back to two.
  cache.begin_frame();
  cache.get("d", 20, 0, TextAlign::center);
  EXPECT_EQ(cache.size(), 2u);
}

TEST(TextWidget, DrawsItsTextInItsColourInsideItsRectangle) {
  RenderScene scene;
  ASSERT_TRUE(scene.open("text", R"({"objects":[
   {"name":"t_info","position":[360,640,0],"widget":{"kind":"text","size":[300,200],"text":"사천성\n게임","font_size":60,
    "color":[1,1,0,1]}}
  ]})"));
  Frame f(Screenshot::capture(scene.engine()));
  int yellow_above = 0, yellow_below = 0, outside = 0;
  for (int y = 0; y < 1280; y += 2)
    for (int x = 0; x < 720; x += 2) {
      Color c = f.at_bottom_left(static_cast<float>(x), static_cast<float>(y));
      if (c.r < 0.5f || c.g < 0.5f) continue;
      // The widget is centred on (360, 640) and 300 by 200, hence x 210 to 510 and y 540 to 740.
      // Rows count from the bottom, so the first line lies above 640.
      bool in = x >= 210 && x <= 510 && y >= 540 && y <= 740;
      if (!in) ++outside;
      else (y > 640 ? yellow_above : yellow_below)++;
    }
  EXPECT_GT(yellow_above, 50) << "first line";
  EXPECT_GT(yellow_below, 50) << "second line";
  EXPECT_EQ(outside, 0);
}

}  // namespace
}  // namespace pv::test
