/*
 * Records a frame as polygons in shared vertex, piece and clip buffers, then draws chosen areas of
 * it through SDL or straight into a surface. begin() comes first, since it sets the band and
 * screen that fan() measures against; fan() filters, clips, snaps and hashes, and fill() goes
 * through it. Pieces refer to vertices and clips by index, so the buffers may grow while
 * recording. After recording, hide_covered() can mark pieces that play() and paint() then skip.
 * play() gathers batches for send(), while paint() asks under_covers() about large pieces.
 */
#include "platform/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/engine/Log.h"
#include "platform/render/RectMath.h"
#include "platform/render/SoftwarePainter.h"
#include "platform/render/WholeNumber.h"

namespace pv {

namespace {

// Folds v into the running hash h. The order of calls matters, so the same values fed in another
// order generally give another hash.
uint64_t mix(uint64_t h, uint64_t v) {
  h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
  return h * 0xBF58476D1CE4E5B9ull;
}

// The float's exact bit pattern, widened to 64 bits so that a caller can shift it up by 32 and
// pack two in one word. 0.0 and -0.0 therefore hash differently.
uint64_t bits(float f) {
  uint32_t b;
  std::memcpy(&b, &f, sizeof b);
  return b;
}

SDL_Vertex between(const SDL_Vertex& a, const SDL_Vertex& b, float t) {
  auto mix = [t](float x, float y) { return x + (y - x) * t; };
  // The Uint8 operands are promoted to int before subtracting, so a channel that falls from a to b
  // gives a negative step instead of wrapping.
  auto mix8 = [t](Uint8 x, Uint8 y) { return static_cast<Uint8>(whole_number(x + (y - x) * t)); };
  return {{mix(a.position.x, b.position.x), mix(a.position.y, b.position.y)},
          {mix8(a.color.r, b.color.r), mix8(a.color.g, b.color.g), mix8(a.color.b, b.color.b), mix8(a.color.a, b.color.a)},
          {mix(a.tex_coord.x, b.tex_coord.x), mix(a.tex_coord.y, b.tex_coord.y)}};
}

}  // namespace

void DrawList::begin(int width, int height, bool snap) {
  width_ = width;
  height_ = height;
  // A target 800 wide gets a band from -64, 928 wide, so it ends at 864.
  band_ = {-guard, -guard, static_cast<float>(width) + 2 * guard, static_cast<float>(height) + 2 * guard};
  snap_ = snap;
  clip_ = -1;
  vertices_.clear();
  pieces_.clear();
  clips_.clear();
  world_ = {};
}

void DrawList::end_world() {
  // Dropping the clip here matches keep_world(), so what follows the world starts unclipped
  // whether the world was recorded or taken over.
  clip_ = -1;
  world_ = {vertices_.size(), pieces_.size(), clips_.size()};
}

// The world is the front stretch of each buffer, so the copied pieces' vertex and clip indices
// stay right without adjusting. `last` must be another list, as assign() cannot read from the
// vector it fills. The counts are taken over too, so the next frame can keep the world from this
// one.
void DrawList::keep_world(const DrawList& last) {
  const World& w = last.world_;
  vertices_.assign(last.vertices_.begin(), last.vertices_.begin() + static_cast<long>(w.vertices));
  pieces_.assign(last.pieces_.begin(), last.pieces_.begin() + static_cast<long>(w.pieces));
  clips_.assign(last.clips_.begin(), last.clips_.begin() + static_cast<long>(w.clips));
  clip_ = -1;
  world_ = w;
}

namespace {

bool inside(const SDL_Rect& r, const SDL_Rect& outer) {
  return r.x >= outer.x && r.y >= outer.y && r.x + r.w <= outer.x + outer.w && r.y + r.h <= outer.y + outer.h;
}

}  // namespace

void DrawList::hide_covered() {
  constexpr size_t kCovers = 8;  // the largest covers seen so far; more would cost more than they save
  covers_.clear();
  // Runs from the last piece to the first, so covers_ holds only rectangles painted after the
  // piece being tested.
  for (size_t i = pieces_.size(); i-- > 0;) {
    Piece& p = pieces_[i];
    // Pieces taken over by keep_world() still carry the flag from the earlier frame, whose later
    // covers may be gone.
    p.hidden = false;
    for (const SDL_Rect& c : covers_)
      if (inside(p.bounds, c)) {
        p.hidden = true;
        break;
      }
    // A hidden piece's own cover lies within its bounds, hence within a cover already held, and
    // would add nothing.
    if (p.hidden || p.cover.w <= 0) continue;
    if (covers_.size() < kCovers) {
      covers_.push_back(p.cover);
      continue;
    }
    auto area = [](const SDL_Rect& r) { return static_cast<long>(r.w) * r.h; };
    auto smallest = std::min_element(covers_.begin(), covers_.end(),
                                      [&](const SDL_Rect& a, const SDL_Rect& b) { return area(a) < area(b); });
    // Forgetting a smaller cover costs only some needless drawing; it can never hide a piece that
    // shows.
    if (area(*smallest) < area(p.cover)) *smallest = p.cover;
  }
}

void DrawList::clip(const SDL_Rect* rect) {
  if (!rect) {
    clip_ = -1;
    return;
  }
  // The rectangle is copied, and each call adds an entry, so pieces recorded earlier keep the clip
  // they were given.
  clips_.push_back(*rect);
  clip_ = static_cast<int>(clips_.size()) - 1;
}

void DrawList::clip_to_band(const SDL_Vertex* v, int count) {
  clipped_.assign(v, v + count);
  // One pass per edge of the band: keep what lies inside, cut each edge that crosses it.
  for (int edge = 0; edge < 4 && !clipped_.empty(); ++edge) {
    // Signed distance to the current edge: positive inside, zero on it, negative outside.
    auto inside_by = [&](const SDL_Vertex& p) {
      switch (edge) {
        case 0: return p.position.x - band_.x;
        case 1: return band_.x + band_.w - p.position.x;
        case 2: return p.position.y - band_.y;
        default: return band_.y + band_.h - p.position.y;
      }
    };
    scratch_.clear();
    for (size_t i = 0; i < clipped_.size(); ++i) {
      const SDL_Vertex& a = clipped_[i];
      const SDL_Vertex& b = clipped_[(i + 1) % clipped_.size()];
      float da = inside_by(a), db = inside_by(b);
      if (da >= 0) scratch_.push_back(a);
      // The distances lie on different sides of zero, so the divisor is never 0. With the left
      // edge at -64, a at -100 and b at 0, da is -36 and db is 64: t is 0.36 and the cut falls at
      // x = -64.
      if ((da >= 0) != (db >= 0)) scratch_.push_back(between(a, b, da / (da - db)));
    }
    clipped_.swap(scratch_);
  }
  if (clipped_.size() < 3) clipped_.clear();
}

void DrawList::fan(SDL_Texture* texture, const SDL_Vertex* v, int count, uint64_t tag, TextureTraits traits) {
  if (count < 3) return;
  float low_x = INFINITY, low_y = INFINITY, high_x = -INFINITY, high_y = -INFINITY;
  for (int i = 0; i < count; ++i) {
    const SDL_FPoint& p = v[i].position;
    // Checked before any comparison or cast: a NaN would slip through the range tests below, and
    // turning it into an int is undefined.
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
    low_x = std::min(low_x, p.x), high_x = std::max(high_x, p.x);
    low_y = std::min(low_y, p.y), high_y = std::max(high_y, p.y);
  }
  if (high_x < band_.x || low_x > band_.x + band_.w || high_y < band_.y || low_y > band_.y + band_.h) return;
  // Cutting also bounds the coordinates, so the conversions to int further down cannot overflow
  // however far the polygon reached.
  if (low_x < band_.x || high_x > band_.x + band_.w || low_y < band_.y || high_y > band_.y + band_.h) {
    clip_to_band(v, count);
    if (clipped_.empty()) return;
    v = clipped_.data();
    count = static_cast<int>(clipped_.size());
  }
  int first = static_cast<int>(vertices_.size());
  float minx = 1e30f, miny = 1e30f, maxx = -1e30f, maxy = -1e30f;
  uint64_t h = mix(reinterpret_cast<uintptr_t>(texture), tag);
  bool opaque = !texture || traits.opaque;
  for (int i = 0; i < count; ++i) {
    opaque &= v[i].color.a == 255;
    SDL_Vertex out = v[i];
    // Snapping comes before hashing, so a move that rounds to the same pixels leaves the hash as
    // it was and causes no redraw.
    if (snap_) out.position = {static_cast<float>(whole_number(out.position.x)), static_cast<float>(whole_number(out.position.y))};
    minx = std::min(minx, out.position.x), maxx = std::max(maxx, out.position.x);
    miny = std::min(miny, out.position.y), maxy = std::max(maxy, out.position.y);
    uint32_t colour;
    std::memcpy(&colour, &out.color, sizeof colour);
    h = mix(mix(mix(h, bits(out.position.x) << 32 | bits(out.position.y)), bits(out.tex_coord.x) << 32 | bits(out.tex_coord.y)), colour);
    vertices_.push_back(out);
  }
  // A pixel is touched when its centre is covered; one pixel of margin keeps rounding safe.
  SDL_Rect box{static_cast<int>(std::floor(minx)) - 1, static_cast<int>(std::floor(miny)) - 1, 0, 0};
  // Corners from x = 10 to 20 give box.x = 9 and box.w = 21 - 9 = 12, one pixel more on either
  // side.
  box.w = static_cast<int>(std::ceil(maxx)) + 1 - box.x;
  box.h = static_cast<int>(std::ceil(maxy)) + 1 - box.y;
  SDL_Rect screen{0, 0, width_, height_}, bounds;
  if (!rect_overlap(box, clip_ < 0 ? screen : clips_[clip_], bounds)) bounds = {0, 0, 0, 0};
  if (clip_ >= 0) {
    const SDL_Rect& c = clips_[clip_];
    // The clip is part of what is drawn, so the same polygon under another clip must hash
    // differently. Going through uint32_t keeps a negative y or h from spreading its sign over the
    // upper half.
    h = mix(mix(h, static_cast<uint64_t>(c.x) << 32 | static_cast<uint32_t>(c.y)), static_cast<uint64_t>(c.w) << 32 | static_cast<uint32_t>(c.h));
  }
  // Taken only after the loop, since push_back() may move the buffer.
  const SDL_Vertex* c = &vertices_[first];
  // Corner 3 may share its x or its y with corner 0, so both ways round the rectangle are
  // accepted. The comparison is exact.
  bool upright = count == 4 && ((c[0].position.x == c[3].position.x && c[1].position.x == c[2].position.x &&
                                 c[0].position.y == c[1].position.y && c[2].position.y == c[3].position.y) ||
                                (c[0].position.y == c[3].position.y && c[1].position.y == c[2].position.y &&
                                 c[0].position.x == c[1].position.x && c[2].position.x == c[3].position.x));
  // An opaque upright rectangle with whole-pixel corners paints exactly the pixels inside.
  SDL_Rect cover{0, 0, 0, 0};
  if (snap_ && opaque && upright) {
    // Unlike bounds, this has no margin: it may claim only pixels that are surely painted, while
    // bounds may claim too many.
    SDL_Rect inner{static_cast<int>(minx), static_cast<int>(miny), static_cast<int>(maxx - minx), static_cast<int>(maxy - miny)};
    if (!rect_overlap(inner, clip_ < 0 ? screen : clips_[clip_], cover)) cover = {0, 0, 0, 0};
  }
  pieces_.push_back({texture, opaque, texture && upright, clip_, first, count, bounds, h, cover, false});
}

void DrawList::fill(const SDL_Rect& r, SDL_Color c) {
  auto x0 = static_cast<float>(r.x), y0 = static_cast<float>(r.y);
  auto x1 = static_cast<float>(r.x + r.w), y1 = static_cast<float>(r.y + r.h);
  const SDL_Vertex v[4] = {{{x0, y0}, c, {0, 0}}, {{x1, y0}, c, {0, 0}}, {{x1, y1}, c, {0, 0}}, {{x0, y1}, c, {0, 0}}};
  fan(nullptr, v, 4);
}

void DrawList::send(SDL_Renderer* renderer, SDL_Texture* texture, bool opaque) {
  // Returning early lets play() call this at every change of state, even before the first piece or
  // after a skipped one.
  if (indices_.empty()) return;
  // Blending is most of the cost of SDL's software drawing; opaque pieces go without.
  SDL_BlendMode mode = opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
  if (texture) SDL_SetTextureBlendMode(texture, mode);
  else SDL_SetRenderDrawBlendMode(renderer, mode);
  // Only the call's own stretch of vertices: SDL looks at every vertex it is handed.
  SDL_RenderGeometry(renderer, texture, vertices_.data() + base_, end_ - base_, indices_.data(), static_cast<int>(indices_.size()));
  indices_.clear();
}

void DrawList::play(SDL_Renderer* renderer, const SDL_Rect& area) {
  SDL_Texture* texture = nullptr;
  bool opaque = false;
  // Matches no piece, as -1 already means unclipped, so the first piece drawn always sets the clip
  // rectangle.
  int clip = -2;
  indices_.clear();
  for (const Piece& p : pieces_) {
    if (p.hidden || !rects_meet(p.bounds, area)) continue;
    if (p.texture != texture || p.opaque != opaque || p.clip != clip) {
      send(renderer, texture, opaque);
      if (p.clip != clip) {
        SDL_Rect cut = area;
        // The batch has been sent and the remembered state still matches the renderer, so skipping
        // here leaves nothing half changed.
        if (p.clip >= 0 && !rect_overlap(clips_[p.clip], area, cut)) continue;
        SDL_RenderSetClipRect(renderer, &cut);
        clip = p.clip;
      }
      texture = p.texture;
      opaque = p.opaque;
    }
    // Vertices are stored in piece order, so the batch's first piece has the lowest index. Pieces
    // starting at 100 and 104 with four corners each give base_ 100, end_ 108 and indices 0 to 7;
    // vertices of a piece skipped between them are sent but not referred to.
    if (indices_.empty()) base_ = p.first;
    end_ = p.first + p.count;
    for (int i = 1; i + 1 < p.count; ++i) {
      indices_.push_back(p.first - base_);
      indices_.push_back(p.first - base_ + i);
      indices_.push_back(p.first - base_ + i + 1);
    }
  }
  send(renderer, texture, opaque);
  SDL_RenderSetClipRect(renderer, nullptr);
}

// Cuts each cover out of what remains of `reach`; nothing left means it is fully painted over. A
// false answer is always allowed and only costs painting. paint() must have filled area_covers_
// first.
bool DrawList::under_covers(const SDL_Rect& reach, size_t from) const {
  // Only large pieces are worth the look: a small one costs less to paint than to look over.
  constexpr long kWorthALook = 64 * 64;
  constexpr size_t kMostParts = 64;  // what is left uncovered, split finer than this, is painted
  if (static_cast<long>(reach.w) * reach.h < kWorthALook) return false;
  uncovered_.assign(1, reach);
  for (size_t i = from; i < area_covers_.size() && !uncovered_.empty(); ++i) {
    const SDL_Rect& c = area_covers_[i].second;
    parts_.clear();
    for (const SDL_Rect& r : uncovered_) {
      if (!rects_meet(r, c)) {
        parts_.push_back(r);
        continue;
      }
      // What of r lies above, below, left and right of c.
      const int top = std::max(r.y, c.y), bottom = std::min(r.y + r.h, c.y + c.h);
      // The parts never overlap. Cutting {20, 20, 30, 30} from {0, 0, 100, 100} leaves {0, 0, 100,
      // 20}, {0, 50, 100, 50}, {0, 20, 20, 30} and {50, 20, 50, 30}: 9100 pixels, the 10000 less
      // 900.
      if (r.y < c.y) parts_.push_back({r.x, r.y, r.w, c.y - r.y});
      if (r.y + r.h > c.y + c.h) parts_.push_back({r.x, c.y + c.h, r.w, r.y + r.h - c.y - c.h});
      if (r.x < c.x) parts_.push_back({r.x, top, c.x - r.x, bottom - top});
      if (r.x + r.w > c.x + c.w) parts_.push_back({c.x + c.w, top, r.x + r.w - c.x - c.w, bottom - top});
    }
    if (parts_.size() > kMostParts) return false;
    uncovered_.swap(parts_);
  }
  return uncovered_.empty();
}

size_t DrawList::paint(SDL_Surface* surface, SDL_Point offset, const SDL_Rect& area) const {
  SoftwarePainter painter(surface, area, offset);
  // A texture the painter cannot read leaves its piece out, so it covers nothing.
  auto covers = [&](const Piece& p) { return !p.hidden && p.cover.w > 0 && (!p.texture || SoftwarePainter::readable(p.texture)); };
  // What lies under the last piece that paints over all of the area never shows there.
  size_t start = pieces_.size();
  while (start > 0 && !(inside(area, pieces_[start - 1].cover) && covers(pieces_[start - 1]))) --start;
  // The search stops one past the piece it found, so this steps back onto it: a full cover at
  // index 6 stops it at 7, and painting starts with 6. At 0 none was found and every piece is
  // considered.
  if (start > 0) --start;
  area_covers_.clear();
  for (size_t k = start; k < pieces_.size(); ++k) {
    SDL_Rect c;
    if (covers(pieces_[k]) && rect_overlap(pieces_[k].cover, area, c)) area_covers_.push_back({static_cast<int>(k), c});
  }
  // Only moves forward, as both the pieces and area_covers_ run in drawing order. Skipping entries
  // up to and including the current piece keeps it from counting as its own cover.
  size_t later = 0;  // the first of area_covers_ after the piece being painted
  size_t painted = 0;
  for (size_t k = start; k < pieces_.size(); ++k) {
    const Piece& p = pieces_[k];
    while (later < area_covers_.size() && area_covers_[later].first <= static_cast<int>(k)) ++later;
    if (p.hidden || !rects_meet(p.bounds, area)) continue;
    SDL_Rect cut = area;
    if (p.clip >= 0 && !rect_overlap(clips_[p.clip], area, cut)) continue;
    SDL_Rect reach;
    if (later < area_covers_.size() && rect_overlap(p.bounds, cut, reach) && under_covers(reach, later)) continue;
    painter.clip(cut);
    if (!painter.use(p.texture)) {
      static bool told = false;  // once: it would repeat every frame
      if (!told) log_line("renderer: a texture whose pixels cannot be read here is left out of the picture");
      told = true;
      continue;
    }
    const SDL_Vertex* v = &vertices_[p.first];
    // A fan of count - 2 triangles, all sharing the first vertex: four corners give 0, 1, 2 and 0,
    // 2, 3.
    for (int i = 1; i + 1 < p.count; ++i) painter.triangle(v[0], v[i], v[i + 1], !p.opaque);
    ++painted;
  }
  return painted;
}

}  // namespace pv
