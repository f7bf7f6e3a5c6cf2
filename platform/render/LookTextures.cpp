/*
 * Turns the surfaces Looks supplies into SDL textures, once per name. A first request scans the
 * surface for transparency, converts it to the layout that suits the render target, uploads it and
 * records the traits under the texture pointer for later lookup. Failures are kept too, as null,
 * so a name that failed is not tried again.
 */
#include "platform/render/LookTextures.h"

#include <SDL.h>

#include "platform/render/Looks.h"

namespace pv {

namespace {

// Looks are RGBA32 surfaces (Looks converts every picture to it).
TextureTraits traits_of(SDL_Surface* s) {
  TextureTraits t{true};
  // Byte 3 of a pixel is sure to be alpha only in RGBA32; other surfaces, and those that need
  // locking before their pixels may be read, count as not opaque.
  if (s->format->format != SDL_PIXELFORMAT_RGBA32 || SDL_MUSTLOCK(s)) return {};
  for (int y = 0; y < s->h; ++y) {
    const auto* row = reinterpret_cast<const Uint8*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch;
    for (int x = 0; x < s->w; ++x) t.opaque &= row[4 * x + 3] == 255;
  }
  return t;
}

}  // namespace

uint32_t target_format(SDL_Renderer* renderer, uint32_t given) {
  if (given != SDL_PIXELFORMAT_UNKNOWN) return given;
  SDL_Window* window = SDL_RenderGetWindow(renderer);
  Uint32 f = window ? SDL_GetWindowPixelFormat(window) : static_cast<Uint32>(SDL_PIXELFORMAT_UNKNOWN);
  return f != SDL_PIXELFORMAT_UNKNOWN ? f : static_cast<uint32_t>(SDL_PIXELFORMAT_RGBA32);
}

uint32_t texture_format(uint32_t f, bool opaque) {
  // RGB888 places its colours as ARGB8888 does but leaves the top byte unused, so a picture with
  // transparency for an RGB888 target gets ARGB8888 instead.
  if (f == SDL_PIXELFORMAT_RGB888 || f == SDL_PIXELFORMAT_ARGB8888) return opaque ? f : static_cast<uint32_t>(SDL_PIXELFORMAT_ARGB8888);
  if (f == SDL_PIXELFORMAT_BGR888 || f == SDL_PIXELFORMAT_ABGR8888) return opaque ? f : static_cast<uint32_t>(SDL_PIXELFORMAT_ABGR8888);
  return SDL_PIXELFORMAT_RGBA32;
}

SDL_Texture* texture_from(SDL_Renderer* renderer, SDL_Surface* surface) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !(info.flags & SDL_RENDERER_SOFTWARE))
    return SDL_CreateTextureFromSurface(renderer, surface);
  // The texture takes the surface's own format, so the rows go in without conversion; when the
  // copy fails the texture is destroyed and null returned.
  SDL_Texture* t = SDL_CreateTexture(renderer, surface->format->format, SDL_TEXTUREACCESS_STREAMING, surface->w, surface->h);
  if (t && SDL_UpdateTexture(t, nullptr, surface->pixels, surface->pitch) != 0) {
    SDL_DestroyTexture(t);
    t = nullptr;
  }
  return t;
}

LookTextures::~LookTextures() {
  for (auto& [name, t] : textures_)
    if (t) SDL_DestroyTexture(t);
}

SDL_Texture* LookTextures::get(const std::string& name) {
  if (name.empty()) return nullptr;
  if (auto it = textures_.find(name); it != textures_.end()) return it->second;
  SDL_Texture* t = nullptr;
  if (SDL_Surface* s = looks_.surface(name)) {
    TextureTraits traits = traits_of(s);
    if (SDL_Surface* native = SDL_ConvertSurfaceFormat(s, texture_format(format_, traits.opaque), 0)) {
      t = texture_from(renderer_, native);
      SDL_FreeSurface(native);
    }
    if (t) {
      SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
      traits_[t] = traits;
    }
  }
  textures_[name] = t;
  return t;
}

TextureTraits LookTextures::traits(SDL_Texture* texture) const {
  auto it = traits_.find(texture);
  return it == traits_.end() ? TextureTraits{} : it->second;
}

bool LookTextures::size(const std::string& name, int& w, int& h) {
  SDL_Texture* t = get(name);
  return t && SDL_QueryTexture(t, nullptr, nullptr, &w, &h) == 0;
}

}  // namespace pv
