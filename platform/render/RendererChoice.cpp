/*
 * Makes the SDL renderer for a window, falling back to the software one when the accelerated one
 * is not wanted, cannot be made or is rejected. With the setting unset, a device must be present
 * and the OpenGL name of the renderer made must not mark a processor rasteriser. A given setting
 * skips both tests.
 */
#include "platform/render/RendererChoice.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "platform/engine/Log.h"

namespace pv {

namespace {

// The GL renderer string of the renderer's own context, empty when it is not an OpenGL one.
std::string gl_renderer_of(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string(info.name).rfind("opengl", 0) != 0) return "";
  using GetString = const unsigned char* (*)(unsigned);
  auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  constexpr unsigned kRenderer = 0x1F01;  // GL_RENDERER
  // glGetString answers only for a current context, so it is not called without one.
  const unsigned char* text = get && SDL_GL_GetCurrentContext() ? get(kRenderer) : nullptr;
  return text ? reinterpret_cast<const char*>(text) : "";
}

}  // namespace

bool RendererChoice::has_graphics_device() {
#ifdef __linux__
  std::error_code ec;
  // A folder that cannot be opened sets ec and gives an empty range, so the answer is false, not
  // an exception.
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec))
    if (entry.path().filename().string().rfind("renderD", 0) == 0) return true;
  return false;
#else
  return true;
#endif
}

bool RendererChoice::is_software_gl(const std::string& gl_renderer) {
  std::string name = gl_renderer;
  // The list below is in lower case, so "SwiftShader" matches only after this.
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  for (const char* software : {"llvmpipe", "softpipe", "swrast", "software rasterizer", "swiftshader", "lavapipe"})
    if (name.find(software) != std::string::npos) return true;
  return false;
}

SDL_Renderer* RendererChoice::create(SDL_Window* window, std::optional<bool> gpu) {
  bool want = gpu.value_or(has_graphics_device());
  SDL_Renderer* renderer = want ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
  if (renderer && !gpu) {
    // A device is there, but the display may still draw without it (a virtual display).
    std::string gl = gl_renderer_of(renderer);
    if (is_software_gl(gl)) {
      log_line("window: the accelerated renderer draws on the processor (" + gl + "); drawing with the software one");
      // SDL allows a window one renderer, so this one must go before the software one is made.
      SDL_DestroyRenderer(renderer);
      renderer = nullptr;
    }
  }
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  return renderer;
}

}  // namespace pv
