// Zevudo Dera's items: half and all the energy back, invincibility, faster fire, stronger
// shots, the dash attack, the small duck and the bomb shot.
#include "platform/render/looks/ItemIcon.h"
#include "games/duck/DuckLooks.h"

namespace pv {

namespace {

using P = LookPainter;

const Color kGreen{0.3f, 0.9f, 0.35f, 1};
const Color kBullet{1.0f, 0.8f, 0.25f, 1};

const ItemSet kItems = {{
    {{0.85f, 0.45f, 0.55f, 1}, [](ItemIcon& i) {  // half the energy back
       i.heart(60, 66, 88, 0.5f);
       i.plus(98, 28, 14, kGreen);
       i.label("50%", 60, 66, 24, {1, 1, 1, 1});
     }},
    {{0.8f, 0.25f, 0.35f, 1}, [](ItemIcon& i) {  // all the energy back
       i.burst(60, 62, 54, {1.0f, 0.9f, 0.45f, 1});
       i.heart(60, 66, 80, 1.0f);
       i.plus(98, 28, 14, kGreen);
       i.label("100%", 60, 66, 22, {1, 1, 1, 1});
     }},
    {{0.25f, 0.55f, 0.9f, 1}, [](ItemIcon& i) {  // invincible for a while
       i.shield(62, 62, 84, {0.75f, 0.88f, 1.0f, 1});
       i.ink(P::star(62, 60, 22, 9, 5), {1.0f, 0.85f, 0.2f, 1}, 3);
     }},
    {{0.3f, 0.7f, 0.5f, 1}, [](ItemIcon& i) {  // faster fire: a stream of shots
       for (int k = 0; k < 3; ++k) {
         float y = 38 + k * 22.0f, x = 36 + k * 6.0f;
         i.speed_lines(12, x - 12, y, 6, 2);
         i.shell({x - 8, y}, {x + 30, y}, 7, kBullet);
       }
       i.ink(ItemIcon::arrow({80, 38}, {108, 38}, 4, 9), {1, 1, 1, 1}, 2.5f);
     }},
    {{0.85f, 0.4f, 0.2f, 1}, [](ItemIcon& i) {  // a stronger gun
       i.burst(62, 62, 42, {1.0f, 0.6f, 0.15f, 1});
       i.shell({22, 78}, {92, 46}, 15, kBullet);
       i.ink(ItemIcon::arrow({30, 48}, {30, 16}, 5, 10), kGreen, 3);
     }},
    {{0.55f, 0.35f, 0.8f, 1}, [](ItemIcon& i) {  // the dash attack
       i.speed_lines(10, 40, 66, 12, 4);
       i.ink(P::subtract(P::ring(62, 62, 44, 6), P::rounded_rect(0, 0, 80, 128, 0)), {0.75f, 0.9f, 1.0f, 1}, 2.5f);
       i.bird(66, 66, 0.9f);
     }},
    {{0.35f, 0.7f, 0.8f, 1}, [](ItemIcon& i) {  // the small duck
       i.painter().outline(P::rounded_rect(20, 20, 100, 100, 10), 3, {1, 1, 1, 0.8f});
       i.ink(ItemIcon::arrow({20, 20}, {42, 42}, 3.5f, 8), {1, 1, 1, 1}, 2.5f);
       i.ink(ItemIcon::arrow({100, 20}, {80, 40}, 3.5f, 8), {1, 1, 1, 1}, 2.5f);
       i.ink(ItemIcon::arrow({20, 100}, {42, 80}, 3.5f, 8), {1, 1, 1, 1}, 2.5f);
       i.bird(62, 62, 0.5f);
     }},
    {{0.9f, 0.3f, 0.2f, 1}, [](ItemIcon& i) {  // a bomb shot
       i.speed_lines(10, 40, 74, 11, 3);
       i.bomb(66, 72, 28);
     }},
}};

}  // namespace

const ItemSet& duck_items() { return kItems; }

}  // namespace pv
