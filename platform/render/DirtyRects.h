#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include <SDL.h>

#include "platform/render/DrawList.h"

namespace pv {

// Where two recorded frames differ: the places of the pieces that only one of them draws,
// and of those drawn in both whose order changed. Pieces are matched by what they draw,
// wherever they stand in the list, so a change in one corner leaves the rest of the picture
// alone. For SDL's drawing, a rectangle that reaches into a copied piece
// (DrawList::Piece::copied) grows to hold all of it, so that piece is drawn exactly as a
// whole frame would draw it.
class DirtyRects {
public:
  // More separate rectangles than this are joined, the nearest first.
  static constexpr size_t kMost = 8;
  DirtyRects();

  // The rectangles to draw again (none when the frames look alike); a few at most, merged
  // where they meet, and the whole target when the sizes differ. `whole_copies`: grown to
  // hold every copied piece they reach (for drawing through SDL).
  const std::vector<SDL_Rect>& between(const DrawList& before, const DrawList& after, bool whole_copies = true);

private:
  void add(const SDL_Rect& r);
  void merge();
  bool take_whole(const DrawList& list);

  std::vector<std::pair<uint64_t, int>> before_, after_;
  std::vector<int> was_at_;  // for each piece of the later frame, its match's place in the earlier, or -1
  std::vector<SDL_Rect> rects_;
};

}  // namespace pv
