// Triangles written straight into a surface: each covered pixel once, the same through any
// clip, and looking as SDL's own software drawing does.
#include "platform/render/SoftwarePainter.h"

#include "platform/render/LookTextures.h"

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include <gtest/gtest.h>

namespace pv {
namespace {

// The clip rectangles of the second test tile a square of this side exactly, and the shapes drawn
// stay inside it, so a new size needs new numbers there too.
constexpr int kSize = 64;

// Owns its SDL surface and frees it at the end of its scope, so it is handed on by reference.
struct Surface {
  Surface() : s(SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_RGBA32)) {
    // Opaque black everywhere, so a pixel nothing was drawn on can be told by its colour.
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 0, 255));
  }
  ~Surface() { SDL_FreeSurface(s); }
  // The pitch is in bytes and a pixel takes 4: with a pitch of 256, (3, 2) is read at 2 * 256 / 4
  // + 3 = 131.
  Uint32 at(int x, int y) const { return static_cast<const Uint32*>(s->pixels)[y * s->pitch / 4 + x]; }
  SDL_Surface* s;
};

SDL_Vertex vertex(float x, float y, SDL_Color c, float u = 0, float v = 0) { return {{x, y}, c, {u, v}}; }

// A square of two triangles sharing the diagonal from (4, 4) to (60, 60), which runs through
// pixel centres.
void quad(SoftwarePainter& p, SDL_Color c, bool blend) {
  // The texture coordinates go from 0 to 1 along both sides, so a texture in use is stretched once
  // over the whole square.
  SDL_Vertex a = vertex(4, 4, c, 0, 0), b = vertex(60, 4, c, 1, 0), d = vertex(60, 60, c, 1, 1), e = vertex(4, 60, c, 0, 1);
  p.triangle(a, b, d, blend);
  p.triangle(a, d, e, blend);
}

TEST(SoftwarePainter, TwoTrianglesOfAQuadCoverEachPixelOnceWithNoGapOnTheirEdge) {
  Surface target;
  SoftwarePainter painter(target.s, {0, 0, kSize, kSize}, {0, 0});
  quad(painter, {255, 255, 255, 128}, true);  // half over black: a pixel blended twice would be brighter
  // One blend leaves about 128 in each channel and a second would leave about 192. The sample lies
  // below the diagonal, inside the second triangle, and stands for the whole square.
  const Uint32 inside = target.at(10, 40), black = SDL_MapRGBA(target.s->format, 0, 0, 0, 255);
  EXPECT_NE(inside, black);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      // Half open: pixel centres 4.5 to 59.5 lie inside, which makes 56 by 56 pixels, and column
      // 60 stays black.
      bool in = x >= 4 && x < 60 && y >= 4 && y < 60;
      ASSERT_EQ(target.at(x, y), in ? inside : black) << x << "," << y;
    }
}

TEST(SoftwarePainter, APicturePaintedThroughClipsEqualsOnePaintedWhole) {
  SDL_Surface* look = SDL_CreateRGBSurfaceWithFormat(0, 7, 5, 32, SDL_PIXELFORMAT_RGBA32);
  // Red grows by column, green by row and alpha by index, so a texel fetched from the wrong place
  // changes the result. The last one, i = 34, is (180, 200, 90, 236).
  for (int i = 0; i < 35; ++i) static_cast<Uint32*>(look->pixels)[i] = SDL_MapRGBA(look->format, 30 * (i % 7), 50 * (i / 7), 90, 100 + 4 * i);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(look);  // only to own a streaming texture
  SDL_Texture* texture = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, 7, 5);
  ASSERT_EQ(SDL_UpdateTexture(texture, nullptr, look->pixels, look->pitch), 0);
  auto paint = [&](Surface& target, const SDL_Rect& clip) {
    // Each clip gets a painter of its own, gone when the lambda returns and so before the texture
    // is destroyed.
    SoftwarePainter painter(target.s, clip, {0, 0});
    painter.use(nullptr);
    painter.triangle(vertex(2, 3, {200, 40, 40, 255}), vertex(61, 20, {40, 200, 40, 160}), vertex(20, 62, {40, 40, 200, 255}), true);
    ASSERT_TRUE(painter.use(texture));
    // Lies partly over the shaded triangle and blends with it, so the order of the two matters as
    // well as their own pixels.
    painter.triangle(vertex(5, 60, {255, 255, 255, 255}, 0, 1), vertex(33, 1, {255, 220, 180, 255}, 0.5f, 0),
                     vertex(63, 45, {255, 255, 255, 255}, 1, 1), true);
  };
  Surface whole;
  paint(whole, {0, 0, kSize, kSize});
  Surface pieced;
  // The four clips tile the 64 by 64 square: a strip 17 wide, then the rest cut at row 29 and,
  // below that, at column 47. An overlap would blend pixels twice and a gap would leave them
  // black.
  for (SDL_Rect clip : {SDL_Rect{0, 0, 17, 64}, SDL_Rect{17, 0, 47, 29}, SDL_Rect{17, 29, 30, 35}, SDL_Rect{47, 29, 17, 35}})
    paint(pieced, clip);
  // Compared to the last bit: colours and texture coordinates must not depend on where a clip
  // starts.
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) ASSERT_EQ(pieced.at(x, y), whole.at(x, y)) << x << "," << y;
  SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(look);
}

// A window's opaque textures carry no alpha (24 bits of colour in 32): they are painted too.
TEST(SoftwarePainter, TexturesInEveryFormatMadeForAWindowArePainted) {
  for (Uint32 window : {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_BGR888, SDL_PIXELFORMAT_RGBA32})
    for (bool opaque : {true, false}) {
      Uint32 format = texture_format(window, opaque);
      SCOPED_TRACE(std::string(SDL_GetPixelFormatName(window)) + " window, texture " + SDL_GetPixelFormatName(format));
      SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, window);
      SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));
      SDL_Surface* look = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, format);
      SDL_FillRect(look, nullptr, SDL_MapRGBA(look->format, 250, 120, 10, 255));
      SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(target);
      SDL_Texture* texture = texture_from(sdl, look);
      ASSERT_NE(texture, nullptr);
      {
        SoftwarePainter painter(target, {0, 0, kSize, kSize}, {0, 0});
        ASSERT_TRUE(painter.use(texture));
        quad(painter, {255, 255, 255, 255}, !opaque);
      }
      Uint8 r, g, b;
      SDL_GetRGB(static_cast<const Uint32*>(target->pixels)[30 * target->pitch / 4 + 30], target->format, &r, &g, &b);
      EXPECT_EQ(r, 250);
      EXPECT_EQ(g, 120);
      EXPECT_EQ(b, 10);
      SDL_DestroyTexture(texture);
      SDL_DestroyRenderer(sdl);
      SDL_FreeSurface(look);
      SDL_FreeSurface(target);
    }
}

TEST(SoftwarePainter, EachKindOfPieceLooksAsSdlDrawsIt) {
  SDL_Surface* look = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
  // The upper four rows are opaque and the lower four have alpha 90, so one texture tries both.
  for (int i = 0; i < 64; ++i) static_cast<Uint32*>(look->pixels)[i] = SDL_MapRGBA(look->format, 32 * (i % 8), 32 * (i / 8), 200, i < 32 ? 255 : 90);
  struct Case {
    const char* what;
    bool textured, blend;
    SDL_Color corner[3];
  };
  const Case cases[] = {
      {"one colour", false, false, {{200, 120, 40, 255}, {200, 120, 40, 255}, {200, 120, 40, 255}}},
      {"one colour, see-through", false, true, {{200, 120, 40, 120}, {200, 120, 40, 120}, {200, 120, 40, 120}}},
      {"shaded between corners", false, true, {{255, 0, 0, 255}, {0, 255, 0, 200}, {0, 0, 255, 255}}},
      {"a tinted texture", true, true, {{255, 200, 120, 255}, {255, 200, 120, 255}, {255, 200, 120, 255}}},
      {"a texture as it is", true, true, {{255, 255, 255, 255}, {255, 255, 255, 255}, {255, 255, 255, 255}}},
  };
  for (const Case& c : cases) {
    Surface ours, theirs;
    SCOPED_TRACE(c.what);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(theirs.s);
    SDL_Texture* texture = nullptr;
    if (c.textured) {
      texture = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, 8, 8);
      SDL_UpdateTexture(texture, nullptr, look->pixels, look->pitch);
      // SDL_RenderCopy blends by the texture's own mode, while geometry without a texture goes by
      // the renderer's draw mode set below.
      SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    SDL_SetRenderDrawBlendMode(sdl, c.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    const SDL_Vertex v[3] = {vertex(3, 3, c.corner[0], 0, 0), vertex(60, 10, c.corner[1], 1, 0), vertex(12, 61, c.corner[2], 0, 1)};
    auto painter = std::make_unique<SoftwarePainter>(ours.s, SDL_Rect{0, 0, kSize, kSize}, SDL_Point{0, 0});
    ASSERT_TRUE(painter->use(texture));
    if (texture) {
      // Textures are compared as SDL copies a picture: stretched evenly over its rectangle.
      const SDL_Color k = c.corner[0];
      // The tint is one colour for the whole texture, so textured cases take corner[0] alone and
      // give all corners the same.
      SDL_SetTextureColorMod(texture, k.r, k.g, k.b);
      const SDL_Rect to{4, 4, 56, 56};
      SDL_RenderCopy(sdl, texture, nullptr, &to);
      quad(*painter, k, true);
    } else {
      SDL_RenderGeometry(sdl, texture, v, 3, nullptr, 0);
      painter->triangle(v[0], v[1], v[2], c.blend);
    }
    painter.reset();  // lets go of the texture
    // SDL queues its drawing; without the flush the surface could be read before anything reached
    // it.
    SDL_RenderFlush(sdl);
    // Alike inside; along the edges the two may round a pixel to either side.
    long far = 0, covered = 0;
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x) {
        Uint8 a[4], b[4];
        SDL_GetRGBA(ours.at(x, y), ours.s->format, &a[0], &a[1], &a[2], &a[3]);
        SDL_GetRGBA(theirs.at(x, y), theirs.s->format, &b[0], &b[1], &b[2], &b[3]);
        int most = 0;
        // Only red, green and blue are compared; alpha is unpacked but left out.
        for (int k = 0; k < 3; ++k) most = std::max(most, std::abs(a[k] - b[k]));
        covered += a[0] + a[1] + a[2] > 0;
        far += most > 40;
      }
    // The triangle covers about 1620 pixels and the square 3136, so a picture hardly drawn fails
    // here.
    EXPECT_GT(covered, 1000) << c.what;
    // With 1600 pixels covered, up to 79 may be more than 40 off in some channel.
    EXPECT_LT(far, covered / 20) << c.what;
    if (texture) SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(sdl);
  }
  SDL_FreeSurface(look);
}

// Paints one triangle of the case over a background of many colours into a target of
// `layout`, its texture (when it has one) made as the window makes them: in the target's own
// layout, with alpha unless `opaque`; `side` texels a side, all alike when `plain`.
struct PaintCase {
  const char* what;
  bool textured, blend;
  SDL_Color corner[3];
  bool opaque = false, plain = false;
  int side = 8;
  // An upright rectangle of two triangles instead (the texture's rows lie along its spans),
  // its texture from u0 to u1 across; a slanted triangle takes u and v from u0 to u1.
  bool upright = false;
  float u0 = 0, u1 = 1;
  // Texels alike in runs along a row (a stretched picture paints each run as one colour):
  // clear, solid and see-through runs of several lengths.
  bool runs = false;
};

SDL_Surface* painted(const PaintCase& c, Uint32 layout) {
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, layout);
  for (int i = 0; i < kSize * kSize; ++i)  // a background of many colours to blend over
    static_cast<Uint32*>(target->pixels)[i] = SDL_MapRGBA(target->format, i % 251, i * 7 % 253, i * 13 % 255, 255);
  SDL_Surface* look = SDL_CreateRGBSurfaceWithFormat(0, c.side, c.side, 32, texture_format(layout, c.opaque));
  for (int i = 0; i < c.side * c.side; ++i) {
    // Runs of two or three texels, shifted on each row; pairs of runs differ only in alpha.
    const int run = i % c.side * 3 / 7 + i / c.side, pair = run / 2;
    const Uint8 alphas[] = {0, 255, 1, 254, 128, 60, 255, 0};
    static_cast<Uint32*>(look->pixels)[i] =
        c.plain  ? SDL_MapRGBA(look->format, 250, 240, 230, 200)
        : c.runs ? SDL_MapRGBA(look->format, 40 * (pair % 6), 255 - 30 * (pair % 5), 90, alphas[run % 8])
                 : SDL_MapRGBA(look->format, 32 * (i % 8), 32 * (i / c.side % 8), 200 - i % 7, i % 5 == 0 ? 0 : i % 5 == 1 ? 255 : 4 * (i % 64));
  }
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(target);
  SDL_Texture* texture = c.textured ? texture_from(sdl, look) : nullptr;
  {
    SoftwarePainter painter(target, {0, 0, kSize, kSize}, {0, 0});
    EXPECT_TRUE(painter.use(texture));
    if (c.upright) {
      const SDL_Vertex a = vertex(5, 7, c.corner[0], c.u0, 0), b = vertex(59, 7, c.corner[0], c.u1, 0);
      const SDL_Vertex d = vertex(59, 58, c.corner[0], c.u1, 1), e = vertex(5, 58, c.corner[0], c.u0, 1);
      painter.triangle(a, b, d, c.blend);
      painter.triangle(a, d, e, c.blend);
    } else {
      const SDL_Vertex v[3] = {vertex(3, 3, c.corner[0], c.u0, c.u0), vertex(60, 10, c.corner[1], c.u1, c.u0),
                               vertex(12, 61, c.corner[2], c.u0, c.u1)};
      painter.triangle(v[0], v[1], v[2], c.blend);
    }
  }
  if (texture) SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(look);
  return target;
}

long pixels_apart(SDL_Surface* a, SDL_Surface* b) {
  long differ = 0;
  for (int i = 0; i < kSize * kSize; ++i) {
    Uint8 p[4], q[4];
    SDL_GetRGBA(static_cast<const Uint32*>(a->pixels)[i], a->format, &p[0], &p[1], &p[2], &p[3]);
    SDL_GetRGBA(static_cast<const Uint32*>(b->pixels)[i], b->format, &q[0], &q[1], &q[2], &q[3]);
    differ += p[0] != q[0] || p[1] != q[1] || p[2] != q[2] || p[3] != q[3];
  }
  return differ;
}

const SDL_Color kWhite{255, 255, 255, 255};
const SDL_Color kTint{255, 200, 120, 255};
const SDL_Color kSeeThroughTint{255, 200, 120, 170};

TEST(SoftwarePainter, EveryKindOfPieceComesOutTheSameInTheWindowsLayoutAsInAnyOther) {
  // The window's layout (red, green, blue at 16, 8, 0) has loops of its own that work on all
  // four channels at once; each pixel must be what another layout gets, to the last bit,
  // with and without alpha in the target.
  const PaintCase cases[] = {
      {"one colour", false, false, {{200, 120, 40, 255}, {200, 120, 40, 255}, {200, 120, 40, 255}}},
      {"one colour, see-through", false, true, {{200, 120, 40, 120}, {200, 120, 40, 120}, {200, 120, 40, 120}}},
      {"one colour, nearly clear", false, true, {{9, 250, 130, 1}, {9, 250, 130, 1}, {9, 250, 130, 1}}},
      {"shaded, see-through", false, true, {{255, 0, 0, 255}, {0, 255, 0, 90}, {0, 0, 255, 255}}},
      {"a tinted see-through texture", true, true, {kSeeThroughTint, kSeeThroughTint, kSeeThroughTint}},
      {"a tinted texture", true, true, {kTint, kTint, kTint}},
      {"a tinted opaque texture, not blended", true, false, {kTint, kTint, kTint}, true},
      {"a shaded texture", true, true, {{255, 60, 120, 255}, {30, 200, 120, 200}, kWhite}},
      {"a texture as it is", true, true, {kWhite, kWhite, kWhite}},
      {"a texture as it is, not blended", true, false, {kWhite, kWhite, kWhite}},
      {"an opaque texture as it is, not blended", true, false, {kWhite, kWhite, kWhite}, true},
      {"a plain texture, tinted see-through", true, true, {kSeeThroughTint, kSeeThroughTint, kSeeThroughTint}, false, true},
      {"a plain opaque texture, tinted", true, false, {kTint, kTint, kTint}, true, true},
      // Slanted across the texture (u and v change along each span), held at its edges on
      // some spans only.
      {"a tinted texture, past its edges", true, true, {kTint, kTint, kTint}, false, false, 8, false, -0.3f, 1.4f},
      {"a tinted texture, past its near edges", true, true, {kTint, kTint, kTint}, false, false, 8, false, -0.3f, 1},
      {"a tinted texture, past its far edges", true, true, {kTint, kTint, kTint}, false, false, 8, false, 0, 1.4f},
      {"a tinted opaque texture, past its edges", true, false, {kTint, kTint, kTint}, true, false, 8, false, -0.3f, 1.4f},
      // Upright pictures, stretched (each texel over several pixels), squeezed, mirrored and
      // reaching past the texture's edges.
      {"an upright opaque picture, stretched", true, false, {kWhite}, true, false, 8, true},
      {"an upright opaque picture, tinted", true, false, {kTint}, true, false, 8, true},
      {"an upright picture, blended", true, true, {kWhite}, false, false, 8, true},
      {"an upright picture, tinted see-through", true, true, {kSeeThroughTint}, false, false, 8, true},
      {"an upright opaque picture, squeezed", true, false, {kWhite}, true, false, 128, true},
      {"an upright opaque picture, mirrored", true, false, {kWhite}, true, false, 8, true, 1, 0},
      {"an upright opaque picture, past its edges", true, false, {kWhite}, true, false, 8, true, -0.1f, 1.2f},
      {"an upright picture, blended past its edges", true, true, {kWhite}, false, false, 8, true, -0.1f, 1.2f},
      // Stretched pictures whose texels are alike in runs: the runs are painted as one colour.
      {"runs of texels, opaque", true, false, {kWhite}, true, false, 8, true, 0, 1, true},
      {"runs of texels, opaque, tinted", true, false, {kTint}, true, false, 12, true, 0, 1, true},
      {"runs of texels, stretched exactly twice", true, false, {kTint}, true, false, 27, true, 0, 1, true},
      // A quarter texel to the left: every other pixel's centre falls on a texel's first edge.
      {"runs of texels, pixel centres on texel edges", true, true, {kWhite}, false, false, 27, true, -0.25f / 27, 1 - 0.25f / 27, true},
      {"runs of texels, stretched a little over twice", true, true, {kWhite}, false, false, 26, true, 0, 1, true},
      {"runs of texels, blended", true, true, {kWhite}, false, false, 8, true, 0, 1, true},
      {"runs of texels, tinted see-through", true, true, {kSeeThroughTint}, false, false, 12, true, 0, 1, true},
      {"runs of texels, past both edges", true, true, {kTint}, false, false, 8, true, -0.3f, 1.4f, true},
      {"runs of texels, opaque, past both edges", true, false, {kWhite}, true, false, 8, true, -0.3f, 1.4f, true},
      {"runs of texels, within the picture", true, true, {kWhite}, false, false, 16, true, 0.2f, 0.7f, true},
      {"runs of texels, mirrored", true, true, {kWhite}, false, false, 8, true, 1, 0, true},
      {"runs of texels, squeezed", true, true, {kWhite}, false, false, 128, true, 0, 1, true},
  };
  const std::pair<Uint32, Uint32> layouts[] = {{SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_ABGR8888},
                                               {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_BGR888}};
  for (const auto& [usual, other] : layouts)
    for (const PaintCase& c : cases) {
      SCOPED_TRACE(std::string(c.what) + " into " + SDL_GetPixelFormatName(usual));
      SDL_Surface* ours = painted(c, usual);
      SDL_Surface* theirs = painted(c, other);
      EXPECT_EQ(pixels_apart(ours, theirs), 0);
      SDL_FreeSurface(ours);
      SDL_FreeSurface(theirs);
    }
}

TEST(SoftwarePainter, APlainTextureIsPaintedAsTheTextureItself) {
  // A small texture whose texels are all alike is painted as its tinted colour; a large one
  // is sampled texel by texel. Both must give the same pixels.
  for (Uint32 layout : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ABGR8888})
    for (bool opaque : {false, true})
      for (SDL_Color tint : {kWhite, kTint, kSeeThroughTint, SDL_Color{90, 10, 0, 0}}) {
        SCOPED_TRACE(std::string(SDL_GetPixelFormatName(layout)) + (opaque ? " opaque" : " see-through") + " alpha " +
                     std::to_string(tint.a));
        PaintCase small{"small", true, !opaque || tint.a < 255, {tint, tint, tint}, opaque, true, 8};
        PaintCase large = small;
        large.side = 32;
        SDL_Surface* a = painted(small, layout);
        SDL_Surface* b = painted(large, layout);
        EXPECT_EQ(pixels_apart(a, b), 0);
        SDL_FreeSurface(a);
        SDL_FreeSurface(b);
      }
}

}  // namespace
}  // namespace pv
