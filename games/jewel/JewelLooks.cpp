// Jewels "jewel/card/jewel_0".."jewel_9" (also "jewel0"): every kind has its own shape AND
// its own colour, so players who cannot tell the colours apart still tell the shapes.
#include <array>

#include "games/jewel/JewelLooks.h"
#include "platform/render/LookRules.h"

namespace pv {

namespace {

using P = LookPainter;
constexpr int kSize = 128;

struct Jewel {
  Color color;
  P::Sdf (*shape)();
};

const std::array<Jewel, 10> kJewels = {{
    {{0.9f, 0.1f, 0.15f, 1}, [] { return P::circle(64, 64, 50); }},
    {{0.15f, 0.4f, 0.95f, 1}, [] { return P::rounded_rect(18, 18, 110, 110, 10); }},
    {{0.1f, 0.75f, 0.25f, 1}, [] { return P::regular(64, 74, 60, 3); }},
    {{0.98f, 0.85f, 0.1f, 1}, [] { return P::regular(64, 64, 56, 4); }},
    {{0.6f, 0.2f, 0.85f, 1}, [] { return P::subtract(P::circle(64, 64, 54), P::circle(92, 46, 42)); }},
    {{1.0f, 0.5f, 0.05f, 1}, [] { return P::star(64, 68, 60, 26, 5); }},
    {{1.0f, 0.45f, 0.7f, 1}, [] { return P::heart(64, 66, 116); }},
    {{0.1f, 0.85f, 0.9f, 1}, [] {
       return P::join(P::rounded_rect(12, 46, 116, 82, 8), P::rounded_rect(46, 12, 82, 116, 8));
     }},
    {{0.85f, 0.87f, 0.9f, 1}, [] { return P::regular(64, 66, 54, 5); }},
    {{0.6f, 0.38f, 0.2f, 1}, [] { return P::subtract(P::circle(64, 64, 52), P::circle(64, 64, 22)); }},
}};

void jewel(P& p, int kind) {
  const Jewel& j = kJewels[kind % kJewels.size()];
  P::Sdf s = j.shape();
  p.fill_vertical(s, shade(j.color, 1.3f), shade(j.color, 0.75f));
  p.outline(s, 5, shade(j.color, 0.45f));
  // A shine spot, clipped to the shape.
  P::Sdf spot = P::circle(46, 42, 12);
  p.fill([&](float x, float y) { return std::max(spot(x, y), s(x, y) + 6); }, {1, 1, 1, 0.7f});
}

}  // namespace

void add_jewel_looks(LookRules& rules) {
  rules.add("jewels", R"((?:^|/)jewel_?(\d+)$)", kSize, kSize, [](P& p, const std::vector<int>& n) { jewel(p, n[0]); });
  // The house advert shows one of the game's jewels.
  rules.add("jewels", R"(^advert/house$)", kSize, kSize, [](P& p, const std::vector<int>&) { jewel(p, 5); });
}

}  // namespace pv
