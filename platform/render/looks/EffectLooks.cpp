// Feedback looks of the board games, white so the object's colour tints them: "fx/glow", the
// bright frame that a selected card stands in (its soft shadow falls down and to the right,
// so the card seems lifted off the felt), and "fx/halo", the round glow under a moving jewel.
#include <algorithm>

#include "platform/render/LookRules.h"

namespace pv {

namespace {

using P = LookPainter;
constexpr int kSize = 128;

// Soft edge: layers of falling opacity outside a shape.
void glow_around(P& p, const P::Sdf& s, float reach, float strength) {
  constexpr int kLayers = 6;
  for (int i = kLayers; i >= 1; --i) {
    float grow = reach * i / kLayers;
    p.fill([&](float x, float y) { return s(x, y) - grow; }, {1, 1, 1, strength / kLayers});
  }
}

// The card covers the middle 74 % of the picture (the frame sits 13 % out from each edge).
void card_glow(P& p) {
  P::Sdf card = P::rounded_rect(17, 17, kSize - 17, kSize - 17, 10);
  P::Sdf shadow = P::rounded_rect(23, 25, kSize - 11, kSize - 9, 12);
  p.fill([&](float x, float y) { return shadow(x, y) - 4; }, {0, 0, 0, 0.35f});
  glow_around(p, card, 14, 0.9f);
  p.outline([&](float x, float y) { return card(x, y) - 5; }, 6, {1, 1, 1, 1});
}

void halo(P& p) {
  P::Sdf core = P::circle(64, 64, 40);
  glow_around(p, core, 22, 1.0f);
  p.fill(core, {1, 1, 1, 0.55f});
}

}  // namespace

void add_effect_looks(LookRules& rules) {
  rules.add("effects", R"((?:^|/)fx/glow$)", kSize, kSize, [](P& p, const std::vector<int>&) { card_glow(p); });
  rules.add("effects", R"((?:^|/)fx/halo$)", kSize, kSize, [](P& p, const std::vector<int>&) { halo(p); });
}

}  // namespace pv
