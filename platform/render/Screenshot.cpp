/*
 * Draws the engine's screen once into a memory surface through a software SDL renderer, and can
 * write the result out as a PNG. Saving goes through capturing, and either step's failure is
 * logged and passed back to the caller.
 */
#include "platform/render/Screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/render/Renderer.h"

namespace pv {

SDL_Surface* Screenshot::capture(Engine& engine) {
  // Width and height fall back separately: an input size of 0x900 gives 720x900.
  int w = engine.input().screen_width() > 0 ? engine.input().screen_width() : 720;
  int h = engine.input().screen_height() > 0 ? engine.input().screen_height() : 1280;
  if (w > 8192 || h > 8192) {
    log_line("screenshot: screen size " + std::to_string(w) + "x" + std::to_string(h) + " is too large");
    return nullptr;
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    log_line(std::string("screenshot: no memory surface: ") + SDL_GetError());
    return nullptr;
  }
  SDL_Renderer* target = SDL_CreateSoftwareRenderer(surface);
  if (!target) {
    log_line(std::string("screenshot: no software renderer: ") + SDL_GetError());
    SDL_FreeSurface(surface);
    return nullptr;
  }
  {
    // The inner block destroys this object before SDL_DestroyRenderer takes away the target it
    // draws with.
    Renderer renderer(target, surface->format->format);
    renderer.paint_into(surface);
    renderer.draw(engine);
    // SDL may queue draw calls; presenting flushes them into the surface before its renderer goes.
    SDL_RenderPresent(target);
  }
  SDL_DestroyRenderer(target);
  return surface;
}

bool Screenshot::save(Engine& engine, const std::string& png_path) {
  SDL_Surface* surface = capture(engine);
  if (!surface) return false;
  bool ok = IMG_SavePNG(surface, png_path.c_str()) == 0;
  if (!ok) log_line("screenshot: " + png_path + " could not be written: " + IMG_GetError());
  SDL_FreeSurface(surface);
  return ok;
}

}  // namespace pv
