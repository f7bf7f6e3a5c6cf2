#pragma once
#include <string>

struct SDL_Surface;

namespace pv {

class Engine;

// Saves a PNG of the engine's current screen, drawn by the same renderer as the window into a
// memory surface of the engine's screen size. Needs no display and no video subsystem.
class Screenshot {
public:
  static bool save(Engine& engine, const std::string& png_path);
  // The drawn frame itself (RGBA32); the caller frees it with SDL_FreeSurface. Null on failure.
  static SDL_Surface* capture(Engine& engine);
};

}  // namespace pv
