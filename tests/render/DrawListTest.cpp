// What reaches SDL from a recorded frame: only geometry it can draw, however far off or broken the
// scene's coordinates are.
#include "platform/render/DrawList.h"

#include <cmath>

#include <gtest/gtest.h>

namespace pv {
namespace {

class DrawListTest : public ::testing::Test {
protected:
  DrawListTest() {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
  }
  ~DrawListTest() override {
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }
  Uint8 red_at(int x, int y) {
    SDL_RenderFlush(renderer_);
    Uint8 r, g, b, a;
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
  EXPECT_EQ(red_at(40, 20), 255);  // above the diagonal: inside
  EXPECT_EQ(red_at(20, 40), 0);    // below it: outside
}

TEST_F(DrawListTest, GeometryOutsideTheTargetOrNotFiniteIsDropped) {
  DrawList batch;
  batch.begin(64, 64, true);
  triangle(batch, {1e6f, 1e6f}, {1e6f + 10, 1e6f}, {1e6f, 1e6f + 10});
  triangle(batch, {0, 0}, {NAN, 64}, {64, 0});
  triangle(batch, {0, 0}, {INFINITY, 64}, {64, 0});
  batch.play(renderer_, {0, 0, 64, 64});
  for (int y = 0; y < 64; y += 9)
    for (int x = 0; x < 64; x += 9) EXPECT_EQ(red_at(x, y), 0) << x << "," << y;
}

}  // namespace
}  // namespace pv
