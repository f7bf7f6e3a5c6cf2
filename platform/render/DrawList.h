#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include <SDL.h>

#include "platform/render/LookTextures.h"

namespace pv {

// One frame's drawing as recorded pieces (convex polygons with a texture and a clip), kept
// so the next frame can be compared with it and only the parts that differ are drawn again.
// Its buffers are reused from frame to frame. Whatever the scene holds, SDL only ever gets
// geometry it can draw: polygons with a coordinate that is not finite or wholly outside the
// target are dropped, and those reaching far beyond it are clipped to a band around it.
class DrawList {
public:
  struct Piece {
    SDL_Texture* texture;
    bool opaque;       // an opaque texture (or none) and opaque corners: drawn without blending
    bool copied;       // a textured upright rectangle, which SDL's software renderer copies
                       // scaled: cut by a clip, it samples a varied texture a little differently,
                       // and the cut copy keeps whole texels, so even a plain one cut to a strip
                       // under half a texel wide is not drawn there
    int clip;          // index into clips(), -1 for none
    int first, count;  // vertices
    SDL_Rect bounds;   // pixels it can touch, within its clip
    uint64_t hash;     // what it draws
    SDL_Rect cover;    // pixels it surely paints over whole (opaque upright rectangles), or empty
    bool hidden;       // wholly under a later cover: neither compared nor drawn
  };

  // Software renderers draw axis-aligned quads as rectangles, cutting position and size to
  // whole pixels separately, which leaves one-pixel gaps between neighbours; with `snap`
  // corners are put on whole pixels so they meet exactly.
  void begin(int width, int height, bool snap);
  // Pieces recorded from now on are cut to this rectangle (null: the whole target).
  void clip(const SDL_Rect* rect);
  // A convex polygon as a fan around its first vertex. `tag` tells apart textures that may
  // come and go at one address (rendered text).
  void fan(SDL_Texture* texture, const SDL_Vertex* vertices, int count, uint64_t tag = 0, TextureTraits traits = {});
  void quad(SDL_Texture* texture, const SDL_Vertex (&v)[4], uint64_t tag = 0, TextureTraits traits = {}) {
    fan(texture, v, 4, tag, traits);
  }
  void fill(const SDL_Rect& rect, SDL_Color color);

  // The world's part of a frame (everything recorded so far) ends here; a later frame whose
  // world stands as it was takes that part over with keep_world() instead of recording it.
  void end_world();
  // Right after begin(): the world's part of `last`, recorded at the same size and snap.
  void keep_world(const DrawList& last);
  // Leaves out the pieces that a later opaque rectangle paints over whole (the cover over the
  // second player's half of a single-player board): they cannot show, so their changes are
  // not drawn. Only with `snap`, where rectangles fill exactly their whole pixels.
  void hide_covered();

  // Draws, in order, the pieces that reach into `area`, cut to it; pieces sharing a texture
  // and a clip go to SDL in one call.
  void play(SDL_Renderer* renderer, const SDL_Rect& area);
  // The same straight into a 32-bit surface (SoftwarePainter), the picture at `offset` in it;
  // the textures must be streaming ones of a software renderer, so their pixels can be read.
  // A large piece that later opaque rectangles paint over whole between them is left out;
  // how many pieces were painted.
  size_t paint(SDL_Surface* surface, SDL_Point offset, const SDL_Rect& area) const;

  const std::vector<Piece>& pieces() const { return pieces_; }
  // The band around the target that geometry is clipped to, in pixels.
  static constexpr float guard = 64;
  int width() const { return width_; }
  int height() const { return height_; }

private:
  void send(SDL_Renderer* renderer, SDL_Texture* texture, bool opaque);
  // The polygon clipped to the target's guard band (Sutherland-Hodgman, colours and texture
  // coordinates interpolated along the cut edges); empty when nothing of it is left.
  void clip_to_band(const SDL_Vertex* v, int count);
  SDL_FRect band_{};
  std::vector<SDL_Vertex> clipped_, scratch_;

  int width_ = 0, height_ = 0;
  bool snap_ = false;
  int clip_ = -1;
  std::vector<SDL_Vertex> vertices_;
  std::vector<Piece> pieces_;
  std::vector<SDL_Rect> clips_;
  std::vector<int> indices_;  // of the call being gathered in play(), from vertex base_
  int base_ = 0, end_ = 0;
  struct World {
    size_t vertices = 0, pieces = 0, clips = 0;
  } world_;
  std::vector<SDL_Rect> covers_;
  // Whether the later covers of the area being painted, area_covers_ from `from` on, paint
  // over all of `reach` between them.
  bool under_covers(const SDL_Rect& reach, size_t from) const;
  // paint()'s scratch, kept for its buffers: the area's covers by piece, and what is left uncovered.
  mutable std::vector<std::pair<int, SDL_Rect>> area_covers_;
  mutable std::vector<SDL_Rect> uncovered_, parts_;
};

}  // namespace pv
