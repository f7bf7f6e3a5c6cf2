// Dedi Duvuzev's battlefield and controls, all under "dediduvuzev/": the ground "groundN"
// (earth under a grass edge), the sky "skyN", mountain ridges "mountainsN", clouds "cloudsN",
// the hold buttons "drive_left", "drive_right", "barrel_up", "barrel_down", "fire_button",
// the power bar "power_bar", the wind arrow "wind_arrow", the turn pointer "hand", and "title",
// an artillery piece with the arc of its shot that stands for the game on the menu.
#include <array>
#include <string>
#include <vector>

#include "games/dediduvuzev/DediduvuzevLooks.h"
#include "platform/render/LookRules.h"

namespace pv {

namespace {

using P = LookPainter;

const Color kInk{0.1f, 0.12f, 0.16f, 1};
const Color kWhite{1, 1, 1, 1};

// N picks one of three landscapes: green meadow, autumn, snow.
const Color kGrass[] = {{0.35f, 0.7f, 0.25f, 1}, {0.85f, 0.55f, 0.15f, 1}, {0.92f, 0.95f, 1, 1}};
const Color kEarth[] = {{0.5f, 0.33f, 0.18f, 1}, {0.55f, 0.36f, 0.22f, 1}, {0.45f, 0.45f, 0.52f, 1}};
const Color kSkyTop[] = {{0.3f, 0.55f, 0.95f, 1}, {0.95f, 0.55f, 0.35f, 1}, {0.55f, 0.65f, 0.85f, 1}};
const Color kSkyLow[] = {{0.75f, 0.9f, 1, 1}, {1, 0.85f, 0.6f, 1}, {0.9f, 0.93f, 1, 1}};
const Color kRidge[] = {{0.35f, 0.5f, 0.6f, 1}, {0.55f, 0.35f, 0.4f, 1}, {0.7f, 0.75f, 0.85f, 1}};

int pick(int n) { return n % 3; }

void ground(P& p, int n) {
  int i = pick(n);
  p.fill_vertical(P::rounded_rect(0, 0, 128, 128, 0), shade(kEarth[i], 1.1f), shade(kEarth[i], 0.75f));
  for (int k = 0; k < 9; ++k) {  // pebbles
    float x = static_cast<float>((k * 37) % 120 + 4), y = static_cast<float>(30 + (k * 53) % 90);
    p.fill(P::circle(x, y, 3 + k % 3), shade(kEarth[i], 0.6f));
  }
  p.fill_vertical(P::rounded_rect(0, 0, 128, 18, 0), shade(kGrass[i], 1.15f), kGrass[i]);
  for (int k = 0; k < 16; ++k) {  // grass tufts hanging over the edge
    float x = k * 8.0f + 4;
    p.fill(P::polygon({{x - 4, 16}, {x + 4, 16}, {x, 24.0f + (k % 3) * 3}}), kGrass[i]);
  }
}

void sky(P& p, int n) {
  int i = pick(n);
  p.fill_vertical(P::rounded_rect(0, 0, 64, 256, 0), kSkyTop[i], kSkyLow[i]);
}

void mountains(P& p, int n) {
  int i = pick(n);
  const float peaks[][2] = {{0, 150}, {40, 60}, {85, 120}, {130, 30}, {175, 110}, {215, 70}, {256, 140}};
  std::vector<P::Point> far{{0, 256}};
  for (const auto& k : peaks) far.push_back({k[0], k[1]});
  far.push_back({256, 256});
  p.fill_vertical(P::polygon(far), shade(kRidge[i], 1.1f), shade(kRidge[i], 0.8f));
  for (const auto& k : peaks)  // snow caps
    if (k[1] < 80) p.fill(P::polygon({{k[0] - 14, k[1] + 22}, {k[0], k[1]}, {k[0] + 14, k[1] + 22}}), {1, 1, 1, 0.9f});
}

void clouds(P& p) {
  const Color c{1, 1, 1, 0.85f};
  for (const auto& k : {std::array<float, 3>{40, 70, 28}, {80, 55, 36}, {125, 72, 26}, {190, 60, 30}, {220, 72, 22}})
    p.fill(P::circle(k[0], k[1], k[2]), c);
}

void round_button(P& p, const Color& face) {
  p.fill(P::circle(64, 66, 60), {0, 0, 0, 0.35f});
  p.fill_vertical(P::circle(64, 62, 58), shade(face, 1.2f), shade(face, 0.8f));
  p.outline(P::circle(64, 62, 58), 4, {1, 1, 1, 0.8f});
}

void triangle(P& p, float dx, float dy) {
  // An arrow head pointing along (dx, dy), centred in the button.
  float cx = 64, cy = 62, r = 30;
  float px = -dy, py = dx;
  p.fill(P::polygon({{cx + dx * r, cy + dy * r},
                     {cx - dx * r * 0.6f + px * r * 0.9f, cy - dy * r * 0.6f + py * r * 0.9f},
                     {cx - dx * r * 0.6f - px * r * 0.9f, cy - dy * r * 0.6f - py * r * 0.9f}}),
         kInk);
}

void drive(P& p, bool left) {
  round_button(p, {0.55f, 0.75f, 1, 1});
  triangle(p, left ? -1.0f : 1.0f, 0);
  // Tread marks under the arrow.
  for (int k = 0; k < 4; ++k) p.fill(P::rounded_rect(38 + k * 14.0f, 96, 46 + k * 14.0f, 104, 2), kInk);
}

void barrel(P& p, bool up) {
  p.fill(P::rounded_rect(4, 6, 124, 90, 18), {0, 0, 0, 0.35f});
  p.fill_vertical(P::rounded_rect(4, 2, 124, 86, 18), {1, 0.92f, 0.65f, 1}, {0.9f, 0.7f, 0.35f, 1});
  // A little barrel on a dome, tilted up or down, and an arrow.
  p.fill(P::circle(40, 62, 18), kInk);
  float ex = up ? 74.0f : 80.0f, ey = up ? 28.0f : 66.0f;
  p.fill(P::segment({40, 58}, {ex, ey}, 6), kInk);
  float ay = up ? 32.0f : 62.0f;
  float tip = up ? -16.0f : 16.0f;
  p.fill(P::polygon({{104, ay + tip}, {92, ay}, {116, ay}}), kInk);
  p.fill(P::segment({104, ay}, {104, ay - tip * 0.6f}, 3.5f), kInk);
}

void fire(P& p) {
  round_button(p, {0.95f, 0.3f, 0.2f, 1});
  p.fill(P::star(64, 62, 34, 16, 8), {1, 0.85f, 0.3f, 1});
  p.fill(P::circle(64, 62, 13), kWhite);
}

void power_bar(P& p) {
  p.fill_vertical(P::rounded_rect(0, 0, 32, 128, 6), {1, 1, 1, 1}, {0.75f, 0.75f, 0.75f, 1});
  for (int k = 1; k < 4; ++k) p.fill(P::rounded_rect(2, k * 32.0f - 1, 30, k * 32.0f + 1, 0), {0, 0, 0, 0.35f});
}

void wind_arrow(P& p) {
  p.fill(P::polygon({{0, 20}, {96, 20}, {96, 6}, {128, 32}, {96, 58}, {96, 44}, {0, 44}}), kWhite);
  for (int k = 0; k < 3; ++k) p.fill(P::rounded_rect(12 + k * 26.0f, 29, 26 + k * 26.0f, 35, 3), {0.3f, 0.5f, 0.7f, 0.9f});
}

void hand(P& p) {
  p.fill(P::polygon({{20, 20}, {108, 20}, {64, 112}}), {0, 0, 0, 0.4f});
  p.fill(P::polygon({{24, 14}, {104, 14}, {64, 104}}), kWhite);
  p.outline(P::polygon({{24, 14}, {104, 14}, {64, 104}}), 5, kInk);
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

void add_dediduvuzev_looks(LookRules& rules) {
  const std::string dir = R"((?:^|/)dediduvuzev/)";
  rules.add("dediduvuzev", dir + R"(ground(\d+)$)", 128, 128, [](P& p, const std::vector<int>& n) { ground(p, n[0]); });
  rules.add("dediduvuzev", dir + R"(sky(\d+)$)", 64, 256, [](P& p, const std::vector<int>& n) { sky(p, n[0]); });
  rules.add("dediduvuzev", dir + R"(mountains(\d+)$)", 256, 256, [](P& p, const std::vector<int>& n) { mountains(p, n[0]); });
  rules.add("dediduvuzev", dir + R"(clouds\d*$)", 256, 128, [](P& p, const std::vector<int>&) { clouds(p); });
  rules.add("dediduvuzev", dir + R"(drive_left$)", 128, 128, [](P& p, const std::vector<int>&) { drive(p, true); });
  rules.add("dediduvuzev", dir + R"(drive_right$)", 128, 128, [](P& p, const std::vector<int>&) { drive(p, false); });
  rules.add("dediduvuzev", dir + R"(barrel_up$)", 128, 92, [](P& p, const std::vector<int>&) { barrel(p, true); });
  rules.add("dediduvuzev", dir + R"(barrel_down$)", 128, 92, [](P& p, const std::vector<int>&) { barrel(p, false); });
  rules.add("dediduvuzev", dir + R"(fire_button$)", 128, 128, [](P& p, const std::vector<int>&) { fire(p); });
  rules.add("dediduvuzev", dir + R"(power_bar$)", 32, 128, [](P& p, const std::vector<int>&) { power_bar(p); });
  rules.add("dediduvuzev", dir + R"(wind_arrow$)", 128, 64, [](P& p, const std::vector<int>&) { wind_arrow(p); });
  rules.add("dediduvuzev", dir + R"(hand$)", 128, 128, [](P& p, const std::vector<int>&) { hand(p); });
  rules.add("dediduvuzev", dir + R"(title$)", 128, 128, [](P& p, const std::vector<int>&) { artillery(p); });
}

}  // namespace pv
