// Blocks "block0".."block4" (under any game's "block/" folder, or any "blockN"): brick, wood, stone,
// ice and metal. Numbers from 5 on repeat the five looks in deeper tones.
#include <cmath>

#include "platform/render/LookRules.h"

namespace pv {

namespace {

using P = LookPainter;
constexpr int kSize = 128;

// The full tile with slightly rounded corners, which every block look fills before its details.
P::Sdf whole() { return P::rounded_rect(0, 0, kSize, kSize, 6); }

void brick(P& p, float tone) {
  Color mortar = shade({0.8f, 0.75f, 0.68f, 1}, tone);
  Color brick = shade({0.72f, 0.25f, 0.15f, 1}, tone);
  p.fill(whole(), mortar);
  for (int row = 0; row < 4; ++row) {
    // Even rows start half a brick to the left, so the joints are staggered. Bricks of 58 by 26 in
    // cells of 64 by 32 leave 6 pixels of mortar between them.
    float y0 = row * 32.0f + 3, off = row % 2 ? 0.0f : -32.0f;
    for (float x = off; x < kSize; x += 64)
      p.fill_vertical(P::rounded_rect(x + 3, y0, x + 61, y0 + 26, 3), shade(brick, 1.15f), shade(brick, 0.85f));
  }
}

void wood(P& p, float tone) {
  Color wood = shade({0.72f, 0.5f, 0.26f, 1}, tone);
  p.fill(whole(), shade(wood, 0.6f));
  for (int i = 0; i < 3; ++i) {
    // Planks 39 wide every 42 pixels start at 2, 44 and 86; the darker base shows through the gaps
    // of 3.
    float x0 = i * 42.0f + 2;
    p.fill_vertical(P::rounded_rect(x0, 2, x0 + 39, kSize - 2, 4), shade(wood, 1.15f), shade(wood, 0.9f));
    for (int g = 0; g < 3; ++g)
      p.fill(P::segment({x0 + 10 + g * 9.0f, 12}, {x0 + 8 + g * 9.0f, kSize - 12.0f}, 1), shade(wood, 0.75f));
  }
}

void stone(P& p, float tone) {
  Color stone = shade({0.58f, 0.6f, 0.62f, 1}, tone);
  p.fill(whole(), shade(stone, 0.65f));
  // Each cobble is left, top, right, bottom, with 4 pixels of the dark base between neighbours.
  const float cobbles[][4] = {{4, 4, 60, 56}, {64, 4, 124, 40}, {64, 44, 124, 90}, {4, 60, 60, 124}, {64, 94, 124, 124}};
  for (const auto& c : cobbles)
    p.fill_vertical(P::rounded_rect(c[0], c[1], c[2], c[3], 12), shade(stone, 1.2f), shade(stone, 0.9f));
  p.fill(P::segment({20, 20}, {38, 40}, 1.2f), shade(stone, 0.6f));
}

void ice(P& p, float tone) {
  Color ice = shade({0.65f, 0.88f, 1.0f, 1}, tone);
  p.fill_vertical(whole(), shade(ice, 1.2f), shade(ice, 0.85f));
  p.outline(whole(), 6, {1, 1, 1, 0.8f});
  p.fill(P::segment({24, 30}, {50, 14}, 4), {1, 1, 1, 0.75f});
  p.fill(P::segment({24, 52}, {76, 20}, 3), {1, 1, 1, 0.55f});
}

void metal(P& p, float tone) {
  Color steel = shade({0.6f, 0.64f, 0.7f, 1}, tone);
  p.fill_vertical(whole(), shade(steel, 1.25f), shade(steel, 0.8f));
  p.outline(whole(), 6, shade(steel, 0.55f));
  for (float x : {18.0f, 110.0f})
    for (float y : {18.0f, 110.0f}) {
      p.fill(P::circle(x, y, 7), shade(steel, 0.6f));
      // The small light circle sits up and to the left of the rivet's centre, so the rivet looks
      // raised.
      p.fill(P::circle(x - 2, y - 2, 3), shade(steel, 1.4f));
    }
  p.fill(P::segment({36, 64}, {92, 64}, 3), shade(steel, 0.65f));
}

void block(P& p, int n) {
  // The tone drops by 0.15 for every five numbers and starts over after three steps: block 7 is
  // stone (7 % 5 = 2) at 0.85, block 10 brick at 0.7, block 15 brick at 1 again.
  float tone = 1.0f - 0.15f * static_cast<float>((n / 5) % 3);
  switch (n % 5) {
    case 0: return brick(p, tone);
    case 1: return wood(p, tone);
    case 2: return stone(p, tone);
    case 3: return ice(p, tone);
    default: return metal(p, tone);
  }
}

// Line pieces "line_0".."line_5" of the card board: which two edges each piece joins
// (0 up-down, 1 left-right, 2 left-down, 3 left-up, 4 up-right, 5 right-down).
void line_piece(P& p, int index) {
  static const char* const kJoins[] = {"ud", "lr", "ld", "lu", "ur", "rd"};
  // Higher numbers wrap round, so line_7 draws the same piece as line_1.
  const char* joins = kJoins[index % 6];
  // The ends lie 4 pixels outside the tile, so the band runs right through the edge and meets the
  // next piece without a gap.
  auto end = [](char side) -> P::Point {
    switch (side) {
      case 'u': return {64, -4};
      case 'd': return {64, kSize + 4.0f};
      case 'l': return {-4, 64};
      default: return {kSize + 4.0f, 64};
    }
  };
  // A soft glow about a thick bright band: it reads across the board at a glance.
  struct Layer {
    float width;
    Color color;
  };
  // Widest and faintest first: each narrower layer is painted over the last, and the opaque core
  // must come at the end to stay solid.
  const Layer layers[] = {{76, {1, 1, 1, 0.12f}}, {58, {1, 1, 1, 0.22f}}, {40, {1, 1, 1, 0.45f}}, {28, {1, 1, 1, 1}}};
  // The two arms are joined into one shape before filling; filled separately, the see-through
  // layers would be brighter where they overlap at the centre.
  for (const Layer& l : layers)
    p.fill(P::join(P::segment(end(joins[0]), {64, 64}, l.width / 2), P::segment({64, 64}, end(joins[1]), l.width / 2)), l.color);
}

}  // namespace

// Each pattern captures the digits as n[0], so the number is not negative and the remainders above
// stay in range. The name must start the path or follow a slash: "block7" and "any/block_7" match,
// "myblock7" does not.
void add_block_looks(LookRules& rules) {
  rules.add("blocks", R"((?:^|/)block_?(\d+)$)", kSize, kSize, [](P& p, const std::vector<int>& n) { block(p, n[0]); });
  rules.add("lines", R"((?:^|/)line_(\d+)$)", kSize, kSize, [](P& p, const std::vector<int>& n) { line_piece(p, n[0]); });
}

}  // namespace pv
