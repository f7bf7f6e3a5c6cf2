/*
 * Finds or makes the picture for a name and keeps it. A request tries the cache, then a shipped
 * PNG, then the drawing rules, then a checker placeholder, each only when the ones before gave
 * nothing. The cache owns the surfaces it hands out and frees them in the destructor, so callers
 * must not free them.
 */
#include "platform/render/Looks.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cctype>
#include <filesystem>

#include "platform/engine/Assets.h"
#include "platform/engine/Log.h"
#include "platform/render/LookPainter.h"
#include "platform/render/LookRules.h"

namespace pv {

Looks::Looks(std::string asset_root) : root_(std::move(asset_root)) {}

Looks::~Looks() {
  for (auto& [name, s] : cache_) SDL_FreeSurface(s);
}

Looks& Looks::shared(const std::string& asset_root) {
  static std::map<std::string, std::unique_ptr<Looks>> by_root;
  auto& slot = by_root[asset_root];
  if (!slot) slot = std::make_unique<Looks>(asset_root);
  return *slot;
}

SDL_Surface* Looks::load_png(const std::string& name) const {
  Assets assets(root_);
  std::string file = assets.file_path(name + ".png");
  if (file.empty() && name.find('/') == std::string::npos) file = assets.file_path("texture/" + name + ".png");
  if (file.empty()) return nullptr;
  SDL_Surface* loaded = IMG_Load(file.c_str());
  if (!loaded) {
    log_line("look " + name + ": " + file + " could not be read (" + IMG_GetError() + ")");
    return nullptr;
  }
  // Whatever format the file had, the result is RGBA32, the layout the opacity scan in
  // LookTextures expects; a failed conversion gives null, which sends surface() on to the rules.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  return rgba;
}

SDL_Surface* Looks::placeholder(const std::string& name) {
  if (placeholders_.insert(name).second) log_line("look missing: " + name + " (drawn as a placeholder)");
  LookPainter p(64, 64);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x)
      p.fill(LookPainter::rounded_rect(x * 16.0f, y * 16.0f, x * 16.0f + 16, y * 16.0f + 16, 0),
             (x + y) % 2 ? Color{0, 0, 0, 1} : Color{1, 0, 1, 1});
  auto slash = name.rfind('/');
  std::string letters;
  // Takes letters and digits from the last part of the path, upper-cased, three at most:
  // "texture/GAME/card/b_3" gives "B3".
  for (char c : name.substr(slash == std::string::npos ? 0 : slash + 1)) {
    if (letters.size() == 3) break;
    if (std::isalnum(static_cast<unsigned char>(c))) letters += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  p.fill(LookPainter::rounded_rect(4, 20, 60, 44, 4), {1, 1, 1, 0.9f});
  p.text(letters, 32, 32, 20, {0, 0, 0, 1});
  return p.release();
}

SDL_Surface* Looks::surface(const std::string& name) {
  if (name.empty()) return nullptr;
  if (auto it = cache_.find(name); it != cache_.end()) return it->second;
  SDL_Surface* s = load_png(name);
  if (!s) {
    std::vector<int> numbers;
    if (const auto* rule = LookRules::find(name, numbers)) {
      LookPainter p(rule->width, rule->height);
      rule->paint(p, numbers);
      s = p.release();
    }
  }
  if (!s) s = placeholder(name);
  // A null is not stored, so the next request for the name tries every step again.
  if (s) cache_[name] = s;
  return s;
}

}  // namespace pv
