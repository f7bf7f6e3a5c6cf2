#pragma once
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/engine/Vec3.h"

namespace pv {

// Word-at-a-time mixing of what something is made of, cheap enough to run over every shown
// object each frame: equal fingerprints mean nothing that went in changed.
struct Hasher {
  uint64_t h = 0x9E3779B97F4A7C15ull;
  void word(uint64_t v) {
    h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    h *= 0xBF58476D1CE4E5B9ull;
  }
  void f(float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    word(bits);
  }
  void v(const Vec3& p) { f(p.x), f(p.y), f(p.z); }
  void c(const Color& k) { f(k.r), f(k.g), f(k.b), f(k.a); }
  void s(const std::string& text) { word(std::hash<std::string_view>{}(text)), word(text.size()); }
};

}  // namespace pv
