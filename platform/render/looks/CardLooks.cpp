// Cards: faces "card/b_0".."b_82", single cards b_83..b_85, heart letters
// b_86..b_90 (H E A R T, also "heart0".."heart4") and backs b_91..b_93.
//
// A pair face is read at arm's length by a large symbol and its colour: kind k shows symbol
// k div 7 (twelve silhouettes) in colour k mod 7 (seven colours that colour-blind players
// still tell apart), so no two kinds share both. The number k div 7 + 1 is a small mark in
// the corner for those who want it. Single cards are dark with gold, heart cards red: neither
// can pass for a pair card.
#include <array>
#include <string>

#include "platform/render/LookRules.h"

namespace pv {

namespace {

using P = LookPainter;
constexpr int kSize = 128;
constexpr int kColours = 7;
constexpr int kSymbols = 12;
const char* const kHeartLetters[] = {"H", "E", "A", "R", "T"};

// The Okabe-Ito colours, made for colour-blind readers: vermillion, blue, bluish green,
// orange, reddish purple, sky blue, black.
const std::array<Color, kColours> kInks = {{{0.84f, 0.30f, 0.0f, 1},
                                            {0.0f, 0.40f, 0.72f, 1},
                                            {0.0f, 0.60f, 0.43f, 1},
                                            {0.93f, 0.60f, 0.0f, 1},
                                            {0.80f, 0.40f, 0.62f, 1},
                                            {0.30f, 0.70f, 0.93f, 1},
                                            {0.12f, 0.12f, 0.14f, 1}}};

const Color kPaper{0.99f, 0.97f, 0.91f, 1};

// Twelve silhouettes that stay apart at 40 pixels: round, square, pointed, starred, hollow,
// bent. Centred on (cx, cy), about 2r across.
P::Sdf symbol(int which, float cx, float cy, float r) {
  switch (which) {
    case 0: return P::circle(cx, cy, r * 0.8f);
    case 1: return P::rounded_rect(cx - r * 0.84f, cy - r * 0.84f, cx + r * 0.84f, cy + r * 0.84f, r * 0.08f);
    case 2: return P::regular(cx, cy + r * 0.16f, r * 1.06f, 3);
    case 3: return P::polygon({{cx, cy - r}, {cx + r * 0.72f, cy}, {cx, cy + r}, {cx - r * 0.72f, cy}});
    case 4: return P::star(cx, cy + r * 0.06f, r * 1.02f, r * 0.42f, 5);
    case 5: return P::heart(cx, cy + r * 0.04f, r * 2.0f);
    case 6:
      return P::join(P::rounded_rect(cx - r * 0.92f, cy - r * 0.3f, cx + r * 0.92f, cy + r * 0.3f, 3),
                     P::rounded_rect(cx - r * 0.3f, cy - r * 0.92f, cx + r * 0.3f, cy + r * 0.92f, 3));
    case 7: return P::subtract(P::circle(cx, cy, r * 0.9f), P::circle(cx + r * 0.45f, cy - r * 0.28f, r * 0.72f));
    case 8: return P::ring(cx, cy, r * 0.66f, r * 0.24f);
    case 9: {
      // A club: three lobes on a stem.
      float lobe = r * 0.42f;
      P::Sdf lobes = P::join(P::circle(cx, cy - r * 0.5f, lobe),
                             P::join(P::circle(cx - r * 0.5f, cy + r * 0.12f, lobe), P::circle(cx + r * 0.5f, cy + r * 0.12f, lobe)));
      P::Sdf middle = P::circle(cx, cy, lobe * 0.7f);
      P::Sdf stem = P::polygon({{cx - r * 0.1f, cy}, {cx + r * 0.1f, cy}, {cx + r * 0.36f, cy + r}, {cx - r * 0.36f, cy + r}});
      return P::join(P::join(lobes, middle), stem);
    }
    case 10:
      // A lightning bolt.
      return P::polygon({{cx + r * 0.3f, cy - r},
                         {cx - r * 0.75f, cy + r * 0.18f},
                         {cx - r * 0.02f, cy + r * 0.18f},
                         {cx - r * 0.34f, cy + r},
                         {cx + r * 0.75f, cy - r * 0.22f},
                         {cx + r * 0.02f, cy - r * 0.22f}});
    default: {
      // A drop: a round foot under a point.
      P::Sdf foot = P::circle(cx, cy + r * 0.28f, r * 0.68f);
      P::Sdf point = P::polygon({{cx, cy - r * 1.02f}, {cx + r * 0.6f, cy + r * 0.02f}, {cx - r * 0.6f, cy + r * 0.02f}});
      return P::join(foot, point);
    }
  }
}

P::Sdf card_shape() { return P::rounded_rect(3, 3, kSize - 3, kSize - 3, 14); }

void card_base(P& p, const Color& top, const Color& bottom, const Color& edge, float edge_width) {
  P::Sdf card = card_shape();
  p.fill_vertical(card, top, bottom);
  p.outline(card, edge_width, edge);
}

// A filled symbol with a dark rim and a soft light on its upper left, clipped to it.
void emblem(P& p, const P::Sdf& s, const Color& c, const Color& rim) {
  p.fill_vertical(s, shade(c, 1.18f), shade(c, 0.86f));
  P::Sdf glint = P::circle(48, 46, 22);
  p.fill([&](float x, float y) { return std::max(glint(x, y), s(x, y) + 5); }, {1, 1, 1, 0.22f});
  p.outline(s, 4, rim);
}

void face(P& p, int kind) {
  const Color& ink = kInks[kind % kColours];
  card_base(p, shade(kPaper, 1.02f), shade(kPaper, 0.94f), ink, 8);
  emblem(p, symbol(kind / kColours % kSymbols, 68, 70, 40), ink, shade(ink, 0.55f));
  p.text(std::to_string(kind / kColours + 1), 22, 22, 24, shade(ink, 0.8f));
}

void single(P& p, int kind) {
  const Color gold{0.98f, 0.78f, 0.2f, 1};
  card_base(p, {0.24f, 0.16f, 0.46f, 1}, {0.09f, 0.06f, 0.2f, 1}, gold, 8);
  P::Sdf s;
  switch (kind % 3) {
    case 0: s = P::star(64, 66, 48, 20, 8); break;
    case 1:  // a crown
      s = P::join(P::polygon({{22, 92}, {22, 40}, {43, 64}, {64, 30}, {85, 64}, {106, 40}, {106, 92}}),
                  P::rounded_rect(22, 86, 106, 102, 4));
      break;
    default: s = P::star(64, 66, 52, 12, 4, -90); break;
  }
  emblem(p, s, gold, {0.55f, 0.36f, 0.05f, 1});
  p.fill(P::star(100, 24, 9, 3, 4), {1, 1, 0.85f, 0.9f});
  p.fill(P::star(26, 104, 7, 2.5f, 4), {1, 1, 0.85f, 0.8f});
}

void heart_letter(P& p, int letter) {
  card_base(p, {1.0f, 0.42f, 0.5f, 1}, {0.78f, 0.06f, 0.2f, 1}, {1, 0.92f, 0.94f, 1}, 7);
  P::Sdf h = P::heart(64, 68, 108);
  p.fill_vertical(h, {1, 1, 1, 1}, {1, 0.86f, 0.9f, 1});
  p.outline(h, 3, {0.6f, 0.02f, 0.15f, 1});
  p.text(kHeartLetters[letter % 5], 64, 60, 56, {0.85f, 0.05f, 0.22f, 1});
}

void back(P& p, int which) {
  static const Color backs[] = {{0.15f, 0.3f, 0.7f, 1}, {0.1f, 0.5f, 0.25f, 1}, {0.65f, 0.15f, 0.2f, 1}};
  const Color& c = backs[which % 3];
  card_base(p, shade(c, 1.08f), shade(c, 0.9f), shade(c, 0.5f), 4);
  Color mark = shade(c, 1.35f);
  P::Sdf inner = P::rounded_rect(14, 14, kSize - 14, kSize - 14, 8);
  p.outline(inner, 3, mark);
  for (int i = 0; i < 5; ++i)
    for (int j = 0; j < 5; ++j) {
      float x = 26 + i * 19.0f, y = 26 + j * 19.0f;
      if (which % 3 == 0) p.fill(P::circle(x, y, 5), mark);
      if (which % 3 == 1) p.fill(P::regular(x, y, 7, 4), mark);
      if (which % 3 == 2) p.fill(P::star(x, y, 7, 3, 4), mark);
    }
}

void card(P& p, int kind) {
  if (kind >= 91) return back(p, kind - 91);
  if (kind >= 86) return heart_letter(p, kind - 86);
  if (kind >= 83) return single(p, kind);
  face(p, kind);
}

}  // namespace

void add_card_looks(LookRules& rules) {
  rules.add("cards", R"(card/b_(\d+)$)", kSize, kSize, [](P& p, const std::vector<int>& n) { card(p, n[0]); });
  rules.add("cards", R"((?:^|/)heart_?([0-4])$)", kSize, kSize,
            [](P& p, const std::vector<int>& n) { heart_letter(p, n[0]); });
  rules.add("cards", R"((?:^|/)card_?back_?(\d*)$)", kSize, kSize,
            [](P& p, const std::vector<int>& n) { back(p, n[0]); });
}

}  // namespace pv
