// Ru-Dide-Daze cards: faces "card/b_0".."b_82" (seven suits, each a colour AND a symbol, with
// the numbers 1 to 12), single cards b_83..b_85, heart letters b_86..b_90 (H E A R T, also
// "heart0".."heart4") and backs b_91..b_93.
#include <array>
#include <string>

#include "platform/render/LookRules.h"

namespace pv {

namespace {

using P = LookPainter;
constexpr int kSize = 128;
constexpr int kSuits = 7;
const char* const kHeartLetters[] = {"H", "E", "A", "R", "T"};

const std::array<Color, kSuits> kSuitColors = {{{0.86f, 0.12f, 0.14f, 1},
                                                 {0.12f, 0.32f, 0.86f, 1},
                                                 {0.08f, 0.55f, 0.18f, 1},
                                                 {0.93f, 0.50f, 0.02f, 1},
                                                 {0.55f, 0.18f, 0.76f, 1},
                                                 {0.0f, 0.55f, 0.58f, 1},
                                                 {0.15f, 0.15f, 0.17f, 1}}};

P::Sdf suit_symbol(int suit, float cx, float cy, float r) {
  switch (suit) {
    case 0: return P::circle(cx, cy, r * 0.8f);
    case 1: return P::rounded_rect(cx - r * 0.72f, cy - r * 0.72f, cx + r * 0.72f, cy + r * 0.72f, r * 0.1f);
    case 2: return P::regular(cx, cy + r * 0.12f, r, 3);
    case 3: return P::star(cx, cy + r * 0.05f, r, r * 0.45f, 5);
    case 4: return P::heart(cx, cy, r * 1.9f);
    case 5: return P::regular(cx, cy, r * 0.9f, 6, 0);
    default:
      return P::join(P::rounded_rect(cx - r * 0.85f, cy - r * 0.28f, cx + r * 0.85f, cy + r * 0.28f, 3),
                     P::rounded_rect(cx - r * 0.28f, cy - r * 0.85f, cx + r * 0.28f, cy + r * 0.85f, 3));
  }
}

void card_base(P& p, const Color& paper, const Color& edge) {
  P::Sdf card = P::rounded_rect(3, 3, kSize - 3, kSize - 3, 14);
  p.fill_vertical(card, shade(paper, 1.08f), shade(paper, 0.93f));
  p.outline(card, 4, edge);
}

void face(P& p, int kind) {
  int suit = kind % kSuits;
  int number = kind / kSuits + 1;
  const Color& c = kSuitColors[suit];
  card_base(p, {0.98f, 0.96f, 0.9f, 1}, shade(c, 0.7f));
  P::Sdf symbol = suit_symbol(suit, 78, 80, 32);
  p.fill(symbol, c);
  p.outline(symbol, 3, shade(c, 0.55f));
  p.text(std::to_string(number), 32, 32, 40, c);
}

void single(P& p, int kind) {
  Color c = hsv(40.0f + (kind - 83) * 110.0f, 0.75f, 0.95f);
  card_base(p, {1.0f, 0.92f, 0.55f, 1}, {0.6f, 0.45f, 0.1f, 1});
  P::Sdf s = P::star(64, 68, 46, 20, kind % 2 == 0 ? 6 : 8);
  p.fill(s, c);
  p.outline(s, 3, shade(c, 0.5f));
}

void heart_letter(P& p, int letter) {
  card_base(p, {1.0f, 0.88f, 0.92f, 1}, {0.75f, 0.2f, 0.35f, 1});
  P::Sdf h = P::heart(64, 66, 104);
  p.fill_vertical(h, {1.0f, 0.35f, 0.45f, 1}, {0.8f, 0.05f, 0.2f, 1});
  p.text(kHeartLetters[letter % 5], 64, 58, 52, {1, 1, 1, 1});
}

void back(P& p, int which) {
  static const Color backs[] = {{0.15f, 0.3f, 0.7f, 1}, {0.1f, 0.5f, 0.25f, 1}, {0.65f, 0.15f, 0.2f, 1}};
  const Color& c = backs[which % 3];
  card_base(p, c, shade(c, 0.5f));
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
