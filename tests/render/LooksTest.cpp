/*
 * Checks the pictures that Looks hands out for names: drawn by rule, read from a PNG, or replaced
 * by a placeholder. Most tests ask a Looks for surfaces directly and compare size, alpha mask,
 * mean colour or raw bytes, while the first goes through a whole rendered scene. Log::get() is
 * shared by the tests, so they drain it before the step whose lines they count.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <set>

#include "RenderScene.h"
#include "platform/engine/Log.h"
#include "platform/render/LookRules.h"
#include "platform/render/Looks.h"
#include "platform/render/Screenshot.h"

namespace pv::test {
namespace {

// Counts lines that contain the needle, not occurrences: a line that names it twice counts once.
int count_logged(const std::vector<std::string>& lines, const std::string& needle) {
  return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(needle) != std::string::npos; }));
}

// Opaque pixels as a mask: what the look's shape is, whatever its colour.
std::vector<bool> mask(SDL_Surface* s) {
  // Row by row from the top, so equal indexes mean equal pixels in pictures of one size. Byte 3 of
  // each four is alpha, which holds for the RGBA32 layout.
  std::vector<bool> m;
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x) m.push_back(static_cast<const Uint8*>(s->pixels)[y * s->pitch + x * 4 + 3] > 128);
  return m;
}

double mask_difference(const std::vector<bool>& a, const std::vector<bool>& b) {
  // Pictures of different sizes count as wholly different, which also keeps the loop below within
  // both masks.
  if (a.size() != b.size()) return 1;
  size_t differ = 0;
  for (size_t i = 0; i < a.size(); ++i) differ += a[i] != b[i];
  return static_cast<double>(differ) / a.size();
}

Color mean_color(SDL_Surface* s) {
  double r = 0, g = 0, b = 0, n = 0;
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x) {
      const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
      if (p[3] < 128) continue;
      // n grows by 255 per counted pixel, so the division also scales to 0..1: red values 255 and
      // 0 give 255 / 510 = 0.5. At least one pixel must have alpha 128 or more, or n stays 0.
      r += p[0], g += p[1], b += p[2], n += 255;
    }
  return {static_cast<float>(r / n), static_cast<float>(g / n), static_cast<float>(b / n), 1};
}

TEST(Looks, AMissingLookIsAVisiblePlaceholderLoggedOnce) {
  RenderScene scene;
  ASSERT_TRUE(scene.open("missing", R"({"objects":[
   {"name":"i_odd","position":[360,640,0],"widget":{"kind":"image","size":[200,200],"picture":"texture/nowhere/oddity"}}
  ]})"));
  // Drops what opening the scene logged, so the count below covers just the two captures.
  Log::get().drain();
  int magenta = 0;
  for (int shot = 0; shot < 2; ++shot) {
    Frame f(Screenshot::capture(scene.engine()));
    // Each capture samples 40 x 40 = 1600 points around the widget's position (360, 640), 3200 in
    // both, so the limit of 100 leaves room for a placeholder that isn't magenta all over.
    for (int y = 560; y < 720; y += 4)
      for (int x = 280; x < 440; x += 4) magenta += near(f.at_bottom_left(x, y), {1, 0, 1, 1}, 0.1f);
  }
  EXPECT_GT(magenta, 100) << "the placeholder shows";
  auto lines = Log::get().drain();
  EXPECT_EQ(count_logged(lines, "texture/nowhere/oddity"), 1) << "one line per name, however often it is drawn";
  EXPECT_TRUE(Looks::shared(scene.folder().path()).is_placeholder("texture/nowhere/oddity"));
}

TEST(Looks, EveryFamilyDrawsItsNamesWithoutAPlaceholder) {
  // The folder doesn't exist, so no PNG can supply a picture and each name has to be met by a
  // drawing rule.
  Looks looks("/nonexistent-assets");
  const char* names[] = {"texture/sachunsung/card/b_0", "texture/sachunsung/card/b_82", "texture/sachunsung/card/b_84",
                         "texture/sachunsung/card/b_86", "texture/sachunsung/card/b_93", "heart3",
                         "texture/jewel/card/jewel_0", "texture/jewel/card/jewel_9", "texture/jewel/block/block4",
                         "texture/duck/block/block7", "texture/sachunsung/line_5", "s_item0", "texture/ninja/item7",
                         "texture/zezaduduvo/missilb5", "missile_r", "texture/duck/item/item_mag", "texture/duck/item/coin2",
                         "heart", "lock", "star", "s_rank2", "s_win1", "s_lose2", "texture/ninja/ninja_eyes1",
                         "texture/dediduvuzev/tank0_eye_normal", "texture/sachunsung/disrupter/disrupter2_8",
                         "texture/duck/back/back0_3", "button", "panel", "gauge", "rect", "white", "circle", "check",
                         "app_icon"};
  Log::get().drain();
  for (const char* name : names) {
    EXPECT_NE(looks.surface(name), nullptr) << name;
    EXPECT_FALSE(looks.is_placeholder(name)) << name;
  }
  EXPECT_EQ(looks.surface(""), nullptr) << "no picture";
}

TEST(Looks, JewelsDifferInShapeAndInColour) {
  Looks looks("/nonexistent-assets");
  std::vector<std::vector<bool>> shapes;
  std::vector<Color> colours;
  for (int k = 0; k < 10; ++k) {
    SDL_Surface* s = looks.surface("texture/jewel/card/jewel_" + std::to_string(k));
    ASSERT_NE(s, nullptr);
    shapes.push_back(mask(s));
    colours.push_back(mean_color(s));
  }
  for (int a = 0; a < 10; ++a)
    for (int b = a + 1; b < 10; ++b) {
      // All 45 pairs are compared. Shapes must differ in more than 4% of their pixels, and colours
      // by more than 0.12 in at least one channel, so a jewel can be told by either alone.
      EXPECT_GT(mask_difference(shapes[a], shapes[b]), 0.04) << "jewels " << a << " and " << b << " share a shape";
      EXPECT_FALSE(near(colours[a], colours[b], 0.12f)) << "jewels " << a << " and " << b << " share a colour";
    }
}

TEST(Looks, EveryCardKindHasItsOwnFace) {
  Looks looks("/nonexistent-assets");
  std::set<std::vector<Uint8>> faces;
  for (int k = 0; k <= 93; ++k) {
    SDL_Surface* s = looks.surface("texture/sachunsung/card/b_" + std::to_string(k));
    ASSERT_NE(s, nullptr);
    const Uint8* p = static_cast<const Uint8*>(s->pixels);
    // The set drops duplicates, so two kinds with the same bytes would leave fewer than the 94
    // faces of 0 to 93.
    faces.insert(std::vector<Uint8>(p, p + s->pitch * s->h));
  }
  EXPECT_EQ(faces.size(), 94u);
}

TEST(Looks, AShippedPngWinsOverTheDrawingRule) {
  TempFolder folder;
  // The odd size of 4 x 2 is what shows later that the surface came from this file.
  SDL_Surface* red = SDL_CreateRGBSurfaceWithFormat(0, 4, 2, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(red, nullptr, SDL_MapRGBA(red->format, 255, 0, 0, 255));
  // Writing a file here makes the folder exist; IMG_SavePNG doesn't create folders itself.
  folder.write("texture/jewel/card/.keep", "");
  ASSERT_EQ(IMG_SavePNG(red, (folder.path() + "/texture/jewel/card/jewel_1.png").c_str()), 0);
  folder.write("texture/x.png", "not a png");
  SDL_FreeSurface(red);
  Looks looks(folder.path());
  SDL_Surface* s = looks.surface("texture/jewel/card/jewel_1");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->w, 4);
  EXPECT_EQ(s->h, 2);
  Log::get().drain();
  // The file exists but can't be decoded, so the caller still gets a surface and the log gets one
  // line about it.
  EXPECT_NE(looks.surface("texture/x"), nullptr) << "an unreadable file falls back to a placeholder";
  EXPECT_EQ(count_logged(Log::get().drain(), "could not be read"), 1);
}

}  // namespace
}  // namespace pv::test
