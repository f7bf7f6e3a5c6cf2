#include "platform/render/DirtyRects.h"

#include <algorithm>

#include "platform/render/RectMath.h"

namespace pv {

namespace {

void gather(const DrawList& list, std::vector<std::pair<uint64_t, int>>& out) {
  out.clear();
  const auto& pieces = list.pieces();
  for (size_t i = 0; i < pieces.size(); ++i)
    if (!pieces[i].hidden) out.emplace_back(pieces[i].hash, static_cast<int>(i));
  std::sort(out.begin(), out.end());
}

// Whether `out` is what gather() makes of `list`: every piece shown, once, with its hash.
bool gathered(const DrawList& list, const std::vector<std::pair<uint64_t, int>>& out) {
  const auto& pieces = list.pieces();
  size_t shown = 0;
  for (const auto& p : pieces) shown += !p.hidden;
  if (shown != out.size()) return false;
  for (size_t k = 0; k < out.size(); ++k) {
    const auto [hash, i] = out[k];
    if (i < 0 || static_cast<size_t>(i) >= pieces.size() || pieces[i].hidden || pieces[i].hash != hash) return false;
    if (k > 0 && !(out[k - 1] < out[k])) return false;
  }
  return true;
}

long area(const SDL_Rect& r) { return static_cast<long>(r.w) * r.h; }

// Two places are drawn as one where they overlap (nothing is painted twice), or where they
// meet and their union adds little: a small change beside a long gauge is not drawn as the
// box round both.
bool join(const SDL_Rect& a, const SDL_Rect& b) {
  constexpr long kSlack = 1024;  // pixels a join may add, for what one rectangle more costs
  if (rects_meet(a, b)) return true;
  if (!(a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h)) return false;
  return area(rect_union(a, b)) <= area(a) + area(b) + kSlack;
}

}  // namespace

// The most rectangles ever held at once, taken up front: a frame never allocates for them.
DirtyRects::DirtyRects() { rects_.reserve(4 * kMost + 1); }

const std::vector<SDL_Rect>& DirtyRects::between(const DrawList& before, const DrawList& after, bool whole_copies) {
  rects_.clear();
  if (before.width() != after.width() || before.height() != after.height()) {
    rects_.push_back({0, 0, after.width(), after.height()});
    return rects_;
  }
  // The earlier frame is most often the later one of the last call, already gathered.
  std::swap(before_, after_);
  if (!gathered(before, before_)) gather(before, before_);
  gather(after, after_);
  // Pieces found in both frames are matched; each of the others is drawn again where it is
  // or was.
  was_at_.reserve(after.pieces().capacity());  // grows with the list, never on its own
  was_at_.assign(after.pieces().size(), -1);
  size_t i = 0, j = 0;
  while (i < before_.size() || j < after_.size()) {
    if (j == after_.size() || (i < before_.size() && before_[i].first < after_[j].first)) {
      add(before.pieces()[before_[i++].second].bounds);
    } else if (i == before_.size() || after_[j].first < before_[i].first) {
      add(after.pieces()[after_[j++].second].bounds);
    } else {
      was_at_[after_[j++].second] = before_[i++].second;
    }
  }
  // A matched piece now drawn after one that came after it before may show differently where
  // the two overlap: it is drawn again.
  int latest = -1;
  for (size_t k = 0; k < was_at_.size(); ++k) {
    if (was_at_[k] < 0) continue;
    if (was_at_[k] < latest) add(after.pieces()[k].bounds);
    else latest = was_at_[k];
  }
  merge();
  for (int pass = 0; whole_copies && pass < 8 && take_whole(after); ++pass) merge();
  return rects_;
}

bool DirtyRects::take_whole(const DrawList& list) {
  bool grew = false;
  for (SDL_Rect& r : rects_)
    for (const auto& p : list.pieces()) {
      if (!p.copied || p.hidden || !rects_meet(p.bounds, r)) continue;
      const SDL_Rect both = rect_union(r, p.bounds);
      if (both.x == r.x && both.y == r.y && both.w == r.w && both.h == r.h) continue;
      r = both;
      grew = true;
    }
  return grew;
}

void DirtyRects::add(const SDL_Rect& r) {
  if (r.w <= 0 || r.h <= 0) return;
  for (SDL_Rect& have : rects_)
    if (join(have, r)) {
      have = rect_union(have, r);
      return;
    }
  rects_.push_back(r);
  if (rects_.size() > 4 * kMost) merge();
}

void DirtyRects::merge() {
  for (;;) {
    for (bool joined = true; joined;) {
      joined = false;
      for (size_t a = 0; a < rects_.size() && !joined; ++a)
        for (size_t b = a + 1; b < rects_.size() && !joined; ++b)
          if (join(rects_[a], rects_[b])) {
            rects_[a] = rect_union(rects_[a], rects_[b]);
            rects_.erase(rects_.begin() + static_cast<long>(b));
            joined = true;
          }
    }
    if (rects_.size() <= kMost) return;
    // Too many: the two whose union adds the least become one (a spray of sparks is not
    // drawn as the box round it and a gauge across the screen), and what that now overlaps.
    size_t best_a = 0, best_b = 1;
    long best = -1;
    for (size_t a = 0; a < rects_.size(); ++a)
      for (size_t b = a + 1; b < rects_.size(); ++b) {
        const SDL_Rect both = rect_union(rects_[a], rects_[b]);
        long added = area(both) - area(rects_[a]) - area(rects_[b]);
        if (best < 0 || added < best) best = added, best_a = a, best_b = b;
      }
    rects_[best_a] = rect_union(rects_[best_a], rects_[best_b]);
    rects_.erase(rects_.begin() + static_cast<long>(best_b));
  }
}

}  // namespace pv
