#pragma once
#include <optional>
#include <string>

struct SDL_Renderer;
struct SDL_Window;

namespace pv {

// Which of SDL's renderers the window draws with. The graphics card's where the machine has
// one the display can use; SDL's software renderer where it has none (a virtual display, a
// server, a container), since there the "accelerated" renderer is a software GL stack that
// costs tens of megabytes and redraws every frame whole. The `gpu` setting forces either.
class RendererChoice {
public:
  // The window's renderer, the accelerated one when `gpu` asks for it (or, unset, when the
  // machine has a graphics device and the display draws with it), else the software one;
  // null when neither can be made.
  static SDL_Renderer* create(SDL_Window* window, std::optional<bool> gpu);
  // Whether the machine shows a graphics device at all (on Linux, a DRM render node).
  static bool has_graphics_device();
  // Whether an OpenGL renderer string names a rasteriser that runs on the processor.
  static bool is_software_gl(const std::string& gl_renderer);
};

}  // namespace pv
