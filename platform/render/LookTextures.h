#pragma once
#include <map>
#include <string>

struct SDL_Renderer;
struct SDL_Texture;

namespace pv {

class Looks;

// The looks uploaded as textures of one renderer, by name.
class LookTextures {
public:
  LookTextures(SDL_Renderer* renderer, Looks& looks) : renderer_(renderer), looks_(looks) {}
  ~LookTextures();
  LookTextures(const LookTextures&) = delete;
  LookTextures& operator=(const LookTextures&) = delete;

  // Null for an empty name.
  SDL_Texture* get(const std::string& name);
  // Size in pixels of the texture of a name; false when there is none.
  bool size(const std::string& name, int& w, int& h);

private:
  SDL_Renderer* renderer_;
  Looks& looks_;
  std::map<std::string, SDL_Texture*> textures_;
};

}  // namespace pv
