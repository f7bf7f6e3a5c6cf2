// Frames and fills: backgrounds "back..." (vertical gradients, the hue picked by the name's
// numbers), buttons "button..." / "btn..." (rounded rectangles), panels "panel" / "popup" /
// "window", input fields "field", gauges "gauge..." / "bar..." (rounded bars drawn by their scale), the empty slot
// "rect", a round "dot", plain "white" and the see-through "alpha" (a picture slot left empty).
// Most are white or light so the widget's colour tints them.
#include <cmath>

#include "platform/render/LookRules.h"

namespace pv {

namespace {

using P = LookPainter;

void background(P& p, const std::vector<int>& n) {
  float hue = 200.0f + 47.0f * static_cast<float>(n[0] * 7 + n[1]);
  P::Sdf all = P::rounded_rect(-1, -1, p.width() + 1, p.height() + 1, 0);
  p.fill_vertical(all, hsv(hue, 0.45f, 0.95f), hsv(hue + 30, 0.7f, 0.45f));
  for (int i = 0; i < 6; ++i) {
    float x = std::fmod(37.0f * (i + 1) * (n[0] + 3), static_cast<float>(p.width()));
    float y = std::fmod(53.0f * (i + 2) * (n[1] + 2), static_cast<float>(p.height()));
    p.fill(P::circle(x, y, 10.0f + i * 4), {1, 1, 1, 0.08f});
  }
}

void button(P& p) {
  P::Sdf b = P::rounded_rect(2, 2, p.width() - 2, p.height() - 2, 22);
  p.fill_vertical(b, {1, 1, 1, 1}, {0.82f, 0.82f, 0.84f, 1});
  p.outline(b, 3, {0.55f, 0.55f, 0.6f, 1});
}

void panel(P& p) {
  P::Sdf b = P::rounded_rect(2, 2, p.width() - 2, p.height() - 2, 26);
  p.fill(b, {1, 1, 1, 1});  // opaque: a see-through panel is its widget's colour
  p.outline(b, 5, {0.6f, 0.62f, 0.7f, 1});
}

void gauge(P& p) {
  P::Sdf bar = P::rounded_rect(1, 1, p.width() - 1, p.height() - 1, p.height() / 2.0f - 1);
  p.fill_vertical(bar, {1, 1, 1, 1}, {0.78f, 0.78f, 0.78f, 1});
}

void field(P& p) {
  P::Sdf b = P::rounded_rect(2, 2, p.width() - 2, p.height() - 2, 12);
  p.fill(b, {1, 1, 1, 1});
  p.outline(b, 3, {0.55f, 0.58f, 0.65f, 1});
}

void empty_slot(P& p) {
  P::Sdf slot = P::rounded_rect(6, 6, p.width() - 6, p.height() - 6, 16);
  p.fill(slot, {0, 0, 0, 0.25f});
  p.outline(slot, 5, {1, 1, 1, 0.85f});
}

}  // namespace

void add_frame_looks(LookRules& rules) {
  rules.add("backgrounds", R"((?:^|/)back[a-z_]*?(\d*)_?(\d*)$)", 128, 256, background);
  rules.add("buttons", R"((?:^|/|_)(?:button|btn)[a-z_]*\d*$)", 256, 96, [](P& p, const std::vector<int>&) { button(p); });
  rules.add("panels", R"((?:^|/|_)(?:panel|popup|window)[a-z_]*\d*$)", 256, 256,
            [](P& p, const std::vector<int>&) { panel(p); });
  rules.add("gauges", R"((?:^|/|_)(?:gauge|bar)[a-z_]*\d*$)", 256, 32, [](P& p, const std::vector<int>&) { gauge(p); });
  rules.add("fields", R"((?:^|/)field$)", 128, 64, [](P& p, const std::vector<int>&) { field(p); });
  rules.add("fills", R"((?:^|/)dot$)", 64, 64, [](P& p, const std::vector<int>&) { p.fill(P::circle(32, 32, 31), {1, 1, 1, 1}); });
  rules.add("slots", R"((?:^|/)rect$)", 128, 128, [](P& p, const std::vector<int>&) { empty_slot(p); });
  rules.add("fills", R"((?:^|/)white$)", 8, 8, [](P& p, const std::vector<int>&) { p.clear({1, 1, 1, 1}); });
  rules.add("fills", R"((?:^|/)alpha$)", 8, 8, [](P& p, const std::vector<int>&) { p.clear({1, 1, 1, 0}); });
}

}  // namespace pv
