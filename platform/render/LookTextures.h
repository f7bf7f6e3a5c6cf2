#pragma once
#include <cstdint>
#include <map>
#include <unordered_map>
#include <string>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace pv {

class Looks;

// What the drawing may assume of a texture's pixels.
struct TextureTraits {
  bool opaque = false;  // no pixel lets anything through: drawn without blending
};

// The pixel format of what a renderer draws into: `given` when known (a memory surface's),
// else its window's, else RGBA32.
uint32_t target_format(SDL_Renderer* renderer, uint32_t given);
// The pixel format textures are best made in for a target of `target_format`: its own layout,
// so nothing is converted per pixel (with an alpha channel unless `opaque`); RGBA32 for others.
uint32_t texture_format(uint32_t target_format, bool opaque);

// A texture holding the surface's pixels. On a software renderer it is a streaming one, whose
// pixels the drawing reads in place (SoftwarePainter); null when it cannot be made.
SDL_Texture* texture_from(SDL_Renderer* renderer, SDL_Surface* surface);

// The looks uploaded as textures of one renderer, by name.
class LookTextures {
public:
  LookTextures(SDL_Renderer* renderer, Looks& looks, uint32_t target_format)
      : renderer_(renderer), looks_(looks), format_(target_format) {}
  ~LookTextures();
  LookTextures(const LookTextures&) = delete;
  LookTextures& operator=(const LookTextures&) = delete;

  // Null for an empty name.
  SDL_Texture* get(const std::string& name);
  // Size in pixels of the texture of a name; false when there is none.
  bool size(const std::string& name, int& w, int& h);
  // Of a texture made here; the defaults (blended, varied) for any other, such as text.
  TextureTraits traits(SDL_Texture* texture) const;

private:
  SDL_Renderer* renderer_;
  Looks& looks_;
  uint32_t format_;
  std::map<std::string, SDL_Texture*> textures_;
  std::unordered_map<SDL_Texture*, TextureTraits> traits_;
};

}  // namespace pv
