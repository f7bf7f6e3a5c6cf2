#pragma once
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "platform/render/DirtyRects.h"
#include "platform/render/DrawList.h"
#include "platform/render/SceneDrawer.h"

namespace pv {

class Engine;
struct RenderKit;

// Draws an engine's current screen into an SDL renderer (a window's, or a software renderer
// on a memory surface): each camera's view in draw order, then the canvas widgets, then the
// house advert when one is showing, then the frame readout when it is on. Owns the textures and text made for that renderer.
//
// Each frame is first recorded (DrawList) and compared with the one before: a software
// target keeps its picture between frames, so only the rectangles where the two differ are
// drawn again; other targets are drawn whole when anything differs, and not at all when
// nothing does. The world's part (the cameras' views) is only recorded again when what it is
// drawn from changed. Buffers are kept, so a frame allocates nothing.
class Renderer {
public:
  // `format`: the pixel format of the surface a software target draws into; unknown for a
  // window's renderer, which draws in the window's format. Textures are made in it.
  explicit Renderer(SDL_Renderer* target, uint32_t format = SDL_PIXELFORMAT_UNKNOWN);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // The frame at the target's viewport (its whole output unless set), in the viewport's
  // coordinates; the caller presents it. Returns the rectangles drawn: none when the picture
  // stands as it was, and then there is nothing to present.
  const std::vector<SDL_Rect>& draw(Engine& engine);
  // The next frame is drawn whole and from nothing (the window lost its picture): nothing
  // recorded or projected for earlier frames is used.
  void draw_whole() {
    have_previous_ = false;
    scene_.reset();
  }
  // The surface a software target draws into (the window's, or a memory surface): given, the
  // drawing is written into it directly (SoftwarePainter) instead of through SDL's software
  // triangle filler. It may change with the window's size, so the window gives it each frame.
  void paint_into(SDL_Surface* surface) { surface_ = surface; }
  // The frame readout's text, drawn in the corner over everything; empty: none.
  void show_readout(const std::string& text) { readout_ = text; }
  // Whether only the returned rectangles need presenting.
  bool keeps_picture() const { return keeps_picture_; }
  // Pixels drawn by the last draw(), to see how much a change cost.
  long drawn_pixels() const { return drawn_pixels_; }
  // How many frames recorded the world's part anew rather than keeping the last one.
  long worlds_recorded() const { return worlds_recorded_; }

private:
  SDL_Renderer* target_;
  uint32_t format_;
  SDL_Surface* surface_ = nullptr;
  bool keeps_picture_ = false;  // software: what is not drawn again stays as it was
  std::unique_ptr<RenderKit> kit_;  // made at the first frame, for the engine's asset folder
  std::unique_ptr<SceneDrawer> scene_;
  std::string asset_root_;
  std::string readout_;
  std::vector<SceneDrawer::Drawable> drawables_;
  std::vector<const SceneObject*> cameras_;
  DrawList previous_;
  bool have_previous_ = false;
  uint64_t world_ = 0;  // ChangeTracker::world_fingerprint of the world part in previous_
  DirtyRects dirty_;
  std::vector<SDL_Rect> drawn_;
  long drawn_pixels_ = 0;
  long worlds_recorded_ = 0;
};

}  // namespace pv
