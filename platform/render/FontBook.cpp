/*
 * Picks a regular and a bold font file once, then opens fonts on demand and keeps them by pixel
 * size and weight. Callers share one instance, which owns the fonts and closes them when it is
 * destroyed, so they must not close them themselves.
 */
#include "platform/render/FontBook.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>

#include "platform/engine/Log.h"

namespace pv {

namespace {

std::string first_existing(std::initializer_list<const char*> candidates) {
  // With an error code, a path that cannot be examined counts as absent instead of throwing.
  std::error_code ec;
  for (const char* c : candidates)
    if (std::filesystem::is_regular_file(c, ec)) return c;
  return "";
}

}  // namespace

FontBook& FontBook::shared() {
  static FontBook book;
  return book;
}

FontBook::FontBook() {
  // TTF needs no video subsystem, so screenshots work without a display.
  ready_ = TTF_WasInit() > 0 || TTF_Init() == 0;
  if (!ready_) log_line(std::string("fonts: SDL_ttf could not start: ") + TTF_GetError());
  regular_path_ = first_existing({"/usr/share/fonts/truetype/nanum/NanumGothic.ttf",
                                  "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"});
  bold_path_ = first_existing({"/usr/share/fonts/truetype/nanum/NanumGothicBold.ttf",
                               "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"});
  if (bold_path_.empty()) bold_path_ = regular_path_;
}

FontBook::~FontBook() {
  for (auto& [key, f] : open_) TTF_CloseFont(f);
}

TTF_Font* FontBook::font(int pixel_size, bool bold) {
  if (!ready_) return nullptr;
  // Clamped before the lookup, so sizes 600 and 700 share the entry for 512.
  pixel_size = std::clamp(pixel_size, 4, 512);
  auto key = std::make_pair(pixel_size, bold);
  if (auto it = open_.find(key); it != open_.end()) return it->second;
  const std::string& file = path(bold);
  TTF_Font* f = file.empty() ? nullptr : TTF_OpenFont(file.c_str(), pixel_size);
  if (!f) {
    // A failure is not stored: later calls try to open the file again, but only the first is
    // logged.
    if (!warned_) log_line("fonts: no usable font (install fonts-nanum); text is not drawn");
    warned_ = true;
    return nullptr;
  }
  TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
  open_[key] = f;
  return f;
}

}  // namespace pv
