// Zeza Duduvo's arena: floors "zezaduduvo/pan_N" (a 25 x 25 grid of cells), blocks
// "zezaduduvo/cube_0" (plain) and "cube_1" (item block), barriers "bari_N", tank parts
// "tread_N" and "turret_N" (light, tinted by the player's colour), the markers' ground plates
// "mark_N" (the player's number) and "mark_ai", ladybug shells "ladybug_N", the wreck, the
// pickups "pickup_N" (each kind its own pictogram) and the players' buttons "pad_N"
// (0 up, 1 down, 2 right, 3 left) and "fire_pad"; "zezaduduvo/title", the tank seen from
// above that stands for the game on the menu and the game-ready screen.
#include <cmath>
#include <numbers>
#include <string>

#include "games/zezaduduvo/ZezaduduvoLooks.h"
#include "platform/render/LookRules.h"
#include "platform/render/looks/ItemIcon.h"

namespace pv {

namespace {

using P = LookPainter;
// The painters below write their coordinates out for a 128-pixel tile with its centre at 64, so
// changing this size means redrawing them.
constexpr int kTile = 128;
constexpr int kFloor = 500;
const Color kWhite{1, 1, 1, 1};
const Color kInk{0.1f, 0.1f, 0.12f, 1};

// The floor number wraps at four grounds, so floor 5 looks like floor 1. Checks, grid lines and
// border go on in that order, so each later layer covers the edges of the one before.
void floor(P& p, int n) {
  static const Color grounds[] = {{0.36f, 0.58f, 0.3f, 1}, {0.82f, 0.7f, 0.45f, 1}, {0.82f, 0.88f, 0.94f, 1}, {0.42f, 0.45f, 0.5f, 1}};
  const Color& g = grounds[n % 4];
  p.clear(g);
  float cell = kFloor / 25.0f;
  for (int i = 0; i < 25; ++i)
    for (int j = 0; j < 25; ++j)
      if ((i + j) % 2) p.fill(P::rounded_rect(i * cell, j * cell, (i + 1) * cell, (j + 1) * cell, 0), shade(g, 0.93f));
  for (int i = 0; i <= 25; ++i) {
    float v = i * cell;
    p.fill(P::segment({v, 0}, {v, kFloor}, 0.6f), shade(g, 0.8f));
    p.fill(P::segment({0, v}, {kFloor, v}, 0.6f), shade(g, 0.8f));
  }
  p.outline(P::rounded_rect(0, 0, kFloor, kFloor, 0), 6, shade(g, 0.55f));
}

void plain_block(P& p) {
  p.fill(P::rounded_rect(0, 0, kTile, kTile, 4), {0.36f, 0.33f, 0.3f, 1});
  for (int row = 0; row < 4; ++row) {
    // Even rows start half a brick to the left. Their bricks span -29 to 29, 35 to 93 and 99 to
    // 157, so a brick cut at the right edge goes on at the left edge of the next tile.
    float y0 = row * 32.0f + 3, off = row % 2 ? 0.0f : -32.0f;
    for (float x = off; x < kTile; x += 64)
      p.fill_vertical(P::rounded_rect(x + 3, y0, x + 61, y0 + 26, 3), {1, 1, 1, 1}, {0.85f, 0.85f, 0.85f, 1});
  }
}

void item_block(P& p) {
  P::Sdf box = P::rounded_rect(0, 0, kTile, kTile, 8);
  p.fill_vertical(box, {1, 1, 1, 1}, {0.8f, 0.8f, 0.8f, 1});
  p.outline(box, 10, {0.35f, 0.3f, 0.25f, 1});
  p.fill(P::segment({10, 10}, {118, 118}, 5), {0.55f, 0.5f, 0.45f, 1});
  p.fill(P::segment({10, 118}, {118, 10}, 5), {0.55f, 0.5f, 0.45f, 1});
  P::Sdf s = P::star(64, 66, 40, 17, 5);
  p.fill(s, {1.0f, 0.75f, 0.1f, 1});
  p.outline(s, 4, {0.5f, 0.3f, 0.0f, 1});
}

void barrier(P& p, int n) {
  P::Sdf all = P::rounded_rect(0, 0, kTile, kTile, 10);
  // Numbers wrap at three pictures. The match places no barrier for a roll of 3, so 0, 1 and 2 are
  // enough.
  switch (n % 3) {
    case 0:  // water
      p.fill_vertical(all, {0.3f, 0.65f, 0.95f, 1}, {0.1f, 0.3f, 0.7f, 1});
      for (int k = 0; k < 4; ++k) {
        float y = 22.0f + k * 28;
        p.fill(P::segment({18, y}, {50, y - 6}, 3), {1, 1, 1, 0.6f});
        p.fill(P::segment({62, y + 8}, {104, y + 2}, 3), {1, 1, 1, 0.5f});
      }
      break;
    case 1:  // hazard stripes
      p.fill(all, {0.15f, 0.15f, 0.15f, 1});
      // Each stripe leans right by a full tile height, so the count starts below zero: the stripe
      // for k = -3 starts at x = -96 on the bottom edge and reaches x = 32 at the top.
      for (int k = -3; k < 6; ++k) {
        float x = k * 32.0f;
        p.fill(P::polygon({{x, kTile}, {x + 16, kTile}, {x + 16 + kTile, 0}, {x + kTile, 0}}), {1.0f, 0.8f, 0.1f, 1});
      }
      p.outline(all, 6, {0.1f, 0.1f, 0.1f, 1});
      break;
    default:  // lava between rocks
      p.fill(all, {1.0f, 0.4f, 0.05f, 1});
      for (float x : {26.0f, 84.0f})
        for (float y : {28.0f, 88.0f}) p.fill(P::regular(x + (y > 50 ? 10 : 0), y, 22, 6), {0.3f, 0.22f, 0.2f, 1});
      break;
  }
}

void tread(P& p) {
  p.fill(P::rounded_rect(0, 0, kTile, kTile, 6), {0.85f, 0.85f, 0.85f, 1});
  p.fill(P::rounded_rect(18, 6, 110, 122, 10), kWhite);
  for (float x : {4.0f, 112.0f}) {
    p.fill(P::rounded_rect(x, 0, x + 12, kTile, 3), {0.25f, 0.25f, 0.27f, 1});
    // Eight links at a step of 16 fill the 128 pixels exactly, so the pattern repeats without a
    // seam when the tile is stacked.
    for (int k = 0; k < 8; ++k) p.fill(P::rounded_rect(x, k * 16.0f + 2, x + 12, k * 16.0f + 8, 1), {0.45f, 0.45f, 0.47f, 1});
  }
}

void turret(P& p) {
  p.fill_vertical(P::rounded_rect(0, 0, kTile, kTile, 20), kWhite, {0.8f, 0.8f, 0.8f, 1});
  p.outline(P::circle(64, 64, 30), 5, {0.55f, 0.55f, 0.55f, 1});
  p.fill(P::circle(64, 64, 12), {0.6f, 0.6f, 0.6f, 1});
}

// The disc inside the ring has an alpha of only 0.18, so what lies under the plate stays visible
// around the text.
void plate(P& p, const std::string& text) {
  p.fill(P::ring(64, 64, 54, 7), kWhite);
  p.fill(P::circle(64, 64, 46), {1, 1, 1, 0.18f});
  p.text(text, 64, 112, 22, kWhite);
}

void ladybug(P& p, int n) {
  static const Color shells[] = {{0.9f, 0.12f, 0.1f, 1}, {1.0f, 0.5f, 0.1f, 1}, {0.95f, 0.8f, 0.1f, 1}};
  // Starts from full transparency so that the corners around the round shell stay see-through.
  p.clear({0, 0, 0, 0});
  // The head goes down first: it spans y 2 to 42 and the shell starts at y 20, so the shell covers
  // its lower part.
  p.fill(P::circle(64, 22, 20), kInk);
  P::Sdf body = P::circle(64, 72, 52);
  p.fill_vertical(body, shade(shells[n % 3], 1.2f), shade(shells[n % 3], 0.8f));
  p.fill(P::segment({64, 24}, {64, 124}, 2.5f), kInk);
  for (float x : {40.0f, 88.0f})
    for (float y : {56.0f, 92.0f}) p.fill(P::circle(x, y, 9), kInk);
}

void wreck(P& p) {
  p.fill(P::rounded_rect(0, 0, kTile, kTile, 10), {0.18f, 0.16f, 0.15f, 1});
  for (float x : {30.0f, 70.0f, 96.0f}) p.fill(P::circle(x, 40 + x / 3, 9), {1.0f, 0.45f, 0.1f, 0.9f});
  p.fill(P::segment({20, 100}, {100, 84}, 4), {0.35f, 0.33f, 0.3f, 1});
}

// The pickups: energy by the amount it gives, speed, shield, bullet push, power, fire rate.
void pickup(P& p, int n) {
  static const Color badges[] = {{0.25f, 0.65f, 0.3f, 1}, {0.2f, 0.45f, 0.85f, 1}, {0.2f, 0.7f, 0.85f, 1},
                                 {0.2f, 0.7f, 0.3f, 1},   {0.1f, 0.75f, 0.35f, 1}, {0.9f, 0.55f, 0.15f, 1},
                                 {0.85f, 0.2f, 0.2f, 1},  {0.55f, 0.3f, 0.8f, 1}};
  // Badge colour and pictogram both take n % 8, so they stay in step, and pickup 9 looks like
  // pickup 1. A new kind needs a table entry, a case and a larger modulus in both places.
  ItemIcon i(p, badges[n % 8]);
  const Color glow{0.5f, 1.0f, 0.5f, 1};
  switch (n % 8) {
    case 0: i.plus(62, 58, 26, glow); i.label("+4", 64, 100, 26, kWhite); break;
    case 1:
      i.chevrons(64, 24, 2, kWhite);
      i.speed_lines(16, 50, 88, 14, 3);
      i.label("SPD", 76, 92, 24, kWhite);
      break;
    case 2: i.shield(62, 62, 78, {0.7f, 0.9f, 1.0f, 1}); break;
    case 3: i.plus(62, 56, 30, glow); i.label("+6", 64, 102, 26, kWhite); break;
    case 4: i.battery(34, 22, 94, 86, 1.0f, glow); i.label("+10", 64, 106, 24, kWhite); break;
    case 5:
      i.shell({44, 64}, {100, 64}, 12, {0.95f, 0.9f, 0.75f, 1});
      i.speed_lines(12, 40, 64, 14, 3);
      break;
    case 6: i.burst(62, 60, 40, {1.0f, 0.85f, 0.2f, 1}); i.label("POW", 62, 62, 26, kWhite); break;
    default:
      for (int k = 0; k < 3; ++k) i.shell({18.0f + k * 32, 64}, {42.0f + k * 32, 64}, 9, {1.0f, 0.9f, 0.6f, 1});
      i.chevrons(64, 88, 1, kWhite);
      break;
  }
}

void pad(P& p, int n) {
  p.fill(P::rounded_rect(4, 4, 124, 124, 22), {1, 1, 1, 0.35f});
  p.outline(P::rounded_rect(4, 4, 124, 124, 22), 6, kWhite);
  // Picture rows run top down: "up" points at y = 0.
  static const float turns[] = {0, 180, 90, 270};
  float a = turns[n % 4] * std::numbers::pi_v<float> / 180;
  // Turns a point about the centre (64, 64). Because y runs down, a positive angle turns
  // clockwise: at 90 degrees the tip (64, 26) has dy = -38 and lands at (102, 64), which points
  // right.
  auto at = [&](float x, float y) {
    float dx = x - 64, dy = y - 64;
    return P::Point{64 + dx * std::cos(a) - dy * std::sin(a), 64 + dx * std::sin(a) + dy * std::cos(a)};
  };
  p.fill(P::polygon({at(64, 26), at(100, 84), at(28, 84)}), kWhite);
}

void fire_pad(P& p) {
  p.fill(P::circle(64, 64, 60), {1, 1, 1, 0.4f});
  p.fill(P::ring(64, 64, 56, 5), kWhite);
  p.fill(P::ring(64, 64, 26, 4), kWhite);
  p.fill(P::segment({64, 20}, {64, 108}, 3), kWhite);
  p.fill(P::segment({20, 64}, {108, 64}, 3), kWhite);
}

// A tank seen from above, gun pointing up: treads either side, hull, round turret.
void tank(P& p) {
  Color hull{0.3f, 0.6f, 1, 1}, tread{0.2f, 0.22f, 0.27f, 1};
  for (float x : {18.0f, 88.0f}) {
    P::Sdf t = P::rounded_rect(x, 30, x + 22, 118, 6);
    p.fill(t, tread);
    // Gives seven links, from y 38 to y 110. Stopping before 114 keeps the last one, 4 pixels
    // high, inside the tread, which ends at 118.
    for (float y = 38; y < 114; y += 12) p.fill(P::rounded_rect(x + 3, y, x + 19, y + 4, 1), shade(tread, 1.6f));
  }
  // Overlaps each tread by 6 pixels (34 to 40 and 88 to 94), so no gap shows between hull and
  // treads.
  P::Sdf body = P::rounded_rect(34, 38, 94, 112, 10);
  p.fill_vertical(body, shade(hull, 1.2f), shade(hull, 0.8f));
  p.outline(body, 3, shade(hull, 0.5f));
  P::Sdf gun = P::rounded_rect(58, 4, 70, 64, 3);
  p.fill(gun, {0.25f, 0.26f, 0.3f, 1});
  p.outline(gun, 2, kInk);
  // Drawn after the gun: the barrel runs down to y 64 and the turret's top edge is at y 54, so the
  // turret hides where the barrel ends.
  P::Sdf turret = P::circle(64, 76, 22);
  p.fill_vertical(turret, shade(hull, 1.35f), shade(hull, 0.9f));
  p.outline(turret, 3, shade(hull, 0.5f));
}

}  // namespace

// Each rule ties a name pattern to a picture size and a painter. Painters that read n[0] need the
// capture group in their pattern; without it there is no number to read. The groups accept digits
// only, so no minus sign gets through to the % that picks a table entry.
void add_zezaduduvo_looks(LookRules& rules) {
  rules.add("zezaduduvo", R"(zezaduduvo/pan_(\d+))", kFloor, kFloor, [](P& p, const std::vector<int>& n) { floor(p, n[0]); });
  // Comes before the next rule, whose pattern fits cube_1 as well. The $ keeps this one from
  // taking names such as cube_10.
  rules.add("zezaduduvo", R"(zezaduduvo/cube_1$)", kTile, kTile, [](P& p, const std::vector<int>&) { item_block(p); });
  rules.add("zezaduduvo", R"(zezaduduvo/cube_\d+$)", kTile, kTile, [](P& p, const std::vector<int>&) { plain_block(p); });
  rules.add("zezaduduvo", R"(zezaduduvo/bari_(\d+))", kTile, kTile, [](P& p, const std::vector<int>& n) { barrier(p, n[0]); });
  rules.add("zezaduduvo", R"(zezaduduvo/tread_\d+)", kTile, kTile, [](P& p, const std::vector<int>&) { tread(p); });
  rules.add("zezaduduvo", R"(zezaduduvo/turret_\d+)", kTile, kTile, [](P& p, const std::vector<int>&) { turret(p); });
  rules.add("zezaduduvo", R"(zezaduduvo/mark_ai)", kTile, kTile, [](P& p, const std::vector<int>&) { plate(p, "AI"); });
  // Names count players from 0 and labels from 1, so mark_0 shows "1P". The digit pattern can't
  // match mark_ai, so the two mark rules don't overlap.
  rules.add("zezaduduvo", R"(zezaduduvo/mark_(\d))", kTile, kTile,
            [](P& p, const std::vector<int>& n) { plate(p, std::to_string(n[0] + 1) + "P"); });
  rules.add("zezaduduvo", R"(zezaduduvo/ladybug_(\d+))", kTile, kTile, [](P& p, const std::vector<int>& n) { ladybug(p, n[0]); });
  rules.add("zezaduduvo", R"(zezaduduvo/wreck)", kTile, kTile, [](P& p, const std::vector<int>&) { wreck(p); });
  rules.add("zezaduduvo", R"(zezaduduvo/pickup_(\d+))", kTile, kTile, [](P& p, const std::vector<int>& n) { pickup(p, n[0]); });
  rules.add("zezaduduvo", R"(zezaduduvo/pad_(\d))", kTile, kTile, [](P& p, const std::vector<int>& n) { pad(p, n[0]); });
  rules.add("zezaduduvo", R"(zezaduduvo/fire_pad)", kTile, kTile, [](P& p, const std::vector<int>&) { fire_pad(p); });
  rules.add("zezaduduvo", R"(zezaduduvo/title$)", kTile, kTile, [](P& p, const std::vector<int>&) { tank(p); });
}

}  // namespace pv
