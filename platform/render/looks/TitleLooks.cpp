// Pictures that stand for a game on the menu's tiles and the game-ready screen, where the game's
// own looks have none: "title/tank" (a tank seen from above) and "title/artillery" (an
// artillery piece on a hill with the arc of its shot).
#include "platform/render/LookRules.h"

namespace pv {

namespace {

using P = LookPainter;
constexpr int kSize = 128;
const Color kInk{0.12f, 0.12f, 0.16f, 1};

// A tank seen from above, gun pointing up: treads either side, hull, round turret.
void tank(P& p) {
  Color hull{0.3f, 0.6f, 1, 1}, tread{0.2f, 0.22f, 0.27f, 1};
  for (float x : {18.0f, 88.0f}) {
    P::Sdf t = P::rounded_rect(x, 30, x + 22, 118, 6);
    p.fill(t, tread);
    for (float y = 38; y < 114; y += 12) p.fill(P::rounded_rect(x + 3, y, x + 19, y + 4, 1), shade(tread, 1.6f));
  }
  P::Sdf body = P::rounded_rect(34, 38, 94, 112, 10);
  p.fill_vertical(body, shade(hull, 1.2f), shade(hull, 0.8f));
  p.outline(body, 3, shade(hull, 0.5f));
  P::Sdf gun = P::rounded_rect(58, 4, 70, 64, 3);
  p.fill(gun, {0.25f, 0.26f, 0.3f, 1});
  p.outline(gun, 2, kInk);
  P::Sdf turret = P::circle(64, 76, 22);
  p.fill_vertical(turret, shade(hull, 1.35f), shade(hull, 0.9f));
  p.outline(turret, 3, shade(hull, 0.5f));
}

// An artillery piece on the left of a hill, barrel raised, and the dotted arc of its shot
// falling to the right with the shell at its end.
void artillery(P& p) {
  p.fill([](float x, float y) { return 104 + 0.002f * (x - 64) * (x - 64) - y; }, {0.45f, 0.62f, 0.35f, 1});
  for (int k = 0; k <= 9; ++k) {
    float t = k / 9.0f, x = 34 + 80 * t, y = 72 - 150 * t + 150 * t * t;
    p.fill(P::circle(x, y, 3.2f), {1, 0.85f, 0.3f, 1});
  }
  P::Sdf shell = P::circle(114, 72, 7);
  p.fill(shell, {0.3f, 0.3f, 0.34f, 1});
  p.outline(shell, 2, kInk);
  P::Sdf barrel = P::segment({26, 86}, {44, 66}, 5);
  p.fill(barrel, {0.25f, 0.26f, 0.3f, 1});
  Color body{0.3f, 0.6f, 1, 1};
  P::Sdf hull = P::rounded_rect(8, 84, 44, 102, 6);
  p.fill_vertical(hull, shade(body, 1.2f), shade(body, 0.8f));
  p.outline(hull, 2, shade(body, 0.5f));
  P::Sdf dome = P::circle(26, 86, 10);
  p.fill(dome, shade(body, 1.25f));
  p.outline(dome, 2, shade(body, 0.5f));
  for (float x : {16.0f, 26.0f, 36.0f}) p.fill(P::circle(x, 104, 4), {0.2f, 0.22f, 0.27f, 1});
}

}  // namespace

void add_title_looks(LookRules& rules) {
  rules.add("titles", R"(^title/tank$)", kSize, kSize, [](P& p, const std::vector<int>&) { tank(p); });
  rules.add("titles", R"(^title/artillery$)", kSize, kSize, [](P& p, const std::vector<int>&) { artillery(p); });
}

}  // namespace pv
