/*
 * Turns strings into textures and keeps them for reuse. A request is looked up in the index, whose
 * values are places in the entry list; a miss breaks the text into lines, draws them on one canvas
 * and uploads that. Hits and new entries both go to the front, so the list stays in order of last
 * use, which the trimming at its tail relies on. The cache owns the textures, so the SDL renderer
 * must outlive it.
 */
#include "platform/render/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "platform/render/FontBook.h"
#include "platform/render/LookTextures.h"
#include "platform/render/TextLayout.h"

namespace pv {

TextCache::TextCache(SDL_Renderer* renderer, uint32_t target_format, size_t capacity)
    : renderer_(renderer), format_(target_format), capacity_(std::max<size_t>(1, capacity)) {}

TextCache::~TextCache() {
  for (auto& e : entries_)
    if (e.block.texture) SDL_DestroyTexture(e.block.texture);
}

const TextBlock* TextCache::get(const std::string& utf8, int pixel_size, int wrap_width, TextAlign align, bool bold) {
  if (utf8.empty() || pixel_size <= 0) return nullptr;
  Lookup lookup{utf8, pixel_size, std::max(0, wrap_width), static_cast<int>(align), bold};
  // A hit is spliced to the front, which moves the node without invalidating the iterator held in
  // the index. An entry without a texture counts as a hit too, so a failed rendering is not tried
  // again while it stays cached.
  if (auto it = index_.find(lookup); it != index_.end()) {
    entries_.splice(entries_.begin(), entries_, it->second);
    it->second->used = frame_;
    return it->second->block.texture ? &it->second->block : nullptr;
  }
  Key key{utf8, pixel_size, std::max(0, wrap_width), static_cast<int>(align), bold};
  entries_.push_front({key, render(utf8, pixel_size, std::max(0, wrap_width), align, bold), frame_});
  index_[key] = entries_.begin();
  // The tail has the oldest stamp, so once it was used this frame, so was everything before it,
  // and the list may stay over capacity. The new entry carries the current stamp and cannot be
  // dropped here.
  while (entries_.size() > capacity_ && entries_.back().used != frame_) {
    Entry& old = entries_.back();
    if (old.block.texture) SDL_DestroyTexture(old.block.texture);
    index_.erase(old.key);
    entries_.pop_back();
  }
  return entries_.front().block.texture ? &entries_.front().block : nullptr;
}

TextBlock TextCache::render(const std::string& utf8, int pixel_size, int wrap_width, TextAlign align, bool bold) {
  TextBlock block;
  TTF_Font* font = FontBook::shared().font(pixel_size, bold);
  if (!font) return block;
  auto measure = [font](const std::string& run) {
    int w = 0, h = 0;
    return run.empty() || TTF_SizeUTF8(font, run.c_str(), &w, &h) != 0 ? 0 : w;
  };
  std::vector<std::string> lines = TextLayout::lines(utf8, wrap_width, measure);
  // Trailing spaces show nothing: a centred or right-aligned line stands where its letters do.
  if (align != TextAlign::left)
    for (auto& line : lines) line.erase(line.find_last_not_of(' ') + 1);
  block.line_height = TTF_FontLineSkip(font);
  for (const auto& line : lines) block.line_widths.push_back(measure(line));
  // At least one pixel each way, as blank lines can measure 0.
  block.width = std::max(1, *std::max_element(block.line_widths.begin(), block.line_widths.end()));
  block.height = std::max(1, block.line_height * static_cast<int>(lines.size()));
  SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, block.width, block.height, 32, texture_format(format_, false));
  if (!canvas) return block;
  SDL_FillRect(canvas, nullptr, SDL_MapRGBA(canvas->format, 255, 255, 255, 0));
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].empty()) continue;
    SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, lines[i].c_str(), SDL_Color{255, 255, 255, 255});
    if (!glyphs) continue;
    int x = 0;
    if (align == TextAlign::center) x = (block.width - glyphs->w) / 2;
    if (align == TextAlign::right) x = block.width - glyphs->w;
    SDL_Rect at{x, static_cast<int>(i) * block.line_height, glyphs->w, glyphs->h};
    // Lines never overlap: copy the glyphs' alpha as it is instead of blending onto nothing.
    SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(glyphs, nullptr, canvas, &at);
    SDL_FreeSurface(glyphs);
  }
  block.texture = texture_from(renderer_, canvas);
  // Numbers start at 1, so 0 marks a block that never got as far as a canvas.
  block.serial = ++serial_;
  SDL_FreeSurface(canvas);
  if (block.texture) SDL_SetTextureBlendMode(block.texture, SDL_BLENDMODE_BLEND);
  return block;
}

}  // namespace pv
