// Feedback looks of the board games, white so the object's colour tints them: "fx/glow", the
// bright frame over the edge of a selected card, and "fx/halo", the round glow under a moving
// piece.
#include <algorithm>

#include "platform/render/LookRules.h"

namespace pv {

namespace {

using P = LookPainter;
constexpr int kSize = 128;

// Soft edge: layers of falling opacity outside a shape (and, when `inside`, over it too).
void glow_around(P& p, const P::Sdf& s, float reach, float strength, bool inside) {
  constexpr int kLayers = 6;
  for (int i = kLayers; i >= 1; --i) {
    float grow = reach * i / kLayers;
    p.fill([&](float x, float y) { return inside ? s(x, y) - grow : std::max(s(x, y) - grow, -s(x, y)); },
           {1, 1, 1, strength / kLayers});
  }
}

// The card covers the middle 74 % of the picture, which lies over it: a thick bright rim on
// the card's edge and a soft glow outside it, open in the middle so the face shows.
void card_glow(P& p) {
  P::Sdf card = P::rounded_rect(17, 17, kSize - 17, kSize - 17, 10);
  glow_around(p, card, 16, 0.85f, false);
  p.outline([&](float x, float y) { return card(x, y) - 3; }, 9, {1, 1, 1, 1});
}

void halo(P& p) {
  P::Sdf core = P::circle(64, 64, 40);
  glow_around(p, core, 22, 1.0f, true);
  p.fill(core, {1, 1, 1, 0.55f});
}

}  // namespace

void add_effect_looks(LookRules& rules) {
  rules.add("effects", R"((?:^|/)fx/glow$)", kSize, kSize, [](P& p, const std::vector<int>&) { card_glow(p); });
  rules.add("effects", R"((?:^|/)fx/halo$)", kSize, kSize, [](P& p, const std::vector<int>&) { halo(p); });
}

}  // namespace pv
