/*
 * Draws item icons as a round coloured badge with symbols stacked on it. The constructor paints
 * the badge, and each later painting call goes over what is already there, so the order of calls
 * decides what covers what. Symbols are built as signed distance functions, negative inside, and
 * mostly finished with the same dark rim, often through ink(). rotate(), intersect() and arrow()
 * paint nothing; they only return shapes for the others to fill. Coordinates are pixels with y
 * growing downwards, and the badge is centred on (64, 64).
 */
#include "platform/render/looks/ItemIcon.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pv {

namespace {

using P = LookPainter;

// The common rim colour of the symbols and the text border; changing it changes nearly every icon.
const Color kRim{0.13f, 0.1f, 0.16f, 1};
const Color kWhite{1, 1, 1, 1};
const Color kPaper{0.99f, 0.97f, 0.92f, 1};
const Color kSteel{0.78f, 0.82f, 0.88f, 1};
const Color kWood{0.6f, 0.38f, 0.18f, 1};
const Color kSand{1.0f, 0.78f, 0.3f, 1};
const Color kSpark{1.0f, 0.75f, 0.1f, 1};

float radians(float deg) { return deg * std::numbers::pi_v<float> / 180.0f; }

}  // namespace

// Paints at once, which puts the badge beneath everything drawn later. The colour is kept because
// number() derives its disc from it.
ItemIcon::ItemIcon(LookPainter& painter, const Color& badge) : p_(painter), badge_(badge) {
  Sdf disc = P::circle(64, 64, 58);
  p_.fill_vertical(disc, shade(badge, 1.3f), shade(badge, 0.8f));
  p_.outline(disc, 5, shade(badge, 0.5f));
}

// The disc has the same shade as the badge's outline, so the two merge at the lower right. Call it
// after the symbols that reach this corner, or they will cover the number.
void ItemIcon::number(int n) {
  p_.fill(P::circle(104, 104, 18), shade(badge_, 0.5f));
  p_.text(std::to_string(n), 104, 103, 26, kWhite);
}

// The rim comes second so that the fill can't cover its inner half. Parts that should look like
// one piece must be joined before the call; inked one by one, each gets its own rim.
void ItemIcon::ink(const Sdf& shape, const Color& c, float rim) {
  p_.fill(shape, c);
  p_.outline(shape, rim, kRim);
}

void ItemIcon::label(const std::string& text, float cx, float cy, float height, const Color& c) {
  // The border grows with the text but never falls below 2 pixels: height 36 gives 3, and heights
  // under 24 all give 2.
  const float d = std::max(2.0f, height / 12);
  // Eight dark copies, shifted by d in steps of 45 degrees, form the border; the coloured text
  // must follow them to stay readable.
  for (int i = 0; i < 8; ++i) {
    float a = radians(i * 45.0f);
    p_.text(text, cx + d * std::cos(a), cy + d * std::sin(a), height, kRim);
  }
  p_.text(text, cx, cy, height, c);
}

// Face and inner frame turn about the same centre, which keeps them aligned; the round suit mark
// sits on that centre and needs no turn. The frame's inset is a fixed 6 pixels a side, so width
// and height must both exceed 12.
void ItemIcon::card(float cx, float cy, float w, float h, float turn_deg, const Color& suit) {
  Sdf face = rotate(P::rounded_rect(cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2, w * 0.15f), cx, cy, turn_deg);
  ink(face, kPaper);
  p_.outline(rotate(P::rounded_rect(cx - w / 2 + 6, cy - h / 2 + 6, cx + w / 2 - 6, cy + h / 2 - 6, w * 0.1f), cx, cy, turn_deg),
             2, shade(suit, 1.5f));
  ink(P::circle(cx, cy, w * 0.22f), suit, 2.5f);
}

// Here r is half the width, not a radius around the middle: the gem runs from 0.75 r above cy to
// 0.9 r below it. The lighter top facet shares the body's upper edge, so the outline is painted
// after it.
void ItemIcon::gem(float cx, float cy, float r, const Color& c) {
  Sdf body = P::polygon({{cx - r, cy - 0.25f * r}, {cx - 0.5f * r, cy - 0.75f * r}, {cx + 0.5f * r, cy - 0.75f * r},
                         {cx + r, cy - 0.25f * r}, {cx, cy + 0.9f * r}});
  p_.fill_vertical(body, shade(c, 1.35f), shade(c, 0.75f));
  p_.fill(P::polygon({{cx - 0.5f * r, cy - 0.75f * r}, {cx + 0.5f * r, cy - 0.75f * r}, {cx + 0.32f * r, cy - 0.25f * r},
                      {cx - 0.32f * r, cy - 0.25f * r}}),
          shade(c, 1.55f));
  p_.outline(body, std::max(2.0f, r * 0.14f), kRim);
}

void ItemIcon::bricks(float x0, float y0, float x1, float y1, float alpha) {
  const Color mortar{0.85f, 0.8f, 0.72f, alpha}, brick{0.78f, 0.3f, 0.18f, alpha};
  Sdf wall = P::rounded_rect(x0, y0, x1, y1, 4);
  p_.fill(wall, mortar);
  float row_h = (y1 - y0) / 3, brick_w = (x1 - x0) / 2;
  for (int row = 0; row < 3; ++row) {
    // Odd rows start half a brick to the left. For a wall from 0 to 80 a brick is 40 wide, so even
    // rows start bricks at 0 and 40, odd rows at -20, 20 and 60; the intersection with the wall
    // trims the ones that stick out. The 3-pixel inset on every side leaves 6 pixels of mortar
    // between neighbours.
    float top = y0 + row * row_h, off = row % 2 ? -brick_w / 2 : 0;
    for (float x = x0 + off; x < x1; x += brick_w)
      p_.fill_vertical(intersect(P::rounded_rect(x + 3, top + 3, x + brick_w - 3, top + row_h - 3, 2), wall),
                       shade(brick, 1.15f), shade(brick, 0.85f));
  }
  p_.outline(wall, 4, with_alpha(kRim, alpha));
}

void ItemIcon::clock(float cx, float cy, float r) {
  Sdf face = P::circle(cx, cy, r);
  p_.fill(face, kWhite);
  p_.outline(face, std::max(4.0f, r * 0.16f), kRim);
  // Four hour marks, a quarter turn apart, at 0.72 r; both hands end short of them.
  for (int i = 0; i < 4; ++i) {
    float a = radians(i * 90.0f);
    P::Point out{cx + std::cos(a) * r * 0.72f, cy + std::sin(a) * r * 0.72f};
    p_.fill(P::circle(out.x, out.y, std::max(1.5f, r * 0.07f)), kRim);
  }
  p_.fill(P::join(P::segment({cx, cy}, {cx, cy - r * 0.58f}, r * 0.08f + 1), P::segment({cx, cy}, {cx + r * 0.42f, cy + r * 0.1f}, r * 0.08f + 1)),
          kRim);
  // The hub covers the joint of the hands, so it is painted last.
  p_.fill(P::circle(cx, cy, r * 0.1f + 1), {0.9f, 0.15f, 0.15f, 1});
}

void ItemIcon::hourglass_full(float cx, float cy, float h) {
  // neck is half the width of the waist. The glass is inset by 9 while the wooden caps are 10
  // high, so each cap overlaps the glass by 1 pixel and leaves no gap. For h = 100 the glass is 62
  // wide and runs from cy - 41 to cy + 41.
  float w = h * 0.62f, top = cy - h / 2 + 9, bottom = cy + h / 2 - 9, neck = w * 0.09f;
  Sdf upper = P::polygon({{cx - w / 2, top}, {cx + w / 2, top}, {cx + neck, cy}, {cx - neck, cy}});
  Sdf lower = P::polygon({{cx - neck, cy}, {cx + neck, cy}, {cx + w / 2, bottom}, {cx - w / 2, bottom}});
  Sdf glass = P::join(upper, lower);
  p_.fill(glass, {0.85f, 0.95f, 1.0f, 0.85f});
  // The upper bulb brim-full: all the time is still to come.
  p_.fill_vertical(P::polygon({{cx - w / 2 + 5, top + 2}, {cx + w / 2 - 5, top + 2}, {cx + neck, cy - 3}, {cx - neck, cy - 3}}),
                   shade(kSand, 1.2f), shade(kSand, 0.85f));
  // A thin thread of sand falls from the waist onto the small heap painted next. Both come before
  // the glass outline, which then covers their edges.
  p_.fill(P::segment({cx, cy - 2}, {cx, bottom - 4}, 1.5f), kSand);
  p_.fill(P::polygon({{cx - w * 0.22f, bottom}, {cx + w * 0.22f, bottom}, {cx, bottom - 6}}), kSand);
  p_.outline(glass, 3.5f, kRim);
  for (float y : {cy - h / 2, cy + h / 2 - 10})
    ink(P::rounded_rect(cx - w / 2 - 6, y, cx + w / 2 + 6, y + 10, 3), kWood, 3);
}

void ItemIcon::pause(float cx, float cy, float h) {
  // Both sizes follow the height: h = 50 gives bars of 15 and a gap of 9, 39 wide in all.
  float bar = h * 0.3f, gap = h * 0.18f;
  ink(P::join(P::rounded_rect(cx - gap / 2 - bar, cy - h / 2, cx - gap / 2, cy + h / 2, bar * 0.3f),
              P::rounded_rect(cx + gap / 2, cy - h / 2, cx + gap / 2 + bar, cy + h / 2, bar * 0.3f)),
      kWhite);
}

void ItemIcon::plus(float cx, float cy, float r, const Color& c) {
  float t = r * 0.32f;
  // Joined first, so the rim follows the outside of the plus and does not cross its middle.
  ink(P::join(P::rounded_rect(cx - r, cy - t, cx + r, cy + t, 2), P::rounded_rect(cx - t, cy - r, cx + t, cy + r, 2)), c, 3);
}

void ItemIcon::cross(float cx, float cy, float r, const Color& c) {
  float t = r * 0.24f;
  ink(P::join(P::segment({cx - r, cy - r}, {cx + r, cy + r}, t), P::segment({cx - r, cy + r}, {cx + r, cy - r}, t)), c);
}

void ItemIcon::magnifier(float cx, float cy, float r) {
  // About 1 / sqrt(2): it puts the start of the handle on the lens circle, 45 degrees down to the
  // left. The handle is painted first so that the lens ring covers its end.
  float k = 0.7071f;
  ink(P::segment({cx - r * k, cy + r * k}, {cx - r * 1.75f, cy + r * 1.75f}, r * 0.24f), kWood);
  p_.fill(P::circle(cx, cy, r), {0.75f, 0.92f, 1.0f, 0.45f});
  ink(P::ring(cx, cy, r, r * 0.2f), kWhite, 3);
  // A thin inner ring with everything below cy - 0.1 r cut away, which leaves a curved reflection
  // in the upper part of the lens.
  p_.fill(P::subtract(P::ring(cx, cy, r * 0.62f, r * 0.09f), P::rounded_rect(cx - r, cy - r * 0.1f, cx + r, cy + r, 0)),
          {1, 1, 1, 0.8f});
}

void ItemIcon::shuffle() {
  // Inked one at a time on purpose: the rim of the second arrow cuts across the first, so they
  // read as crossing and not as one shape.
  ink(arrow({24, 32}, {102, 76}, 6, 13), kWhite);
  ink(arrow({24, 76}, {102, 32}, 6, 13), kWhite);
}

void ItemIcon::lightning(float cx, float cy, float h, const Color& c) {
  const P::Point unit[] = {{72, 20}, {40, 70}, {60, 70}, {52, 108}, {88, 54}, {68, 54}};
  std::vector<P::Point> pts;
  // The points span y 20 to 108, 88 in all, so dividing by 88 makes the bolt h high. With h = 44
  // the scale is 0.5 and the top point lands at (cx + 4, cy - 22).
  float s = h / 88;
  for (auto u : unit) pts.push_back({cx + (u.x - 64) * s, cy + (u.y - 64) * s});
  ink(P::polygon(std::move(pts)), c, std::max(2.5f, 4 * s));
}

void ItemIcon::burst(float cx, float cy, float r, const Color& c) {
  ink(P::star(cx, cy, r, r * 0.58f, 10, -90), c);
  // Ten points lie 36 degrees apart, and starting at -72 instead of -90 turns the inner star by
  // half of that, so its points face the notches of the outer one.
  p_.fill(P::star(cx, cy, r * 0.55f, r * 0.32f, 10, -72), shade(c, 1.6f));
}

// Stacks the chevrons downwards from top, 14 pixels apart and 11 high, so three span 39 pixels
// before line width. A count of 0 draws nothing.
void ItemIcon::chevrons(float cx, float top, int count, const Color& c) {
  for (int i = 0; i < count; ++i) {
    float y = top + i * 14.0f;
    ink(P::join(P::segment({cx - 13, y + 11}, {cx, y}, 4.5f), P::segment({cx, y}, {cx + 13, y + 11}, 4.5f)), c, 3);
  }
}

void ItemIcon::speed_lines(float x0, float x1, float cy, float spread, int count) {
  for (int i = 0; i < count; ++i) {
    // Centres the set on cy for odd and even counts: with a spread of 10, three lines lie at -10,
    // 0 and 10, four at -15, -5, 5 and 15.
    float y = cy + (i - (count - 1) / 2.0f) * spread;
    // Every second line starts 35 % further in, so the left ends are staggered while the right
    // ends line up.
    float start = x0 + (i % 2) * (x1 - x0) * 0.35f;
    ink(P::segment({start, y}, {x1, y}, 3), {1, 1, 1, 0.95f}, 2.5f);
  }
}

void ItemIcon::sparkle(float cx, float cy, float r) { ink(P::star(cx, cy, r, r * 0.3f, 4), kWhite, 2); }

void ItemIcon::bomb(float cx, float cy, float r) {
  // The cap's centre lies about 0.95 r from the bomb's centre, just inside its edge, so the body
  // painted later hides the cap's lower part. The spark sits on the far end of the fuse and comes
  // last.
  P::Point cap{cx + r * 0.55f, cy - r * 0.78f}, fuse_end{cx + r * 0.95f, cy - r * 1.25f};
  ink(P::segment(cap, fuse_end, std::max(2.0f, r * 0.08f)), {0.85f, 0.7f, 0.45f, 1}, 2);
  ink(rotate(P::rounded_rect(cap.x - r * 0.22f, cap.y - r * 0.16f, cap.x + r * 0.22f, cap.y + r * 0.16f, 2), cap.x, cap.y, 38),
      {0.45f, 0.45f, 0.5f, 1}, 3);
  Sdf body = P::circle(cx, cy, r);
  p_.fill_vertical(body, {0.35f, 0.35f, 0.42f, 1}, {0.08f, 0.08f, 0.12f, 1});
  p_.outline(body, 4, kRim);
  p_.fill(P::circle(cx - r * 0.38f, cy - r * 0.38f, r * 0.2f), {1, 1, 1, 0.55f});
  ink(P::star(fuse_end.x, fuse_end.y, r * 0.42f, r * 0.16f, 8), kSpark, 2);
}

void ItemIcon::ball(float cx, float cy, float r) {
  Sdf body = P::circle(cx, cy, r);
  p_.fill_vertical(body, {0.55f, 0.57f, 0.62f, 1}, {0.15f, 0.16f, 0.2f, 1});
  p_.outline(body, std::max(3.0f, r * 0.12f), kRim);
  p_.fill(P::circle(cx - r * 0.35f, cy - r * 0.35f, r * 0.25f), {1, 1, 1, 0.55f});
}

// Tail and nose fix the length and the direction; hw is half the body's thickness. The tapered
// nose takes the last 1.6 hw, so the axis must be longer than that to leave room for the straight
// part.
void ItemIcon::shell(Point tail, Point nose, float hw, const Color& c) {
  float dx = nose.x - tail.x, dy = nose.y - tail.y, len = std::hypot(dx, dy);
  float cx = (tail.x + nose.x) / 2, cy = (tail.y + nose.y) / 2, deg = std::atan2(dy, dx) * 180.0f / std::numbers::pi_v<float>;
  // Drawn pointing right, then turned onto the axis.
  float back = cx - len / 2, front = cx + len / 2, shoulder = front - hw * 1.6f;
  Sdf fins = P::join(P::polygon({{back, cy - hw}, {back + hw * 1.5f, cy - hw}, {back - hw * 0.3f, cy - hw * 1.9f}}),
                     P::polygon({{back, cy + hw}, {back + hw * 1.5f, cy + hw}, {back - hw * 0.3f, cy + hw * 1.9f}}));
  // The straight part runs 1 pixel past the shoulder into the nose so that no seam shows between
  // them.
  Sdf body = P::join(P::rounded_rect(back, cy - hw, shoulder + 1, cy + hw, hw * 0.25f),
                     P::polygon({{shoulder, cy - hw}, {shoulder + hw * 0.9f, cy - hw * 0.72f}, {front, cy},
                                 {shoulder + hw * 0.9f, cy + hw * 0.72f}, {shoulder, cy + hw}}));
  // The fins go first and the body hides their roots. All parts turn about the same midpoint, or
  // they would drift apart.
  ink(rotate(fins, cx, cy, deg), shade(c, 0.6f), 3);
  Sdf turned = rotate(body, cx, cy, deg);
  p_.fill(turned, c);
  p_.fill(rotate(P::rounded_rect(back, cy - hw, shoulder, cy - hw * 0.25f, hw * 0.2f), cx, cy, deg), shade(c, 1.35f));
  p_.fill(rotate(P::rounded_rect(back + hw * 0.5f, cy - hw, back + hw * 1.1f, cy + hw, 1), cx, cy, deg), shade(c, 0.65f));
  p_.outline(turned, 3.5f, kRim);
}

void ItemIcon::shuriken(float cx, float cy, float r, float turn_deg) {
  // The hole is cut from the shape itself, so what lies beneath shows through it and the outline
  // runs round it as well.
  Sdf blade = P::subtract(P::star(cx, cy, r, r * 0.36f, 4, turn_deg), P::circle(cx, cy, r * 0.13f));
  p_.fill_vertical(blade, shade(kSteel, 1.2f), shade(kSteel, 0.6f));
  p_.outline(blade, std::max(2.5f, r * 0.1f), kRim);
}

void ItemIcon::beam(Point from, Point to, float hw, const Color& c) {
  // Kept inside the badge: a glow past its rim reads as a smudge in a small slot.
  Sdf badge = P::circle(64, 64, 55);
  // Three layers from wide to narrow: a faint glow at 1.9 hw, the coloured beam at hw and a white
  // core at 0.4 hw. Each is clipped before painting, so the beam's rim also follows the cut at the
  // badge's edge.
  p_.fill(intersect(P::segment(from, to, hw * 1.9f), badge), with_alpha(c, 0.35f));
  ink(intersect(P::segment(from, to, hw), badge), c, 3);
  p_.fill(intersect(P::segment(from, to, hw * 0.4f), badge), {1, 1, 1, 0.95f});
}

void ItemIcon::shield(float cx, float cy, float h, const Color& c) {
  const P::Point unit[] = {{64, 22}, {98, 34}, {94, 72}, {64, 106}, {34, 72}, {30, 34}};
  std::vector<P::Point> pts;
  // The points span y 22 to 106, 84 in all, so this scale makes the shield h high around (cx, cy).
  float s = h / 84;
  for (auto u : unit) pts.push_back({cx + (u.x - 64) * s, cy + (u.y - 64) * s});
  Sdf body = P::polygon(std::move(pts));
  p_.fill_vertical(body, shade(c, 1.35f), shade(c, 0.85f));
  // Darkens the half right of cx at half opacity, which gives the shield a fold down the middle.
  p_.fill(intersect(body, P::rounded_rect(cx, 0, size, size, 0)), with_alpha(shade(c, 0.7f), 0.5f));
  p_.outline(body, 4, kRim);
}

void ItemIcon::battery(float x0, float y0, float x1, float y1, float fill, const Color& c) {
  // Upright, the terminal on top, filled from the bottom.
  float w = x1 - x0, pad = 6;
  // Reaches 2 pixels below the top of the body, which is painted over it and closes the gap.
  ink(P::rounded_rect(x0 + w * 0.3f, y0 - 8, x1 - w * 0.3f, y0 + 2, 2), kSteel, 3);
  Sdf body = P::rounded_rect(x0, y0, x1, y1, 7);
  p_.fill(body, {0.22f, 0.24f, 0.28f, 1});
  // Clamped, so a fill outside 0 to 1 can't spill out of the case. With y0 = 30, y1 = 100 and fill
  // 0.5 the level is (70 - 12) * 0.5 = 29, so the charge runs from y = 65 to 94.
  float level = (y1 - y0 - 2 * pad) * std::clamp(fill, 0.0f, 1.0f);
  p_.fill_vertical(P::rounded_rect(x0 + pad, y1 - pad - level, x1 - pad, y1 - pad, 3), shade(c, 1.3f), shade(c, 0.8f));
  p_.outline(body, 5, kRim);
}

void ItemIcon::heart(float cx, float cy, float w, float fill) {
  Sdf shape = P::heart(cx, cy, w);
  p_.fill(shape, {1.0f, 0.9f, 0.92f, 1});
  // The red part is the heart below the line cut, over the pale heart painted first. With w = 100
  // and cy = 64, bottom is 109; a fill of 0.5 puts the cut at 66, a full one at 23.
  float bottom = cy + w * 0.45f, cut = bottom - std::clamp(fill, 0.0f, 1.0f) * w * 0.86f;
  p_.fill_vertical(intersect(shape, P::rounded_rect(0, cut, size, size, 0)), {1.0f, 0.35f, 0.4f, 1}, {0.8f, 0.05f, 0.15f, 1});
  p_.outline(shape, 4, kRim);
  p_.fill(P::circle(cx - w * 0.26f, cy - w * 0.18f, w * 0.07f), {1, 1, 1, 0.7f});
}

// Faces right; s scales the offsets as well as the sizes, and at s = 1 the bird reaches from cx -
// 40 at the tail to cx + 42 at the beak. The beak is painted before the body, which covers its
// root.
void ItemIcon::bird(float cx, float cy, float s) {
  const Color yellow{1.0f, 0.86f, 0.2f, 1};
  Sdf body = P::join(P::join(P::circle(cx - 6 * s, cy + 8 * s, 24 * s), P::circle(cx + 14 * s, cy - 16 * s, 15 * s)),
                     P::polygon({{cx - 26 * s, cy - 2 * s}, {cx - 40 * s, cy - 14 * s}, {cx - 24 * s, cy + 16 * s}}));
  ink(P::polygon({{cx + 24 * s, cy - 21 * s}, {cx + 42 * s, cy - 13 * s}, {cx + 24 * s, cy - 7 * s}}), {1.0f, 0.5f, 0.1f, 1},
      std::max(2.0f, 3 * s));
  p_.fill_vertical(body, shade(yellow, 1.3f), shade(yellow, 0.85f));
  // The wing is a crescent: a circle minus the same circle moved up by 12 s.
  p_.fill(P::subtract(P::circle(cx - 8 * s, cy + 8 * s, 14 * s), P::circle(cx - 8 * s, cy - 4 * s, 14 * s)), shade(yellow, 0.75f));
  p_.outline(body, std::max(2.5f, 4 * s), kRim);
  p_.fill(P::circle(cx + 17 * s, cy - 20 * s, 3.5f * s + 0.5f), kRim);
}

void ItemIcon::cloud(float cx, float cy, float w) {
  // Three puffs on a rounded bar, joined so that the rim follows only the outer contour.
  Sdf puffs = P::join(P::join(P::circle(cx - 0.25f * w, cy, 0.22f * w), P::circle(cx + 0.05f * w, cy - 0.1f * w, 0.28f * w)),
                      P::join(P::circle(cx + 0.3f * w, cy + 0.02f * w, 0.2f * w),
                              P::rounded_rect(cx - 0.45f * w, cy, cx + 0.5f * w, cy + 0.2f * w, 0.1f * w)));
  ink(puffs, kWhite);
}

// Turns the sampled point backwards about (cx, cy) and asks the unturned shape there. At 90
// degrees a point 10 below the centre reads the shape 10 to its right, so positive angles turn
// clockwise on screen. Distances stay the same, so outlines keep their width. The returned
// function holds the shape itself, so temporaries can be passed in.
ItemIcon::Sdf ItemIcon::rotate(Sdf shape, float cx, float cy, float deg) {
  float c = std::cos(radians(deg)), s = std::sin(radians(deg));
  return [shape = std::move(shape), cx, cy, c, s](float x, float y) {
    float dx = x - cx, dy = y - cy;
    return shape(cx + dx * c + dy * s, cy - dx * s + dy * c);
  };
}

// A point is inside only when both distances are negative, which is when the larger one is.
ItemIcon::Sdf ItemIcon::intersect(Sdf a, Sdf b) {
  return [a = std::move(a), b = std::move(b)](float x, float y) { return std::max(a(x, y), b(x, y)); };
}

// The tip lies exactly on to; head is half the width of the arrowhead, whose length is 1.3 times
// that. From (0, 0) to (50, 0) with head 13, the base is at x = 33.1 and the corners at y = 13 and
// -13. The two points must differ, because the direction is divided by their distance.
ItemIcon::Sdf ItemIcon::arrow(Point from, Point to, float hw, float head) {
  float dx = to.x - from.x, dy = to.y - from.y, len = std::hypot(dx, dy);
  float ux = dx / len, uy = dy / len;
  Point base{to.x - ux * head * 1.3f, to.y - uy * head * 1.3f};
  return P::join(P::segment(from, base, hw),
                 P::polygon({to, {base.x - uy * head, base.y + ux * head}, {base.x + uy * head, base.y - ux * head}}));
}

}  // namespace pv
