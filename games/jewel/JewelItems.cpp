// Zeriv Ivavavur's items: line blasts down a column and along a row, a blast over a range,
// shuffle, blocks made see-through, one kind of jewel destroyed, paused time and full time.
#include "platform/render/looks/ItemIcon.h"
#include "games/jewel/JewelLooks.h"

namespace pv {

namespace {

const Color kGems[] = {{0.9f, 0.15f, 0.2f, 1}, {0.2f, 0.45f, 1.0f, 1}, {0.2f, 0.8f, 0.3f, 1}, {1.0f, 0.85f, 0.15f, 1}, {0.7f, 0.3f, 0.9f, 1}};
const Color kBeam{1.0f, 0.9f, 0.3f, 1};

// Gems on a 3 × 3 board except where `skip` says (column, row), and never in the number's corner.
template <typename Skip>
void board(ItemIcon& i, float r, Skip skip) {
  int k = 0;
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col, ++k)
      if (!(col == 2 && row == 2) && !skip(col, row)) i.gem(30 + col * 34.0f, 30 + row * 34.0f, r, kGems[k % 5]);
}

const ItemSet kItems = {{
    {{0.25f, 0.5f, 0.9f, 1}, [](ItemIcon& i) {  // a column blasted by a vertical line
       board(i, 11, [](int col, int) { return col == 1; });
       i.beam({64, 16}, {64, 112}, 8, kBeam);
       i.ink(ItemIcon::arrow({64, 40}, {64, 14}, 3, 9), {1, 1, 1, 1}, 2.5f);
       i.ink(ItemIcon::arrow({64, 88}, {64, 114}, 3, 9), {1, 1, 1, 1}, 2.5f);
     }},
    {{0.3f, 0.7f, 0.45f, 1}, [](ItemIcon& i) {  // a row blasted by a horizontal line
       board(i, 11, [](int, int row) { return row == 1; });
       i.beam({16, 64}, {112, 64}, 8, kBeam);
       i.ink(ItemIcon::arrow({40, 64}, {14, 64}, 3, 9), {1, 1, 1, 1}, 2.5f);
       i.ink(ItemIcon::arrow({88, 64}, {114, 64}, 3, 9), {1, 1, 1, 1}, 2.5f);
     }},
    {{0.9f, 0.3f, 0.2f, 1}, [](ItemIcon& i) {  // a blast over a range of jewels
       board(i, 10, [](int col, int row) { return col == 1 || row == 1; });
       i.burst(64, 64, 36, {1.0f, 0.55f, 0.1f, 1});
     }},
    {{0.55f, 0.35f, 0.85f, 1}, [](ItemIcon& i) {
       i.gem(40, 102, 10, kGems[0]);
       i.gem(64, 18, 9, kGems[1]);
       i.shuffle();
     }},
    {{0.45f, 0.45f, 0.55f, 1}, [](ItemIcon& i) {  // the covering block turned see-through
       i.bricks(24, 28, 104, 96, 0.35f);
       i.gem(64, 64, 24, kGems[3]);
       i.sparkle(28, 30, 12);
       i.sparkle(100, 34, 9);
     }},
    {{0.95f, 0.6f, 0.75f, 1}, [](ItemIcon& i) {  // every jewel of one kind
       const Color c = kGems[0];
       i.lightning(50, 54, 34, kBeam);
       i.lightning(80, 54, 34, kBeam);
       i.gem(64, 30, 17, c);
       i.gem(34, 80, 17, c);
       i.gem(84, 76, 15, c);
     }},
    {{0.95f, 0.75f, 0.15f, 1}, [](ItemIcon& i) { i.pause(60, 60, 60); }},
    {{0.2f, 0.65f, 0.8f, 1}, [](ItemIcon& i) { i.hourglass_full(60, 62, 80); }},
}};

}  // namespace

const ItemSet& jewel_items() { return kItems; }

}  // namespace pv
