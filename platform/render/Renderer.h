#pragma once
#include <memory>
#include <string>

struct SDL_Renderer;

namespace pv {

class Engine;
struct RenderKit;

// Draws an engine's current screen into an SDL renderer (a window's, or a software renderer
// on a memory surface): each camera's view in draw order, then the canvas widgets, then the
// house advert when one is showing. Owns the textures and text made for that renderer.
class Renderer {
public:
  explicit Renderer(SDL_Renderer* target);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // The whole frame at the target's output size; the caller presents it.
  void draw(Engine& engine);

private:
  SDL_Renderer* target_;
  std::unique_ptr<RenderKit> kit_;  // made at the first frame, for the engine's asset folder
  std::string asset_root_;
};

}  // namespace pv
