/*
 * Gathers convex polygons that share a texture into one vertex and index list, so SDL gets them in
 * a single call. fan() checks and clips each polygon, then appends it, calling flush() first when
 * the texture changes or the batch is large. Polygons wait in the batch until flush() sends them,
 * so it must run before the render target changes or the picture is presented.
 */
#include "platform/render/GeometryBatch.h"

#include <algorithm>
#include <cmath>

namespace pv {

GeometryBatch::GeometryBatch(SDL_Renderer* renderer) : renderer_(renderer) {
  SDL_RendererInfo info;
  // If the renderer cannot be queried, corners are left unsnapped.
  snap_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

namespace {

SDL_Vertex between(const SDL_Vertex& a, const SDL_Vertex& b, float t) {
  auto mix = [t](float x, float y) { return x + (y - x) * t; };
  auto mix8 = [t](Uint8 x, Uint8 y) { return static_cast<Uint8>(std::lround(x + (y - x) * t)); };
  return {{mix(a.position.x, b.position.x), mix(a.position.y, b.position.y)},
          {mix8(a.color.r, b.color.r), mix8(a.color.g, b.color.g), mix8(a.color.b, b.color.b),
           mix8(a.color.a, b.color.a)},
          {mix(a.tex_coord.x, b.tex_coord.x), mix(a.tex_coord.y, b.tex_coord.y)}};
}

}  // namespace

// Leaves its result in clipped_, which the next call overwrites; empty means nothing is left to
// draw.
void GeometryBatch::clip(const SDL_Vertex* v, int count) {
  clipped_.assign(v, v + count);
  // One pass per edge of the band: keep what lies inside, cut each edge that crosses it.
  for (int edge = 0; edge < 4 && !clipped_.empty(); ++edge) {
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
      // An edge is cut only where its ends lie on different sides, so da - db is never zero: 10
      // inside and 30 outside gives t = 0.25.
      if ((da >= 0) != (db >= 0)) scratch_.push_back(between(a, b, da / (da - db)));
    }
    clipped_.swap(scratch_);
  }
  if (clipped_.size() < 3) clipped_.clear();
}

void GeometryBatch::fan(SDL_Texture* texture, const SDL_Vertex* v, int count) {
  if (count < 3) return;
  // The output size is asked for once and kept until the next flush(), not for every polygon.
  if (!target_known_) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    band_ = {-guard, -guard, static_cast<float>(w) + 2 * guard, static_cast<float>(h) + 2 * guard};
    target_known_ = true;
  }
  float low_x = INFINITY, low_y = INFINITY, high_x = -INFINITY, high_y = -INFINITY;
  for (int i = 0; i < count; ++i) {
    const SDL_FPoint& p = v[i].position;
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
    low_x = std::min(low_x, p.x), high_x = std::max(high_x, p.x);
    low_y = std::min(low_y, p.y), high_y = std::max(high_y, p.y);
  }
  if (high_x < band_.x || low_x > band_.x + band_.w || high_y < band_.y || low_y > band_.y + band_.h) return;
  if (low_x < band_.x || high_x > band_.x + band_.w || low_y < band_.y || high_y > band_.y + band_.h) {
    clip(v, count);
    if (clipped_.empty()) return;
    v = clipped_.data();
    count = static_cast<int>(clipped_.size());
  }
  // Flushing before the new texture is stored matters: flush() draws what is waiting with
  // texture_, which must still be the old one.
  if (texture != texture_ || vertices_.size() > 60000) flush();
  texture_ = texture;
  int base = static_cast<int>(vertices_.size());
  vertices_.insert(vertices_.end(), v, v + count);
  // Triangles all start at the polygon's first corner: five corners give 0, 1, 2, then 0, 2, 3 and
  // 0, 3, 4, each counted from base.
  for (int i = 1; i + 1 < count; ++i) {
    indices_.push_back(base);
    indices_.push_back(base + i);
    indices_.push_back(base + i + 1);
  }
}

void GeometryBatch::flush() {
  // SDL's software renderer draws axis-aligned quads as rectangles, cutting position and
  // size to whole pixels separately, which leaves one-pixel gaps between neighbours. Corners
  // on whole pixels meet exactly.
  if (snap_)
    for (auto& v : vertices_) {
      v.position.x = std::round(v.position.x);
      v.position.y = std::round(v.position.y);
    }
  if (!indices_.empty())
    SDL_RenderGeometry(renderer_, texture_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
  vertices_.clear();
  indices_.clear();
  target_known_ = false;  // the next batch may draw into another target
}

}  // namespace pv
