// Ru-Dide-Daze's items: the card helpers (hint, remove one, blast, shuffle) and the time
// helpers (more time, slow time, paused time, full time).
#include "platform/render/looks/ItemIcon.h"
#include "games/sachunsung/SachunsungLooks.h"

namespace pv {

namespace {

const Color kRed{0.9f, 0.15f, 0.15f, 1};
const Color kBlue{0.15f, 0.4f, 0.95f, 1};
const Color kGreen{0.2f, 0.8f, 0.3f, 1};

const ItemSet kItems = {{
    {{0.25f, 0.6f, 0.95f, 1}, [](ItemIcon& i) {  // a hint: two equal cards under a magnifier
       i.card(42, 48, 34, 46, -8, kRed);
       i.card(82, 48, 34, 46, 8, kRed);
       i.magnifier(68, 70, 19);
     }},
    {{0.95f, 0.55f, 0.2f, 1}, [](ItemIcon& i) {  // one card taken away
       i.card(62, 60, 50, 68, 0, kBlue);
       i.cross(62, 60, 26, kRed);
     }},
    {{0.85f, 0.25f, 0.2f, 1}, [](ItemIcon& i) {  // a bomb among the cards
       i.card(28, 50, 24, 32, -25, kGreen);
       i.card(100, 70, 24, 32, 20, kBlue);
       i.bomb(58, 74, 28);
     }},
    {{0.25f, 0.72f, 0.4f, 1}, [](ItemIcon& i) { i.shuffle(); }},
    {{0.6f, 0.4f, 0.9f, 1}, [](ItemIcon& i) {  // more time
       i.clock(56, 66, 34);
       i.plus(94, 32, 15, kGreen);
     }},
    {{0.3f, 0.75f, 0.75f, 1}, [](ItemIcon& i) {  // slow time: a snail with a clock for a shell
       i.ink(LookPainter::join(LookPainter::rounded_rect(18, 82, 96, 98, 8),
                               LookPainter::join(LookPainter::segment({28, 86}, {20, 62}, 3),
                                                 LookPainter::segment({34, 86}, {36, 60}, 3))),
             {0.75f, 0.9f, 0.45f, 1}, 3);
       i.ink(LookPainter::join(LookPainter::circle(20, 61, 5), LookPainter::circle(36, 59, 5)), {0.75f, 0.9f, 0.45f, 1}, 3);
       i.clock(66, 60, 30);
     }},
    {{0.95f, 0.75f, 0.15f, 1}, [](ItemIcon& i) { i.pause(60, 60, 60); }},
    {{0.9f, 0.35f, 0.65f, 1}, [](ItemIcon& i) { i.hourglass_full(60, 62, 80); }},
}};

}  // namespace

const ItemSet& sachunsung_items() { return kItems; }

}  // namespace pv
