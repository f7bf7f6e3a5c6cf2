#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>

struct SDL_Surface;

namespace pv {

// Pictures and textures by name ("texture/GAME/card/b_3", "s_item5"): a PNG under the
// asset folder when one is shipped (NAME.png, or texture/NAME.png for a bare picture name),
// else drawn by the rules of its family at first use, else a magenta and black checker with
// the name's first letters and one log line. Surfaces are cached for the process, so every
// renderer (the window's, each screenshot's) shares them.
class Looks {
public:
  explicit Looks(std::string asset_root);
  ~Looks();
  Looks(const Looks&) = delete;
  Looks& operator=(const Looks&) = delete;

  static Looks& shared(const std::string& asset_root);

  // Null only for an empty name (no picture) or when memory runs out.
  SDL_Surface* surface(const std::string& name);
  bool is_placeholder(const std::string& name) const { return placeholders_.count(name) != 0; }

private:
  SDL_Surface* load_png(const std::string& name) const;
  SDL_Surface* placeholder(const std::string& name);

  std::string root_;
  std::map<std::string, SDL_Surface*> cache_;
  std::set<std::string> placeholders_;
};

}  // namespace pv
