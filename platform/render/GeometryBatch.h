#pragma once
#include <vector>

#include <SDL.h>

namespace pv {

// Collects triangles that share a texture and hands them to SDL_RenderGeometry in one call;
// a change of texture (or flush()) sends what was collected, so drawing order is kept.
// Whatever the scene holds, SDL only ever gets geometry it can draw: polygons with a
// coordinate that is not finite or wholly outside the target are dropped, and those reaching
// far beyond it are clipped to a band around it.
class GeometryBatch {
public:
  explicit GeometryBatch(SDL_Renderer* renderer);
  // A convex polygon as a fan around its first vertex.
  void fan(SDL_Texture* texture, const SDL_Vertex* vertices, int count);
  void quad(SDL_Texture* texture, const SDL_Vertex (&v)[4]) { fan(texture, v, 4); }
  void flush();

  // The band around the target that geometry is clipped to, in pixels.
  static constexpr float guard = 64;

private:
  // The polygon clipped to the target's guard band (Sutherland-Hodgman, colours and texture
  // coordinates interpolated along the cut edges); empty when nothing of it is left.
  void clip(const SDL_Vertex* v, int count);
  bool target_known_ = false;
  SDL_FRect band_{};
  std::vector<SDL_Vertex> clipped_, scratch_;
  SDL_Renderer* renderer_;
  bool snap_ = false;  // software renderer: whole-pixel corners, see flush()
  SDL_Texture* texture_ = nullptr;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace pv
