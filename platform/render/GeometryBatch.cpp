#include "platform/render/GeometryBatch.h"

#include <cmath>

namespace pv {

GeometryBatch::GeometryBatch(SDL_Renderer* renderer) : renderer_(renderer) {
  SDL_RendererInfo info;
  snap_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

void GeometryBatch::fan(SDL_Texture* texture, const SDL_Vertex* v, int count) {
  if (count < 3) return;
  if (texture != texture_ || vertices_.size() > 60000) flush();
  texture_ = texture;
  int base = static_cast<int>(vertices_.size());
  vertices_.insert(vertices_.end(), v, v + count);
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
}

}  // namespace pv
