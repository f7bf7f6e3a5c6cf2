#pragma once
#include <SDL.h>

namespace pv {

// Fills triangles straight into a 32-bit surface: the drawing of a software target, several
// times faster than SDL's triangle filler, which works out every pixel of a triangle's
// bounding box with divisions. Each pixel whose centre a triangle covers (shared edges go to
// one side only) gets the colour and texture coordinates interpolated at that centre, the
// texture sampled at the nearest texel and tinted by the colour, then blended or written
// over. A pixel comes out the same whatever clip it is drawn through, so a picture mended
// in rectangles equals one drawn whole.
class SoftwarePainter {
public:
  // Pixels outside `clip` (in the target's coordinates) are left alone; `offset` moves the
  // picture within the surface (the window's letterbox).
  SoftwarePainter(SDL_Surface* target, const SDL_Rect& clip, SDL_Point offset);
  ~SoftwarePainter();
  SoftwarePainter(const SoftwarePainter&) = delete;
  SoftwarePainter& operator=(const SoftwarePainter&) = delete;

  void clip(const SDL_Rect& rect) { clip_ = rect; }
  // The texture the next triangles are sampled from (null: colour only); false when its pixels
  // cannot be read here (not a streaming texture of this kind), and nothing is then drawn.
  bool use(SDL_Texture* texture);
  // Whether use() can read the texture's pixels (a streaming texture of four bytes a pixel).
  static bool readable(SDL_Texture* texture);
  void triangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, bool blend);

private:
  void release();
  struct Channels {
    int r, g, b, a;  // shifts
    bool alpha;
  };
  SDL_Surface* target_;
  SDL_Rect clip_;
  SDL_Point offset_;
  Channels out_{};
  SDL_Texture* texture_ = nullptr;
  const Uint32* texels_ = nullptr;
  int tex_w_ = 0, tex_h_ = 0, tex_pitch_ = 0;
  Channels in_{};
  bool uniform_ = false;  // every texel alike (a plain white look): drawn as its colour
};

}  // namespace pv
