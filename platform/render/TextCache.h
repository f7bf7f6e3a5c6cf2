#pragma once
#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/engine/Widget.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace pv {

// A block of text drawn in white (tinted when drawn) on one texture, its lines aligned
// within the block's width.
struct TextBlock {
  SDL_Texture* texture = nullptr;
  uint64_t serial = 0;  // tells this block from a later one made at the same address
  int width = 0, height = 0;  // pixels
  int line_height = 0;
  std::vector<int> line_widths;
};

// Rendered strings for one renderer, keyed by text, pixel size, wrap width, alignment and
// weight; the least recently used are dropped beyond the capacity. Colour is not part of the
// key: blocks are white and tinted by the vertex colour, so fades and colour loops reuse them.
class TextCache {
public:
  TextCache(SDL_Renderer* renderer, uint32_t target_format, size_t capacity = 384);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // Null for empty text or when no font is available.
  const TextBlock* get(const std::string& utf8, int pixel_size, int wrap_width, TextAlign align, bool bold = false);
  size_t size() const { return entries_.size(); }
  // Blocks handed out since the last call stay valid until the next one, even past the
  // capacity: a frame's batched geometry still points at them.
  void begin_frame() { ++frame_; }

private:
  using Key = std::tuple<std::string, int, int, int, bool>;
  using Lookup = std::tuple<std::string_view, int, int, int, bool>;  // finds a key without copying the text
  struct Entry {
    Key key;
    TextBlock block;
    long used = 0;
  };
  TextBlock render(const std::string& utf8, int pixel_size, int wrap_width, TextAlign align, bool bold);

  SDL_Renderer* renderer_;
  uint32_t format_;
  size_t capacity_;
  std::list<Entry> entries_;  // most recent first
  // Orders keys and lookups alike as views, so a lookup needs no copy of the text.
  struct KeyLess {
    using is_transparent = void;
    template <class K>
    static Lookup view(const K& k) {
      return {std::string_view(std::get<0>(k)), std::get<1>(k), std::get<2>(k), std::get<3>(k), std::get<4>(k)};
    }
    template <class A, class B>
    bool operator()(const A& a, const B& b) const { return view(a) < view(b); }
  };
  std::map<Key, std::list<Entry>::iterator, KeyLess> index_;
  long frame_ = 0;
  uint64_t serial_ = 0;
};

}  // namespace pv
