// Zeza Duduvo's items: three energy refills, the stunning shot, the shot that walls a tank in
// bricks, the shield, the shot that clears the bricks around it, and the laser.
#include <cmath>
#include <numbers>

#include "platform/render/looks/ItemIcon.h"
#include "games/zezaduduvo/ZezaduduvoLooks.h"

namespace pv {

namespace {

using P = LookPainter;

const Color kWhite{1, 1, 1, 1};
const Color kBolt{1.0f, 0.9f, 0.2f, 1};

// Energy back: the battery filled to the level, and one chevron per step up.
void energy(ItemIcon& i, float fill, const char* percent, int steps, const Color& c) {
  i.battery(20, 36, 58, 104, fill, c);
  i.label(percent, 86, 30, 20, kWhite);
  i.chevrons(88, 46, steps, {0.4f, 1.0f, 0.4f, 1});
}

const ItemSet kItems = {{
    {{0.85f, 0.35f, 0.3f, 1}, [](ItemIcon& i) { energy(i, 0.3f, "30%", 1, {1.0f, 0.3f, 0.2f, 1}); }},
    {{0.9f, 0.65f, 0.2f, 1}, [](ItemIcon& i) { energy(i, 0.5f, "50%", 2, {1.0f, 0.85f, 0.1f, 1}); }},
    {{0.3f, 0.7f, 0.35f, 1}, [](ItemIcon& i) { energy(i, 1.0f, "100%", 3, {0.35f, 1.0f, 0.3f, 1}); }},
    {{0.3f, 0.35f, 0.75f, 1}, [](ItemIcon& i) {  // a stunning shot
       i.ball(58, 68, 26);
       i.lightning(60, 62, 66, kBolt);
       i.lightning(24, 40, 24, kBolt);
       i.lightning(96, 40, 24, kBolt);
     }},
    {{0.55f, 0.6f, 0.65f, 1}, [](ItemIcon& i) {  // a tank walled in by bricks
       i.bricks(22, 26, 98, 92);
       i.ball(60, 59, 14);
     }},
    {{0.2f, 0.6f, 0.9f, 1}, [](ItemIcon& i) { i.shield(62, 62, 82, {0.7f, 0.85f, 1.0f, 1}); }},
    {{0.6f, 0.45f, 0.3f, 1}, [](ItemIcon& i) {  // bricks blown clear around the shot
       i.ink(P::ring(60, 60, 32, 4), {1, 1, 1, 0.9f}, 2);
       for (int k = 0; k < 6; ++k) {
         float a = (k * 60.0f - 90) * std::numbers::pi_v<float> / 180;
         float x = 60 + std::cos(a) * 44, y = 60 + std::sin(a) * 44;
         i.ink(ItemIcon::rotate(P::rounded_rect(x - 8, y - 5, x + 8, y + 5, 1.5f), x, y, k * 60.0f), {0.8f, 0.32f, 0.2f, 1}, 2.5f);
       }
       i.ball(60, 60, 18);
     }},
    {{0.5f, 0.2f, 0.45f, 1}, [](ItemIcon& i) {  // a powerful laser
       i.beam({40, 64}, {106, 64}, 11, {1.0f, 0.2f, 0.25f, 1});
       i.ink(P::rounded_rect(12, 46, 42, 82, 6), {0.45f, 0.5f, 0.58f, 1});
       i.burst(44, 64, 16, {1.0f, 0.85f, 0.3f, 1});
     }},
}};

}  // namespace

const ItemSet& zezaduduvo_items() { return kItems; }

}  // namespace pv
