#include "platform/render/LookTextures.h"

#include <SDL.h>

#include "platform/render/Looks.h"

namespace pv {

LookTextures::~LookTextures() {
  for (auto& [name, t] : textures_)
    if (t) SDL_DestroyTexture(t);
}

SDL_Texture* LookTextures::get(const std::string& name) {
  if (name.empty()) return nullptr;
  if (auto it = textures_.find(name); it != textures_.end()) return it->second;
  SDL_Texture* t = nullptr;
  if (SDL_Surface* s = looks_.surface(name)) {
    t = SDL_CreateTextureFromSurface(renderer_, s);
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  }
  textures_[name] = t;
  return t;
}

bool LookTextures::size(const std::string& name, int& w, int& h) {
  SDL_Texture* t = get(name);
  return t && SDL_QueryTexture(t, nullptr, nullptr, &w, &h) == 0;
}

}  // namespace pv
