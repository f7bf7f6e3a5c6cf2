// Item pictures. Under a game's folder ("item/GAME/item0", "item/GAME/s_item0",
// "texture/GAME/item7", or the picture the game's row names) an item shows what it does in
// that game (looks/ItemSets.h, added by each game); a bare "item0".."item7" or "s_item0" gets a generic badge. Also the
// magnet "item_mag", missiles "missile_r", "missile0".."missile7" and "missilb0".."missilb7",
// and disrupters "disrupter<type>_<energy>".
#include <cmath>
#include <numbers>
#include <string>

#include "platform/render/LookRules.h"
#include "platform/render/looks/ItemIcon.h"
#include "platform/render/looks/ItemSets.h"

namespace pv {

namespace {

using P = LookPainter;
// The drawings below use fixed coordinates on this square, so a different size would need them all
// redrawn.
constexpr int kSize = 128;
const Color kWhite{1, 1, 1, 1};

// Shape for a bare item number. The remainder lets any number find a picture: item 9 gives 1 and
// shares the lightning of item 1.
P::Sdf item_symbol(int n) {
  switch (n % 8) {
    case 0:  // clock
      return P::join(P::ring(64, 64, 30, 5),
                     P::join(P::segment({64, 64}, {64, 42}, 4), P::segment({64, 64}, {80, 72}, 4)));
    case 1:  // lightning
      return P::polygon({{72, 20}, {40, 70}, {60, 70}, {52, 108}, {88, 54}, {68, 54}});
    case 2:  // bomb
      return P::join(P::circle(58, 72, 28), P::join(P::rounded_rect(66, 34, 84, 50, 3), P::segment({76, 36}, {90, 22}, 3)));
    case 3:  // shuffle
      return P::join(ItemIcon::arrow({30, 44}, {98, 84}, 5, 12), ItemIcon::arrow({30, 84}, {98, 44}, 5, 12));
    case 4:  // shield
      return P::polygon({{64, 22}, {98, 34}, {94, 72}, {64, 106}, {34, 72}, {30, 34}});
    case 5:  // magnifier
      // The handle starts on the rim: (72, 72) lies about 22.6 from the centre (56, 56), and the
      // ring's radius is 22.
      return P::join(P::ring(56, 56, 22, 6), P::segment({72, 72}, {96, 96}, 7));
    case 6:  // hammer
      return P::join(P::rounded_rect(34, 30, 94, 54, 5), P::segment({64, 54}, {64, 104}, 7));
    default:  // star
      return P::star(64, 68, 40, 17, 5);
  }
}

// Steps of 45 degrees spread the hues of items 0 to 7 from 0 to 315. The corner shows n itself,
// not the remainder that picked the symbol.
void item(P& p, int n) {
  ItemIcon icon(p, hsv(n * 45.0f, 0.7f, 0.85f));
  p.fill(item_symbol(n), kWhite);
  icon.number(n);
}

// n indexes the set unchecked, so it must be 0 to 7. The number goes on last, over whatever the
// game's own function drew.
void game_item(P& p, const ItemSet& items, int n) {
  ItemIcon icon(p, items[n].badge);
  items[n].draw(icon);
  icon.number(n);
}

void magnet(P& p) {
  ItemIcon badge(p, {0.3f, 0.3f, 0.35f, 1});
  // Cutting away everything below y = 62 leaves the upper arch of the ring. The legs below
  // continue it: its band is 26 from x = 64, give or take 10, which gives 28 to 48 and 80 to 100.
  p.fill(P::subtract(P::ring(64, 60, 26, 10), P::rounded_rect(20, 62, 108, 110, 0)), {0.9f, 0.15f, 0.15f, 1});
  p.fill(P::rounded_rect(28, 60, 48, 92, 2), {0.9f, 0.15f, 0.15f, 1});
  p.fill(P::rounded_rect(80, 60, 100, 92, 2), {0.9f, 0.15f, 0.15f, 1});
  // The white tips cover the lower ends of the red legs, so they must be painted after them.
  p.fill(P::rounded_rect(28, 82, 48, 96, 2), kWhite);
  p.fill(P::rounded_rect(80, 82, 100, 96, 2), kWhite);
}

// A plain missile is grey and ignores n; the others take their hue from n and carry it as a label.
void missile(P& p, int n, bool plain) {
  Color c = plain ? Color{0.55f, 0.58f, 0.62f, 1} : hsv(n * 45.0f + 15, 0.75f, 0.9f);
  P::Sdf body = P::rounded_rect(22, 48, 100, 80, 16);
  // The nose starts at x = 96, inside the body that ends at 100, so the joined shape has no gap.
  P::Sdf nose = P::polygon({{96, 48}, {122, 64}, {96, 80}});
  P::Sdf fins = P::join(P::polygon({{22, 48}, {44, 48}, {14, 28}}), P::polygon({{22, 80}, {44, 80}, {14, 100}}));
  // Painted first, so that the body hides the roots of the fins.
  p.fill(fins, shade(c, 0.6f));
  p.fill_vertical(P::join(body, nose), shade(c, 1.3f), shade(c, 0.75f));
  p.outline(P::join(body, nose), 3, shade(c, 0.45f));
  if (!plain) p.text(std::to_string(n), 62, 64, 28, kWhite);
}

// Only the parity of the type shows, purple for odd and dark grey for even; the energy is written
// out. "disrupter3_20" is purple with a 20.
void disrupter(P& p, int type, int energy) {
  Color c = type % 2 ? Color{0.55f, 0.15f, 0.7f, 1} : Color{0.2f, 0.2f, 0.25f, 1};
  P::Sdf ball = P::star(64, 64, 60, 44, 12);
  p.fill_vertical(ball, shade(c, 1.4f), shade(c, 0.8f));
  p.outline(ball, 4, shade(c, 0.4f));
  p.text(std::to_string(energy), 64, 64, 44, kWhite);
}

}  // namespace

void add_item_set(LookRules& rules, const std::string& game, const ItemSet& items,
                  const std::array<const char*, 8>& pictures) {
  // The game's name goes into the pattern as it is, so a regex character in it would act as one.
  // The folder may start the path or follow a slash, which lets "item/GAME/item3" match.
  const std::string folder = "(?:^|/)" + game + "/(?:item/)?";
  for (int k = 0; k < 8; ++k) {
    // A null entry falls back to the numbered name, with or without "s_" and the underscore. A
    // given name is also read as a pattern.
    const std::string picture = pictures[k] ? std::string(pictures[k]) : "(?:s_)?item_?" + std::to_string(k);
    // The rule keeps a reference to the set but its own copy of k, so the set must outlive the
    // rules.
    rules.add("items/" + game, folder + picture + "$", kSize, kSize,
              [&items, k](P& p, const std::vector<int>&) { game_item(p, items, k); });
  }
}

void add_item_looks(LookRules& rules) {
  rules.add("items", R"(item_mag$)", kSize, kSize, [](P& p, const std::vector<int>&) { magnet(p); });
  // The underscore among the allowed lead-ins is what admits "s_item0". The digits reach the
  // painter as n[0].
  rules.add("items", R"((?:^|/|_)item_?(\d+)$)", kSize, kSize, [](P& p, const std::vector<int>& n) { item(p, n[0]); });
  rules.add("missiles", R"((?:^|/)missile_r$)", kSize, kSize, [](P& p, const std::vector<int>&) { missile(p, 0, true); });
  // Digits are required at the end, so "missile_r" cannot match here and stays with the rule
  // above.
  rules.add("missiles", R"((?:^|/)missil[eb]?_?(\d+)$)", kSize, kSize,
            [](P& p, const std::vector<int>& n) { missile(p, n[0], false); });
  rules.add("disrupters", R"((?:^|/)disrupter(\d+)_(\d+)$)", kSize, kSize,
            [](P& p, const std::vector<int>& n) { disrupter(p, n[0], n[1]); });
}

}  // namespace pv
