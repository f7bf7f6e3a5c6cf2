// The duck game's own looks: the ducks "texture/duck/duck0" (player 1, yellow) and "duck1"
// (player 2, white and blue), facing right, and the hills "texture/duck/back/hills", a band
// of rolling hills with clouds over a clear sky that stands in front of the stage's sky
// "texture/duck/back/back0_N", a gradient from day (1) through sunset and night to dawn (6).
#include <algorithm>
#include <cmath>

#include "games/duck/DuckLooks.h"
#include "platform/render/LookRules.h"

namespace pv {

namespace {

using P = LookPainter;
const Color kInk{0.12f, 0.1f, 0.1f, 1};

P::Sdf ellipse(float cx, float cy, float rx, float ry) {
  return [=](float x, float y) {
    float dx = (x - cx) / rx, dy = (y - cy) / ry;
    return (std::sqrt(dx * dx + dy * dy) - 1) * std::min(rx, ry);
  };
}

// 128 x 110: body on the left, head up on the right, beak pointing right.
void duck(P& p, int n) {
  Color body = n == 1 ? Color{0.92f, 0.95f, 1, 1} : Color{1, 0.86f, 0.22f, 1};
  Color wing = n == 1 ? Color{0.45f, 0.62f, 0.95f, 1} : Color{0.95f, 0.66f, 0.12f, 1};
  Color beak{1, 0.5f, 0.1f, 1};
  P::Sdf torso = ellipse(54, 70, 44, 30);
  P::Sdf head = P::circle(92, 36, 24);
  P::Sdf tail = P::polygon({{6, 52}, {24, 62}, {18, 80}});
  P::Sdf whole = P::join(P::join(torso, head), tail);
  p.fill_vertical(whole, shade(body, 1.1f), shade(body, 0.85f));
  p.outline(whole, 3, shade(body, 0.5f));
  p.fill(P::polygon({{110, 34}, {127, 42}, {110, 50}}), beak);
  p.outline(P::polygon({{110, 34}, {127, 42}, {110, 50}}), 2, shade(beak, 0.6f));
  p.fill(P::circle(98, 30, 6), {1, 1, 1, 1});
  p.fill(P::circle(100, 30, 3.5f), kInk);
  P::Sdf w = ellipse(48, 70, 24, 13);
  p.fill_vertical(w, shade(wing, 1.15f), shade(wing, 0.85f));
  p.outline(w, 2, shade(wing, 0.55f));
}

// 256 x 128, transparent above the hills.
void hills(P& p) {
  Color far{0.45f, 0.72f, 0.42f, 1}, near{0.3f, 0.6f, 0.25f, 1};
  p.fill([](float x, float y) { return 86 - 14 * std::sin(x / 256 * 2 * 3.14159f * 2) - y; }, far);
  p.fill([](float x, float y) { return 100 - 10 * std::sin(x / 256 * 2 * 3.14159f * 3 + 1) - y; }, near);
  for (float cx : {40.0f, 150.0f, 220.0f}) {
    float cy = cx < 100 ? 30 : (cx < 200 ? 14 : 40);
    P::Sdf cloud = P::join(P::join(ellipse(cx, cy + 6, 16, 6), P::circle(cx - 6, cy + 2, 6)), P::circle(cx + 5, cy, 8));
    p.fill(cloud, {1, 1, 1, 0.85f});
  }
}

// 64 x 256 skies, one per stage look "back0_N": day, afternoon, sunset, dusk, night, dawn.
void sky(P& p, int n) {
  static const Color kTops[] = {{0.25f, 0.55f, 0.95f, 1}, {0.3f, 0.5f, 0.85f, 1}, {0.35f, 0.3f, 0.7f, 1},
                                {0.22f, 0.18f, 0.45f, 1}, {0.05f, 0.07f, 0.2f, 1}, {0.45f, 0.55f, 0.9f, 1}};
  static const Color kFoots[] = {{0.7f, 0.88f, 1, 1}, {1, 0.9f, 0.6f, 1}, {1, 0.55f, 0.3f, 1},
                                 {0.85f, 0.45f, 0.5f, 1}, {0.2f, 0.25f, 0.45f, 1}, {1, 0.75f, 0.7f, 1}};
  int k = ((n - 1) % 6 + 6) % 6;
  p.fill_vertical(P::rounded_rect(0, 0, 64, 256, 0), kTops[k], kFoots[k]);
  if (k == 4)
    for (int i = 0; i < 14; ++i) p.fill(P::circle(static_cast<float>((i * 37) % 64), static_cast<float>((i * 53) % 160), 1.2f), {1, 1, 0.9f, 0.9f});
}

}  // namespace

void add_duck_looks(LookRules& rules) {
  rules.add("duck", R"((?:^|/)duck/duck(\d)$)", 128, 110, [](P& p, const std::vector<int>& n) { duck(p, n[0]); });
  rules.add("duck", R"((?:^|/)duck/back/back0_(\d+)$)", 64, 256, [](P& p, const std::vector<int>& n) { sky(p, n[0]); });
  rules.add("duck", R"((?:^|/)duck/back/hills$)", 256, 128, [](P& p, const std::vector<int>&) { hills(p); });
}

}  // namespace pv
