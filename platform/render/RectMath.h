#pragma once
#include <algorithm>

#include <SDL.h>

namespace pv {

// SDL's rectangle answers worked out inline, to the same result: the draw lists and their
// comparison ask them for every piece of a frame, where a library call costs more than the sum.
inline bool rect_empty(const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; }

// SDL_HasIntersection.
inline bool rects_meet(const SDL_Rect& a, const SDL_Rect& b) {
  if (rect_empty(a) || rect_empty(b)) return false;
  return std::max(a.x, b.x) < std::min(a.x + a.w, b.x + b.w) && std::max(a.y, b.y) < std::min(a.y + a.h, b.y + b.h);
}

// SDL_IntersectRect: whether they meet, and where in `out` when they do.
inline bool rect_overlap(const SDL_Rect& a, const SDL_Rect& b, SDL_Rect& out) {
  if (rect_empty(a) || rect_empty(b)) return false;
  const int x = std::max(a.x, b.x), y = std::max(a.y, b.y);
  out = {x, y, std::min(a.x + a.w, b.x + b.w) - x, std::min(a.y + a.h, b.y + b.h) - y};
  return !rect_empty(out);
}

// SDL_UnionRect.
inline SDL_Rect rect_union(const SDL_Rect& a, const SDL_Rect& b) {
  if (rect_empty(a)) return rect_empty(b) ? SDL_Rect{0, 0, 0, 0} : b;
  if (rect_empty(b)) return a;
  const int x = std::min(a.x, b.x), y = std::min(a.y, b.y);
  return {x, y, std::max(a.x + a.w, b.x + b.w) - x, std::max(a.y + a.h, b.y + b.h) - y};
}

}  // namespace pv
