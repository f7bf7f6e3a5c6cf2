// Rozev Azodaver: the enemies ("texture/ninja/enermy/NAME"), the heart letters ("letter0".."letter4"),
// the shurikens ("texture/ninja/dagger/daggerN", N the type 0-5), the ten bosses
// ("texture/ninja/boss/ninjaN"), the stage backgrounds ("mesh/ninja/Materials/backimageK-0" the far
// scene, "backimageK-1" the ground, K 1-10) and the red edge of a player's half ("edge_frame").
#include <array>
#include <cmath>
#include <string>

#include "games/ninja/NinjaLooks.h"
#include "platform/render/LookRules.h"

namespace pv {

namespace {

using P = LookPainter;
// Side of the square pictures. The painters below use fixed coordinates laid out for 128 pixels,
// so changing this number alone would move the drawings off centre; edge() is the one that
// computes from it.
constexpr int kSize = 128;
const Color kInk{0.08f, 0.07f, 0.09f, 1};
const Color kWhite{1, 1, 1, 1};

// Coordinates are pixels with y growing downward. Fills paint over what is already there, so the
// order is head, face slit, then eyes.
void hooded(P& p, const Color& hood) {
  P::Sdf head = P::circle(64, 66, 54);
  p.fill_vertical(head, shade(hood, 1.3f), shade(hood, 0.7f));
  p.outline(head, 4, shade(hood, 0.4f));
  P::Sdf slit = P::rounded_rect(22, 48, 106, 76, 12);
  p.fill(slit, {0.98f, 0.86f, 0.72f, 1});
  for (float x : {46.0f, 82.0f}) p.fill(P::circle(x, 62, 8), kInk);
  // The headband's knot.
  p.fill(P::polygon({{100, 30}, {124, 18}, {118, 40}}), shade(hood, 0.5f));
}

// The outer radius is fixed at 60, and `inner` sets how deep the notches go: 16 with 4 points
// gives slim blades, 40 with 12 points a blunt burst. `ring` adds the dark hub.
void spiky(P& p, const Color& c, int points, float inner, bool ring) {
  P::Sdf s = P::star(64, 64, 60, inner, points);
  p.fill_vertical(s, shade(c, 1.35f), shade(c, 0.75f));
  p.outline(s, 3, shade(c, 0.45f));
  if (ring) p.fill(P::circle(64, 64, 11), {0.1f, 0.1f, 0.12f, 1});
}

void duck(P& p, bool big) {
  Color body = big ? Color{0.96f, 0.96f, 0.92f, 1} : Color{1, 0.86f, 0.2f, 1};
  // Body and head are joined into one shape first, so the outline runs round both and no line
  // crosses the neck.
  P::Sdf b = P::join(P::circle(60, 80, 40), P::circle(74, 40, 28));
  p.fill_vertical(b, shade(body, 1.1f), shade(body, 0.85f));
  p.outline(b, 3, shade(body, 0.55f));
  p.fill(P::polygon({{96, 38}, {124, 46}, {96, 54}}), {1, 0.5f, 0.1f, 1});
  p.fill(P::circle(80, 34, 6), kInk);
  p.fill(P::circle(48, 82, 18), shade(body, 0.9f));
}

void apple(P& p) {
  P::Sdf a = P::join(P::circle(48, 74, 40), P::circle(80, 74, 40));
  p.fill_vertical(a, {1, 0.35f, 0.3f, 1}, {0.7f, 0.05f, 0.1f, 1});
  p.outline(a, 3, {0.45f, 0.02f, 0.05f, 1});
  p.fill(P::segment({64, 36}, {70, 12}, 4), {0.4f, 0.25f, 0.1f, 1});
  p.fill(P::polygon({{70, 26}, {100, 10}, {92, 30}}), {0.2f, 0.7f, 0.2f, 1});
  p.fill(P::circle(40, 60, 9), {1, 1, 1, 0.55f});
}

void banana(P& p) {
  // What is left of the first circle is a crescent bulging to the lower left. The centres lie
  // about 32 pixels apart, so its thickest part is about 72 + 32 - 70 = 34 pixels.
  P::Sdf b = P::subtract(P::circle(58, 40, 72), P::circle(74, 12, 70));
  p.fill_vertical(b, {1, 0.95f, 0.35f, 1}, {0.9f, 0.7f, 0.1f, 1});
  p.outline(b, 3, {0.55f, 0.4f, 0.05f, 1});
  p.fill(P::circle(120, 66, 6), {0.35f, 0.25f, 0.05f, 1});
}

void bomb(P& p) {
  P::Sdf b = P::circle(60, 74, 46);
  p.fill_vertical(b, {0.35f, 0.35f, 0.4f, 1}, {0.05f, 0.05f, 0.07f, 1});
  p.fill(P::rounded_rect(48, 20, 72, 34, 3), {0.45f, 0.45f, 0.5f, 1});
  p.fill(P::segment({60, 22}, {84, 8}, 3), {0.6f, 0.45f, 0.25f, 1});
  p.fill(P::star(92, 10, 12, 5, 6), {1, 0.75f, 0.1f, 1});
  p.fill(P::circle(44, 58, 9), {1, 1, 1, 0.4f});
}

// k is taken modulo 5, so a digit past 4 still finds a letter and a colour: 7 draws like 2, the
// "A".
void letter(P& p, int k) {
  static const std::array<Color, 5> colours = {{{1, 0.5f, 0, 1}, {1, 0, 0, 1}, {0.6f, 0.8f, 0, 1}, {0, 1, 0.2f, 1}, {0, 0.15f, 1, 1}}};
  P::Sdf h = P::heart(64, 66, 120);
  p.fill_vertical(h, {1, 0.6f, 0.75f, 1}, {0.9f, 0.2f, 0.45f, 1});
  p.outline(h, 4, {0.6f, 0.05f, 0.25f, 1});
  // The darker copy goes first and the white one two pixels up and to the left, which leaves the
  // dark one showing as a shadow.
  p.text(std::string(1, "HEART"[k % 5]), 64, 60, 62, shade(colours[k % 5], 0.55f));
  p.text(std::string(1, "HEART"[k % 5]), 62, 58, 62, kWhite);
}

void dagger(P& p, int type) {
  static const std::array<Color, 6> steel = {{{0.78f, 0.8f, 0.85f, 1}, {0.55f, 0.9f, 0.55f, 1}, {0.5f, 0.75f, 1, 1},
                                              {0.8f, 0.55f, 1, 1}, {1, 0.85f, 0.3f, 1}, {1, 0.35f, 0.25f, 1}}};
  // The remainder keeps the index inside the six colours; the rule lets a single digit through, so
  // type 7 takes the colour of type 1. The tests for 4 and 5 below use the type itself.
  const Color& c = steel[type % steel.size()];
  float inner = type == 4 ? 10 : 18;  // the piercing one has long thin blades
  P::Sdf s = P::star(64, 64, 62, inner, 4, -45);
  p.fill_vertical(s, shade(c, 1.3f), shade(c, 0.7f));
  p.outline(s, 3, shade(c, 0.4f));
  p.fill(P::circle(64, 64, 12), shade(c, 0.35f));
  p.fill(P::circle(64, 64, 6), kWhite);
  // Drawn last, so this burst of radius 24 covers the hub circles of radius 12 and 6.
  if (type == 5) p.fill(P::star(64, 64, 24, 10, 8), {1, 0.9f, 0.2f, 0.9f});
}

// Hues step by 36 degrees, so bosses 1 to 10 go once round the colour wheel. The points of the
// chest star reach 14 + k pixels, from 15 to 24, around a fixed inner radius of 6. Widths are
// measured from the picture's middle, but heights are fixed for a 180-pixel picture.
void boss(P& p, int k) {
  Color band = hsv(k * 36.0f, 0.85f, 0.95f);
  Color suit{0.1f, 0.1f, 0.14f, 1};
  float w = static_cast<float>(p.width());
  // Legs, body, arms and head of a figure standing on the bottom edge.
  p.fill(P::rounded_rect(w / 2 - 30, 120, w / 2 - 6, 180, 6), suit);
  p.fill(P::rounded_rect(w / 2 + 6, 120, w / 2 + 30, 180, 6), suit);
  P::Sdf body = P::rounded_rect(w / 2 - 36, 60, w / 2 + 36, 130, 14);
  p.fill_vertical(body, shade(suit, 1.8f), suit);
  p.fill(P::segment({w / 2 - 34, 70}, {w / 2 - 56, 118}, 10), suit);
  p.fill(P::segment({w / 2 + 34, 70}, {w / 2 + 56, 118}, 10), suit);
  p.fill(P::rounded_rect(w / 2 - 36, 108, w / 2 + 36, 116, 2), band);
  P::Sdf head = P::circle(w / 2, 36, 30);
  p.fill_vertical(head, shade(suit, 2.2f), suit);
  p.fill(P::rounded_rect(w / 2 - 31, 16, w / 2 + 31, 24, 3), band);
  p.fill(P::polygon({{w / 2 + 28, 18}, {w / 2 + 56, 6}, {w / 2 + 50, 28}}), band);
  // A star on the chest, brighter on the later bosses.
  p.fill(P::star(w / 2, 88, 14 + k, 6, 4, -45), shade(band, 1.2f));
}

void far_scene(P& p, int k) {
  // Steps of 47 degrees keep neighbouring stages apart in colour: stage 7 has hue 329, and stage 8
  // wraps from 376 to 16.
  float hue = (k * 47) % 360;
  Color top = hsv(hue + 200, 0.55f, 0.3f), low = hsv(hue + 20, 0.5f, 0.85f);
  p.fill_vertical(P::rounded_rect(0, 0, 256, 128, 0), top, low);
  p.fill(P::circle(60 + k * 14, 30, 12), {1, 0.97f, 0.85f, 0.9f});
  // The hills are painted from back to front. With each pass the peaks sit 16 pixels lower and the
  // colour gets lighter, so reversing the loop would let the far hills cover the near ones.
  for (int i = 0; i < 3; ++i) {
    Color hill = hsv(hue + 230 + i * 15, 0.4f, 0.22f + i * 0.08f);
    float base = 80 + i * 16;
    p.fill(P::polygon({{-20.0f + i * 40, 128}, {40.0f + i * 60 + k * 3, base - 40}, {110.0f + i * 50, 128}}), hill);
    p.fill(P::polygon({{90.0f + i * 30, 128}, {170.0f + i * 20 - k * 2, base - 30}, {276, 128}}), hill);
  }
}

void ground(P& p, int k) {
  // The same 47-degree step as far_scene, turned by 90, so a stage's ground differs in hue from
  // its sky.
  float hue = (k * 47 + 90) % 360;
  p.fill_vertical(P::rounded_rect(0, 0, 128, 256, 0), hsv(hue, 0.45f, 0.45f), hsv(hue, 0.55f, 0.25f));
  // A pale path down the middle toward the player, and stones along it.
  p.fill(P::polygon({{54, 0}, {74, 0}, {100, 256}, {28, 256}}), hsv(hue + 30, 0.2f, 0.7f, 0.8f));
  // The remainder scatters the stones without random numbers: x runs 0, 37, 74, 111, 20, 57, 94, 3
  // while y goes from 16 to 233. Every stage therefore has the same layout, and only the hue
  // changes.
  for (int i = 0; i < 8; ++i) p.fill(P::circle((i * 37) % 128, 16.0f + i * 31, 3.0f + i % 3), hsv(hue, 0.2f, 0.8f, 0.6f));
}

void edge(P& p) {
  // A full square minus a rounded one leaves a border 10 pixels wide, thicker in the corners. It
  // is painted white, so the picture itself carries no tint.
  p.fill(P::subtract(P::rounded_rect(0, 0, kSize, kSize, 0), P::rounded_rect(10, 10, kSize - 10, kSize - 10, 12)), kWhite);
}

// `paint` is a plain function pointer, so a lambda in the table below must capture nothing to
// convert to it.
struct Named {
  const char* name;
  void (*paint)(P& p);
};

const Named kEnemies[] = {
    {"ninja_red", [](P& p) { hooded(p, {0.85f, 0.15f, 0.15f, 1}); }},
    {"ninja_green", [](P& p) { hooded(p, {0.15f, 0.6f, 0.25f, 1}); }},
    {"ninja_black", [](P& p) { hooded(p, {0.2f, 0.2f, 0.25f, 1}); }},
    {"ninja_gold", [](P& p) { hooded(p, {0.95f, 0.7f, 0.15f, 1}); }},
    {"star_blue", [](P& p) { spiky(p, {0.3f, 0.55f, 1, 1}, 6, 26, true); }},
    {"star_purple", [](P& p) { spiky(p, {0.7f, 0.35f, 0.95f, 1}, 6, 26, true); }},
    {"star_gold", [](P& p) { spiky(p, {1, 0.8f, 0.2f, 1}, 6, 26, true); }},
    {"shuriken", [](P& p) { spiky(p, {0.75f, 0.77f, 0.82f, 1}, 4, 16, true); }},
    {"burst_orange", [](P& p) { spiky(p, {1, 0.55f, 0.1f, 1}, 12, 40, false); }},
    {"burst_red", [](P& p) { spiky(p, {0.95f, 0.2f, 0.2f, 1}, 12, 40, false); }},
    {"duck", [](P& p) { duck(p, false); }},
    {"duck_big", [](P& p) { duck(p, true); }},
    {"apple", apple},
    {"banana", banana},
    {"bomb", bomb},
};

}  // namespace

// Ties the painters to texture names. A pattern's captured number reaches its painter as n[0], and
// the two sizes are the picture's width and height, which must agree with the coordinates that
// painter uses.
void add_ninja_looks(LookRules& rules) {
  for (const Named& e : kEnemies) {
    auto paint = e.paint;
    // The name goes into the pattern as it is, so characters special to a regular expression would
    // need escaping. The closing "$" keeps "duck" from also taking "duck_big".
    rules.add("ninja enemies", std::string("ninja/enermy/") + e.name + "$", kSize, kSize,
              [paint](P& p, const std::vector<int>&) { paint(p); });
  }
  rules.add("ninja letters", R"(ninja/enermy/letter(\d)$)", kSize, kSize, [](P& p, const std::vector<int>& n) { letter(p, n[0]); });
  rules.add("ninja shurikens", R"(ninja/dagger/dagger(\d)$)", kSize, kSize, [](P& p, const std::vector<int>& n) { dagger(p, n[0]); });
  // \d+ rather than \d here and for the backgrounds, because their numbers run to 10.
  rules.add("ninja bosses", R"(ninja/boss/ninja(\d+)$)", 128, 180, [](P& p, const std::vector<int>& n) { boss(p, n[0]); });
  rules.add("ninja backgrounds", R"(backimage(\d+)-0$)", 256, 128, [](P& p, const std::vector<int>& n) { far_scene(p, n[0]); });
  rules.add("ninja backgrounds", R"(backimage(\d+)-1$)", 128, 256, [](P& p, const std::vector<int>& n) { ground(p, n[0]); });
  rules.add("edges", R"((?:^|/)edge_frame$)", kSize, kSize, [](P& p, const std::vector<int>&) { edge(p); });
}

}  // namespace pv
