// The in-game head-up display: "hud/trough" and "hud/vtrough" (the dark well a gauge fills), "hud/band" (the
// strip along a player's edge), the gauge icons "hud/clock", "hud/combo" (a flame) and
// "hud/goal" (a chequered flag), "hud/bag" (the item button), "hud/badge" (a count badge),
// "hud/zoom" (a magnifier), the heart-letter token "hud/token" with its halo "hud/glow", and
// "hud/cover_N", the backdrop of the unused half in a one-player game (0 card felt, 1 gem
// night, 2 dusk over a field, 3 a daytime sky, 4 a steel floor, 5 evening hills). Tokens, glows and badges are white or light so the widget's colour tints them.
#include <algorithm>
#include <cmath>

#include "platform/render/LookRules.h"

namespace pv {

namespace {

using P = LookPainter;
constexpr int kIcon = 96;
const Color kInk{0.12f, 0.12f, 0.16f, 1};

// Opaque inside: the value a gauge's logic keeps lies under it.
void trough(P& p) {
  float w = static_cast<float>(p.width()), h = static_cast<float>(p.height());
  P::Sdf well = P::rounded_rect(1, 1, w - 1, h - 1, std::min(w, h) / 2 - 1);
  p.fill_vertical(well, {0.02f, 0.03f, 0.05f, 1}, {0.12f, 0.13f, 0.17f, 1});
  p.outline(well, 2.5f, {1, 1, 1, 0.7f});
}

void band(P& p) {
  float w = static_cast<float>(p.width()), h = static_cast<float>(p.height());
  p.fill_vertical(P::rounded_rect(-1, -1, w + 1, h + 1, 0), {0.1f, 0.12f, 0.16f, 0.92f}, {0.02f, 0.03f, 0.05f, 0.96f});
  p.fill(P::rounded_rect(-1, 0, w + 1, 2.5f, 0), {1, 1, 1, 0.35f});
}

void clock(P& p) {
  P::Sdf face = P::circle(48, 48, 40);
  p.fill_vertical(face, {1, 1, 1, 1}, {0.82f, 0.86f, 0.92f, 1});
  p.outline(face, 6, {0.2f, 0.75f, 0.45f, 1});
  for (int k = 0; k < 12; k += 3) {
    float a = static_cast<float>(k) * 3.14159265f / 6;
    p.fill(P::circle(48 + 29 * std::sin(a), 48 - 29 * std::cos(a), 3.5f), kInk);
  }
  p.fill(P::join(P::segment({48, 48}, {48, 24}, 3.5f), P::segment({48, 48}, {66, 56}, 3.5f)), kInk);
  p.fill(P::circle(48, 48, 5), {0.9f, 0.2f, 0.2f, 1});
}

void flame(P& p) {
  P::Sdf outer = P::join(P::circle(48, 62, 28), P::polygon({{22, 56}, {50, 4}, {74, 56}}));
  p.fill_vertical(outer, {1, 0.85f, 0.2f, 1}, {0.95f, 0.3f, 0.05f, 1});
  p.outline(outer, 4, {0.6f, 0.15f, 0.0f, 1});
  P::Sdf inner = P::join(P::circle(48, 70, 14), P::polygon({{35, 66}, {50, 34}, {61, 66}}));
  p.fill(inner, {1, 0.97f, 0.7f, 1});
}

void flag(P& p) {
  p.fill(P::rounded_rect(14, 8, 22, 92, 3), {0.85f, 0.85f, 0.9f, 1});
  p.fill(P::circle(18, 8, 6), {1, 0.8f, 0.2f, 1});
  P::Sdf cloth = P::rounded_rect(22, 14, 86, 58, 3);
  p.fill(cloth, {1, 1, 1, 1});
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 6; ++col)
      if ((row + col) % 2 == 0) {
        float x0 = 22 + col * 64.0f / 6, y0 = 14 + row * 11.0f;
        p.fill(P::rounded_rect(x0, y0, x0 + 64.0f / 6, y0 + 11, 0), kInk);
      }
  p.outline(cloth, 2.5f, kInk);
}

void bag(P& p) {
  Color leather{0.78f, 0.45f, 0.18f, 1};
  P::Sdf body = P::join(P::circle(48, 60, 32), P::polygon({{30, 34}, {66, 34}, {78, 60}, {18, 60}}));
  p.fill_vertical(body, shade(leather, 1.3f), shade(leather, 0.8f));
  p.outline(body, 4, shade(leather, 0.45f));
  P::Sdf neck = P::polygon({{34, 14}, {62, 14}, {56, 34}, {40, 34}});
  p.fill(neck, shade(leather, 1.15f));
  p.outline(neck, 3, shade(leather, 0.45f));
  p.fill(P::rounded_rect(30, 30, 66, 38, 4), {1, 0.82f, 0.2f, 1});
  p.fill(P::star(48, 64, 16, 7, 5), {1, 0.9f, 0.35f, 1});
}

void badge(P& p) {
  P::Sdf disc = P::circle(32, 32, 28);
  p.fill_vertical(disc, {1, 0.4f, 0.35f, 1}, {0.85f, 0.08f, 0.1f, 1});
  p.outline(disc, 4, {1, 1, 1, 1});
}

void magnifier(P& p) {
  p.fill(P::segment({62, 62}, {86, 86}, 8), {0.55f, 0.35f, 0.2f, 1});
  p.fill(P::circle(42, 42, 26), {0.75f, 0.9f, 1, 0.55f});
  p.fill(P::ring(42, 42, 28, 5), {0.92f, 0.94f, 1, 1});
  p.fill(P::join(P::rounded_rect(30, 39, 54, 45, 2), P::rounded_rect(39, 30, 45, 54, 2)), {1, 1, 1, 1});
}

void token(P& p) {
  P::Sdf disc = P::circle(48, 48, 44);
  p.fill_vertical(disc, {1, 1, 1, 1}, {0.8f, 0.8f, 0.84f, 1});
  p.outline(disc, 4, {0.35f, 0.35f, 0.4f, 1});
  p.fill(P::circle(34, 28, 9), {1, 1, 1, 0.55f});
}

void glow(P& p) {
  for (int r = 46; r > 0; r -= 4) p.fill(P::circle(48, 48, static_cast<float>(r)), {1, 1, 1, 0.09f});
}

// A dim backdrop with a faint pattern of the game's own pieces.
void cover(P& p, int theme) {
  struct Theme {
    Color top, bottom;
  };
  static const Theme themes[] = {
      {{0.05f, 0.22f, 0.15f, 1}, {0.02f, 0.09f, 0.06f, 1}},   // card felt
      {{0.14f, 0.08f, 0.26f, 1}, {0.04f, 0.03f, 0.1f, 1}},    // gem night
      {{0.12f, 0.1f, 0.24f, 1}, {0.05f, 0.04f, 0.09f, 1}},    // dusk over a field
      {{0.2f, 0.42f, 0.68f, 1}, {0.07f, 0.16f, 0.3f, 1}},     // a daytime sky
      {{0.22f, 0.24f, 0.2f, 1}, {0.08f, 0.09f, 0.07f, 1}},    // a steel floor
      {{0.3f, 0.36f, 0.5f, 1}, {0.1f, 0.12f, 0.18f, 1}},      // evening hills
  };
  int kind = std::clamp(theme, 0, 5);
  float w = static_cast<float>(p.width()), h = static_cast<float>(p.height());
  P::Sdf all = P::rounded_rect(-1, -1, w + 1, h + 1, 0);
  p.fill_vertical(all, themes[kind].top, themes[kind].bottom);
  for (int row = 0; row < 5; ++row)
    for (int col = 0; col < 5; ++col) {
      float x = 26 + col * 51.0f + (row % 2) * 25, y = 26 + row * 51.0f;
      Color faint{1, 1, 1, 0.05f};
      if (kind == 0) p.fill(P::rounded_rect(x - 13, y - 17, x + 13, y + 17, 4), faint);
      else if (kind == 1) p.fill(P::regular(x, y, 15, 4 + (row + col) % 3), faint);
      else if (kind == 2) p.fill(P::star(x, y, 15, 5, 4, 45.0f * static_cast<float>((row + col) % 2)), faint);
      else if (kind == 3) p.fill(P::join(P::circle(x - 8, y + 2, 9), P::join(P::circle(x + 2, y - 4, 11), P::circle(x + 12, y + 3, 8))), faint);
      else if (kind == 4) p.fill(P::rounded_rect(x - 16, y - 16, x + 16, y + 16, 3), faint);
      else p.fill(P::segment({x - 14, y + 8}, {x + 6, y - 10}, 3), faint);
    }
  p.fill(P::circle(w / 2, h * 0.4f, w * 0.45f), {1, 1, 1, 0.04f});
}

}  // namespace

void add_hud_looks(LookRules& rules) {
  auto plain = [&rules](const std::string& name, int w, int h, void (*paint)(P&)) {
    rules.add("hud", "^hud/" + name + "$", w, h, [paint](P& p, const std::vector<int>&) { paint(p); });
  };
  plain("trough", 256, 32, trough);
  plain("vtrough", 32, 256, trough);
  plain("band", 64, 64, band);
  plain("clock", kIcon, kIcon, clock);
  plain("combo", kIcon, kIcon, flame);
  plain("goal", kIcon, kIcon, flag);
  plain("bag", kIcon, kIcon, bag);
  plain("badge", 64, 64, badge);
  plain("zoom", kIcon, kIcon, magnifier);
  plain("token", kIcon, kIcon, token);
  plain("glow", kIcon, kIcon, glow);
  rules.add("hud", R"(^hud/cover_?(\d*)$)", 256, 256, [](P& p, const std::vector<int>& n) { cover(p, n[0]); });
}

}  // namespace pv
