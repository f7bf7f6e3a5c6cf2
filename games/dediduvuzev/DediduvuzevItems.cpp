// Dedi Duvuzev's items: the big shot, the shots that split in the air into 3 and into 5, the
// three stronger shots (+20, +40, +60), the laser from the sky and the double-power shot.
#include <string>

#include "platform/render/looks/ItemIcon.h"
#include "games/dediduvuzev/DediduvuzevLooks.h"

namespace pv {

namespace {

using P = LookPainter;

const Color kWhite{1, 1, 1, 1};
const Color kShell{0.75f, 0.78f, 0.3f, 1};
const Color kPower{1.0f, 0.45f, 0.15f, 1};

// One shot high up that falls apart into `parts` smaller ones along fanned trails.
void split(ItemIcon& i, int parts) {
  const float top_x = 64, top_y = 28;
  for (int k = 0; k < parts; ++k) {
    float t = parts > 1 ? static_cast<float>(k) / (parts - 1) : 0.5f;
    float x = 26 + t * 68, y = 84 - (parts == 5 && (k == 1 || k == 3) ? 10.0f : 0.0f);
    i.painter().fill(P::segment({top_x, top_y}, {x, y}, 2), {1, 1, 1, 0.75f});
    i.ball(x, y, parts == 5 ? 9.0f : 11.0f);
  }
  i.ball(top_x, top_y, 15);
}

// A stronger shot: the shell, the extra power, and one chevron per step.
void power(ItemIcon& i, int steps) {
  i.shell({22, 104}, {76, 50}, 12, kShell);
  i.label("+" + std::to_string(20 * steps), 40, 34, 28, kWhite);
  i.chevrons(96, 30, steps, kPower);
}

const ItemSet kItems = {{
    {{0.3f, 0.55f, 0.8f, 1}, [](ItemIcon& i) {  // bigger than a normal shot
       i.ball(30, 86, 10);
       i.ball(72, 54, 34);
     }},
    {{0.35f, 0.7f, 0.55f, 1}, [](ItemIcon& i) { split(i, 3); }},
    {{0.2f, 0.6f, 0.4f, 1}, [](ItemIcon& i) { split(i, 5); }},
    {{0.9f, 0.6f, 0.3f, 1}, [](ItemIcon& i) { power(i, 1); }},
    {{0.9f, 0.45f, 0.25f, 1}, [](ItemIcon& i) { power(i, 2); }},
    {{0.85f, 0.25f, 0.2f, 1}, [](ItemIcon& i) { power(i, 3); }},
    {{0.35f, 0.3f, 0.6f, 1}, [](ItemIcon& i) {  // the laser out of the sky
       i.beam({58, 36}, {58, 96}, 9, {1.0f, 0.25f, 0.3f, 1});
       i.ink(P::rounded_rect(18, 94, 100, 104, 3), {0.45f, 0.7f, 0.3f, 1}, 3);
       i.burst(58, 94, 14, {1.0f, 0.8f, 0.2f, 1});
       i.cloud(58, 30, 64);
     }},
    {{0.75f, 0.2f, 0.3f, 1}, [](ItemIcon& i) {  // double power
       i.shell({14, 42}, {74, 42}, 11, kShell);
       i.shell({14, 76}, {74, 76}, 11, kShell);
       i.label("x2", 96, 58, 34, {1.0f, 0.9f, 0.3f, 1});
     }},
}};

}  // namespace

const ItemSet& dediduvuzev_items() { return kItems; }

}  // namespace pv
