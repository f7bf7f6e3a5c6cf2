// What reaches SDL from a recorded frame: only geometry it can draw, however far off or broken the
// scene's coordinates are.
#include "platform/render/DrawList.h"
#include "platform/render/DirtyRects.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

namespace pv {
namespace {

class DrawListTest : public ::testing::Test {
protected:
  // The software renderer draws straight into the surface's memory, which is how red_at can read
  // the result. The surface therefore has to outlive the renderer, and the destructor frees them
  // in reverse order.
  DrawListTest() {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    // Starting from black makes a red value of 0 mean that nothing was drawn at that pixel.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
  }
  ~DrawListTest() override {
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }
  Uint8 red_at(int x, int y) {
    // SDL may queue render commands, so without the flush the surface could still hold the pixels
    // from before the last play.
    SDL_RenderFlush(renderer_);
    Uint8 r, g, b, a;
    // pitch is the length of a row in bytes, padding included. Divided by 4 it steps through
    // 32-bit pixels.
    Uint32 pixel = static_cast<Uint32*>(surface_->pixels)[y * (surface_->pitch / 4) + x];
    SDL_GetRGBA(pixel, surface_->format, &r, &g, &b, &a);
    return r;
  }
  void triangle(DrawList& batch, SDL_FPoint a, SDL_FPoint b, SDL_FPoint c) {
    SDL_Color red{255, 0, 0, 255};
    SDL_Vertex v[3] = {{a, red, {0, 0}}, {b, red, {0, 0}}, {c, red, {0, 0}}};
    batch.fan(nullptr, v, 3);
  }
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

TEST_F(DrawListTest, AHugeTriangleIsClippedAndStillCoversWhatItShows) {
  DrawList batch;
  batch.begin(64, 64, true);
  // Reaches a billion pixels out: SDL's software renderer stalls or crashes on such spans.
  triangle(batch, {-1e9f, -1e9f}, {1e9f, -1e9f}, {0, 1e9f});
  batch.play(renderer_, {0, 0, 64, 64});
  EXPECT_EQ(red_at(32, 32), 255);
  EXPECT_EQ(red_at(1, 62), 255);
}

TEST_F(DrawListTest, ClippingKeepsAPartlyVisibleEdgeWhereItWas) {
  DrawList batch;
  batch.begin(64, 64, true);
  // The diagonal from (0, 0) to (64, 64) of a triangle that reaches far to the right.
  triangle(batch, {0, 0}, {1e7f, 1e7f}, {1e7f, 0});
  batch.play(renderer_, {0, 0, 64, 64});
  // y grows downwards and the third corner lies far right at y = 0, so the inside is where x > y:
  // (40, 20) is in and (20, 40) is out. Moving the far corners to the target's border instead of
  // cutting the edges there could tilt the diagonal.
  EXPECT_EQ(red_at(40, 20), 255);  // above the diagonal: inside
  EXPECT_EQ(red_at(20, 40), 0);    // below it: outside
}

TEST_F(DrawListTest, GeometryOutsideTheTargetOrNotFiniteIsDropped) {
  DrawList batch;
  batch.begin(64, 64, true);
  triangle(batch, {1e6f, 1e6f}, {1e6f + 10, 1e6f}, {1e6f, 1e6f + 10});
  // Comparisons with NaN are false, so a plain test for lying outside the target would let this
  // corner through. A check for finite numbers has to catch it.
  triangle(batch, {0, 0}, {NAN, 64}, {64, 0});
  triangle(batch, {0, 0}, {INFINITY, 64}, {64, 0});
  batch.play(renderer_, {0, 0, 64, 64});
  for (int y = 0; y < 64; y += 9)
    for (int x = 0; x < 64; x += 9) EXPECT_EQ(red_at(x, y), 0) << x << "," << y;
}

// A plain band (an 8-texel texture stretched, as an image widget is drawn) over a floor whose
// narrow edge changes under it: mended only where the frames differ, the band must still show
// there. SDL's software copy of it cut to a place under half a texel wide draws nothing.
TEST(DrawListPieces, APiecesBoundsAndCoverAreWhatItsClipAndTheTargetLeaveOfIt) {
  // As SDL intersects rectangles: the place a piece can touch (its corners and a pixel of
  // margin) and the place an opaque rectangle surely covers, each cut to the clip or target.
  struct Case {
    const char* what;
    SDL_Rect rect;
    bool clipped;
    SDL_Rect clip;
  };
  const Case cases[] = {
      {"inside the target", {10, 20, 30, 15}, false, {}},
      {"past the target's corner", {80, 90, 40, 30}, false, {}},
      {"before the target's start", {-20, -5, 30, 15}, false, {}},
      {"inside its clip", {10, 10, 20, 20}, true, {5, 5, 50, 50}},
      {"across its clip's edge", {10, 10, 20, 20}, true, {20, 0, 50, 25}},
      {"beside its clip", {10, 10, 20, 20}, true, {31, 0, 20, 20}},
      {"touching its clip's edge by the margin only", {10, 10, 20, 20}, true, {30, 10, 5, 5}},
      {"in a clip of no width", {10, 10, 20, 20}, true, {15, 15, 0, 10}},
      {"of no width", {10, 10, 0, 20}, false, {}},
  };
  const SDL_Rect screen{0, 0, 100, 100};
  for (const Case& c : cases) {
    DrawList list;
    list.begin(100, 100, true);
    if (c.clipped) list.clip(&c.clip);
    list.fill(c.rect, {200, 100, 50, 255});
    // Even a fill that shows nowhere, such as one beside its clip, is expected to be recorded as a
    // piece. The assertion also guards the access to the first element below.
    ASSERT_EQ(list.pieces().size(), 1u) << c.what;
    const DrawList::Piece& p = list.pieces()[0];
    // Cutting to the clip alone is enough because each clip in the table lies within the target. A
    // case whose clip reaches outside would have to be cut to both.
    const SDL_Rect& cut = c.clipped ? c.clip : screen;
    // One pixel of margin on each side: {10, 10, 20, 20} becomes {9, 9, 22, 22}. Against the clip
    // {30, 10, 5, 5} that leaves bounds of {30, 10, 1, 5}, while the rectangle itself ends at 30
    // and covers nothing.
    const SDL_Rect box{c.rect.x - 1, c.rect.y - 1, c.rect.w + 2, c.rect.h + 2};
    SDL_Rect bounds{0, 0, 0, 0}, cover{0, 0, 0, 0};
    // Without an overlap SDL_IntersectRect may leave stray numbers in the result, so both are
    // reset to zeros, the form expected of an empty piece. The rectangle of no width still has
    // bounds {9, 9, 2, 22} from its margin; just its cover is empty.
    if (!SDL_IntersectRect(&box, &cut, &bounds)) bounds = {0, 0, 0, 0};
    if (!SDL_IntersectRect(&c.rect, &cut, &cover)) cover = {0, 0, 0, 0};
    EXPECT_TRUE(SDL_RectEquals(&p.bounds, &bounds)) << c.what << ": bounds " << p.bounds.x << "," << p.bounds.y << " " << p.bounds.w << "x" << p.bounds.h;
    EXPECT_TRUE(SDL_RectEquals(&p.cover, &cover)) << c.what << ": cover " << p.cover.x << "," << p.cover.y << " " << p.cover.w << "x" << p.cover.h;
  }
}

TEST(DrawListBand, APlainStretchedBandMendedWhereTheFloorUnderItChangedShowsWhole) {
  constexpr int w = 540, h = 128;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  SDL_Texture* plain = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 8, 8);
  std::vector<Uint32> white(64, 0xffffffff);
  SDL_UpdateTexture(plain, nullptr, white.data(), 8 * 4);
  auto frame = [&](DrawList& list, SDL_Color floor) {
    list.begin(w, h, true);
    list.fill({0, 0, w, h}, {255, 0, 0, 255});
    // The strip is 28 pixels wide, while one of the 8 texels stretched over 540 pixels is 67.5
    // wide. Half a texel is 33.75, so a copy cut to this strip falls into the narrow case.
    list.fill({0, 59, 28, 69}, floor);  // a narrow edge of the floor that changes, reaching under the band
    SDL_Color band{0, 0, 255, 255};
    const SDL_Vertex v[4] = {{{0, 0}, band, {0, 0}}, {{w, 0}, band, {1, 0}}, {{w, 114}, band, {1, 1}}, {{0, 114}, band, {0, 1}}};
    list.quad(plain, v, 0, {true});
    list.hide_covered();
  };
  DrawList before, after;
  frame(before, {255, 0, 0, 255});
  // The earlier frame is played whole and the later one just inside the dirty rectangles, so
  // whatever is not mended keeps its old pixels.
  before.play(renderer, {0, 0, w, h});
  frame(after, {255, 255, 0, 255});
  DirtyRects dirty;
  for (const SDL_Rect& r : dirty.between(before, after)) after.play(renderer, r);
  SDL_RenderFlush(renderer);
  for (int x : {0, 10, 27})
    for (int y : {60, 100, 113}) {
      Uint8 r, g, b, a;
      SDL_GetRGBA(static_cast<Uint32*>(surface->pixels)[y * (surface->pitch / 4) + x], surface->format, &r, &g, &b, &a);
      // Both floor colours have no blue, so 255 can come only from the band. The points lie inside
      // the changed strip, up to its last column, 27, and the band's last row, 113.
      EXPECT_EQ(b, 255) << "the band is missing at " << x << "," << y;
    }
  // The texture belongs to the renderer and the renderer draws into the surface, so they are
  // released in that order.
  SDL_DestroyTexture(plain);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}

// Painted straight into a surface, a large piece that later opaque rectangles paint over whole
// between them is left out, and only then: each layout names how many pieces are painted and
// what some pixels show.
TEST(DrawListPaint, APieceIsLeftOutOnlyWhereLaterOpaqueRectanglesPaintOverAllOfIt) {
  constexpr int w = 200, h = 200;
  const SDL_Color red{255, 0, 0, 255}, blue{0, 0, 255, 255}, green{0, 255, 0, 255};
  struct Probe {
    int x, y;
    SDL_Color colour;
  };
  struct Layout {
    const char* name;
    // A plain function pointer takes only lambdas without captures. The constants w and h can be
    // used in them regardless, but red, blue and green would need capturing, so the recorders
    // spell their colours out.
    void (*record)(DrawList&, SDL_Texture* unreadable);
    SDL_Rect area;
    size_t painted;
    std::vector<Probe> probes;
  };
  const std::vector<Layout> layouts = {
      {"two halves meeting edge to edge",
       [](DrawList& l, SDL_Texture*) {
         l.fill({0, 0, w, h}, {255, 0, 0, 255});
         l.fill({0, 0, 100, h}, {0, 0, 255, 255});
         l.fill({100, 0, 100, h}, {0, 255, 0, 255});
       },
       {0, 0, w, h}, 2, {{99, 50, blue}, {100, 50, green}}},
      {"the same mended in a strip across the seam",
       [](DrawList& l, SDL_Texture*) {
         // The repaired area spans columns 60 to 139, so neither half covers it alone. The floor
         // may be left out only if the two are taken together.
         l.fill({0, 0, w, h}, {255, 0, 0, 255});
         l.fill({0, 0, 100, h}, {0, 0, 255, 255});
         l.fill({100, 0, 100, h}, {0, 255, 0, 255});
       },
       {60, 0, 80, h}, 2, {{99, 150, blue}, {100, 150, green}}},
      {"a gap of one pixel between the halves",
       [](DrawList& l, SDL_Texture*) {
         l.fill({0, 0, w, h}, {255, 0, 0, 255});
         l.fill({0, 0, 100, h}, {0, 0, 255, 255});
         // Column 100 belongs to neither half, so the floor has to be painted for its sake and the
         // count is 3.
         l.fill({101, 0, 99, h}, {0, 255, 0, 255});
       },
       {0, 0, w, h}, 3, {{100, 0, red}, {100, 199, red}, {101, 50, green}}},
      {"one half see-through",
       [](DrawList& l, SDL_Texture*) {
         l.fill({0, 0, w, h}, {255, 0, 0, 255});
         // Alpha 128 lets the floor through: red 255 * 127 / 255 = 127 and blue 255 * 128 / 255 =
         // 128, the mixed colour probed at (50, 50).
         l.fill({0, 0, 100, h}, {0, 0, 255, 128});
         l.fill({100, 0, 100, h}, {0, 255, 0, 255});
       },
       {0, 0, w, h}, 3, {{50, 50, {127, 0, 128, 255}}, {150, 50, green}}},
      {"the halves beneath the floor",
       [](DrawList& l, SDL_Texture*) {
         l.fill({0, 0, 100, h}, {0, 0, 255, 255});
         l.fill({100, 0, 100, h}, {0, 255, 0, 255});
         // Being recorded last, the floor paints over both halves, so it is the one piece painted.
         l.fill({0, 0, w, h}, {255, 0, 0, 255});
       },
       {0, 0, w, h}, 1, {{50, 50, red}, {150, 50, red}}},
      {"one half cut short by a clip",
       [](DrawList& l, SDL_Texture*) {
         l.fill({0, 0, w, h}, {255, 0, 0, 255});
         l.fill({0, 0, 100, h}, {0, 0, 255, 255});
         // The clip ends after row 149, so the right half covers just its upper part and the floor
         // shows from row 150 on.
         const SDL_Rect top{0, 0, w, 150};
         l.clip(&top);
         l.fill({100, 0, 100, h}, {0, 255, 0, 255});
         l.clip(nullptr);
       },
       {0, 0, w, h}, 3, {{150, 149, green}, {150, 150, red}, {50, 199, blue}}},
      {"a grid of overlapping tiles",
       [](DrawList& l, SDL_Texture*) {
         l.fill({0, 0, w, h}, {255, 0, 0, 255});
         // Tiles span 0 to 80, 60 to 140 and 120 to 200 in both directions, so together they cover
         // the floor without one doing so alone. Pixel (70, 130) lies in rows 1 and 2 of the grid;
         // the later row wins, with green 80 * 2 = 160.
         for (int y = 0; y < 3; ++y)
           for (int x = 0; x < 3; ++x) l.fill({x * 60, y * 60, 80, 80}, {0, static_cast<Uint8>(80 * y), 255, 255});
       },
       {0, 0, w, h}, 9, {{0, 0, {0, 0, 255, 255}}, {199, 199, {0, 160, 255, 255}}, {70, 130, {0, 160, 255, 255}}}},
      {"one half a picture the painter cannot read",
       [](DrawList& l, SDL_Texture* unreadable) {
         l.fill({0, 0, w, h}, {255, 0, 0, 255});
         const SDL_Color white{255, 255, 255, 255};
         const SDL_Vertex v[4] = {{{0, 0}, white, {0, 0}}, {{100, 0}, white, {1, 0}}, {{100, h}, white, {1, 1}}, {{0, h}, white, {0, 1}}};
         // The quad is neither painted nor counted, and the floor shows in its place. It must
         // therefore not count as cover, or the left half would be left unpainted.
         l.quad(unreadable, v, 0, {true});
         l.fill({100, 0, 100, h}, {0, 255, 0, 255});
       },
       {0, 0, w, h}, 2, {{50, 50, red}, {150, 50, green}}},
      {"a picture the painter cannot read over all of it",
       [](DrawList& l, SDL_Texture* unreadable) {
         l.fill({0, 0, w, h}, {255, 0, 0, 255});
         const SDL_Color white{255, 255, 255, 255};
         const SDL_Vertex v[4] = {{{0, 0}, white, {0, 0}}, {{w, 0}, white, {1, 0}}, {{w, h}, white, {1, 1}}, {{0, h}, white, {0, 1}}};
         l.quad(unreadable, v, 0, {true});
       },
       {0, 0, w, h}, 1, {{50, 50, red}, {150, 150, red}}},
  };
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  SDL_Texture* unreadable = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STATIC, 4, 4);
  for (const Layout& layout : layouts) {
    // The layouts share one surface. Clearing it keeps pixels of the previous layout from
    // satisfying the probes of this one.
    SDL_FillRect(surface, nullptr, 0);
    DrawList list;
    list.begin(w, h, true);
    layout.record(list, unreadable);
    list.end_world();
    EXPECT_EQ(list.paint(surface, {0, 0}, layout.area), layout.painted) << layout.name;
    for (const Probe& p : layout.probes) {
      Uint8 r, g, b;
      SDL_GetRGB(static_cast<Uint32*>(surface->pixels)[p.y * (surface->pitch / 4) + p.x], surface->format, &r, &g, &b);
      // Channels are compared as ints so that a failure prints numbers rather than characters. The
      // extra parentheses keep the commas in the braces from splitting the macro's arguments.
      EXPECT_EQ((std::vector<int>{r, g, b}), (std::vector<int>{p.colour.r, p.colour.g, p.colour.b}))
          << layout.name << " at " << p.x << "," << p.y;
    }
  }
  SDL_DestroyTexture(unreadable);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}

}  // namespace
}  // namespace pv
