// Rozev Azodaver's items: daggers 20, 40 and 60 % stronger, the piercing dagger, half the
// energy back, the shield, the bomb and the stream of daggers.
#include <string>

#include "platform/render/looks/ItemIcon.h"
#include "games/ninja/NinjaLooks.h"

namespace pv {

namespace {

using P = LookPainter;

const Color kWhite{1, 1, 1, 1};
const Color kPower{1.0f, 0.45f, 0.15f, 1};

// A stronger dagger: the shuriken, one chevron per step and the percentage.
void stronger(ItemIcon& i, int steps) {
  i.shuriken(52, 74, 30, 0);
  i.label(std::to_string(20 * steps) + "%", 48, 30, 26, kWhite);
  i.chevrons(96, 30, steps, kPower);
}

const ItemSet kItems = {{
    {{0.45f, 0.55f, 0.75f, 1}, [](ItemIcon& i) { stronger(i, 1); }},
    {{0.4f, 0.45f, 0.8f, 1}, [](ItemIcon& i) { stronger(i, 2); }},
    {{0.45f, 0.3f, 0.75f, 1}, [](ItemIcon& i) { stronger(i, 3); }},
    {{0.55f, 0.65f, 0.3f, 1}, [](ItemIcon& i) {  // a dagger that goes through
       i.speed_lines(14, 44, 62, 12, 3);
       i.ink(P::rounded_rect(50, 20, 64, 104, 3), {0.75f, 0.5f, 0.25f, 1});
       i.painter().fill(P::polygon({{50, 56}, {64, 52}, {64, 72}, {50, 68}}), {0.2f, 0.12f, 0.05f, 1});
       i.shuriken(88, 62, 24, 15);
     }},
    {{0.85f, 0.4f, 0.5f, 1}, [](ItemIcon& i) {  // half the energy back
       i.heart(62, 64, 88, 0.5f);
       i.label("50%", 62, 64, 24, kWhite);
     }},
    {{0.2f, 0.6f, 0.9f, 1}, [](ItemIcon& i) {  // the shield, five seconds
       i.shield(62, 62, 82, {0.7f, 0.85f, 1.0f, 1});
       i.label("5s", 62, 62, 30, kWhite);
     }},
    {{0.9f, 0.3f, 0.2f, 1}, [](ItemIcon& i) { i.bomb(58, 70, 32); }},
    {{0.3f, 0.6f, 0.7f, 1}, [](ItemIcon& i) {  // daggers one after another
       i.speed_lines(12, 30, 84, 10, 2);
       i.shuriken(34, 82, 16, 0);
       i.shuriken(60, 60, 19, 20);
       i.shuriken(90, 36, 22, 40);
     }},
}};

}  // namespace

const ItemSet& ninja_items() { return kItems; }

}  // namespace pv
