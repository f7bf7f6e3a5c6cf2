#pragma once
#include <vector>

#include <SDL.h>

namespace pv {

// Collects triangles that share a texture and hands them to SDL_RenderGeometry in one call;
// a change of texture (or flush()) sends what was collected, so drawing order is kept.
class GeometryBatch {
public:
  explicit GeometryBatch(SDL_Renderer* renderer);
  // A convex polygon as a fan around its first vertex.
  void fan(SDL_Texture* texture, const SDL_Vertex* vertices, int count);
  void quad(SDL_Texture* texture, const SDL_Vertex (&v)[4]) { fan(texture, v, 4); }
  void flush();

private:
  SDL_Renderer* renderer_;
  bool snap_ = false;  // software renderer: whole-pixel corners, see flush()
  SDL_Texture* texture_ = nullptr;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace pv
