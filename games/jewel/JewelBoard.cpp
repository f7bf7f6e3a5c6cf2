/*
 * Keeps the grid g_cardsxy and the list g_cards in step while jewels are dealt, swapped, removed
 * and refilled. A deal from f_readycard is laid out by f_createcard, and new jewels pass through
 * f_createcard3, which enters them in both places. Removal takes a jewel out of both before the
 * host drops what the player sees. Refilling touches row 0 alone: gaps lower down close because
 * the jewels fall, and f_cascade repeats falling and filling until the top row stays full, then
 * asks for the match test.
 */
#include "games/jewel/JewelBoard.h"

#include <algorithm>
#include <cmath>

#include "games/board/RandomPick.h"
#include "games/jewel/JewelMatch.h"
#include "games/jewel/JewelPiece.h"

namespace pv {

JewelBoard::JewelBoard(Host& host, const JewelStage& stage, int p, bool turned)
    : sv(stage.fl_scale * 10), g_cardsxy(stage.columns(), stage.rows()), host_(host), stage_(stage), p_(p),
      turned_(turned) {}

// Column columns() / 2, rounded down, lies at world x 0: with 9 columns and a pitch of 50, column
// 0 is at -200 and column 8 at 200. Row 0 starts one pitch from z 0 and later rows lie further
// out, so the turned board is the other one rotated half a turn about the origin.
Vec3 JewelBoard::f_restpos(int x, int z) const {
  float h = static_cast<float>(stage_.columns() / 2);
  if (turned_) return {h * sv - x * sv, 0, sv + z * sv};
  return {x * sv - h * sv, 0, -sv - z * sv};
}

std::optional<Vec3> JewelBoard::f_anchor_near(const Vec3& at) const {
  for (int x = 0; x < width(); ++x)
    for (int z = 0; z < height(); ++z) {
      Vec3 a = f_restpos(x, z);
      if (std::fabs(a.x - at.x) <= JewelPiece::snap_distance && std::fabs(a.z - at.z) <= JewelPiece::snap_distance)
        return a;
    }
  return std::nullopt;
}

std::string JewelBoard::f_cardname(int xx, int zz) const {
  return "card_" + std::to_string(p_) + "_" + std::to_string(xx) + "_" + std::to_string(zz);
}

std::vector<int> JewelBoard::f_readycard() {
  // At least one kind per cell, so f_createcard does not run out of cards when in_cardcount is the
  // smaller number.
  int count = std::max(stage_.in_cardcount, stage_.cells());
  std::vector<int> cards(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    // Drawn again until it differs from the kind before, which needs at least two kinds or the
    // loop would not end. Cards are laid row by row, so this prevents runs along a row; a column
    // can still be dealt one.
    int kind = host_.f_random(0, stage_.kind_jewel - 1);
    while (i > 0 && kind == cards[i - 1]) kind = host_.f_random(0, stage_.kind_jewel - 1);
    cards[i] = kind;
  }
  return cards;
}

void JewelBoard::f_createcard(const std::vector<int>& cards) {
  // Drawn once, so the blocks of one board share a look.
  int look = host_.f_random(0, block_looks - 1);
  size_t next = 0;
  for (int zz = 0; zz < height(); ++zz)
    for (int xx = 0; xx < width(); ++xx) {
      Vec3 at = f_restpos(xx, zz);
      f_createcard2(at, xx, zz, next < cards.size() ? cards[next] : -1);
      ++next;
      if (stage_.block(xx, zz)) host_.f_createblock(xx, zz, at, look);
    }
  // Has to follow the layout, because hidden jewels are picked by their index in g_cards.
  if (stage_.count_hidden > 0) f_makehidden(stage_.count_hidden);
}

JewelPiece* JewelBoard::f_createcard2(const Vec3& at, int xx, int zz, int type) {
  host_.f_make_anchor(xx, zz, at);
  return f_createcard3(at, xx, zz, type, true);
}

JewelPiece* JewelBoard::f_createcard3(const Vec3& at, int xx, int zz, int type, bool start) {
  int type_h = -1;
  if (type == -1) {
    type = host_.f_random(0, stage_.kind_jewel - 1);
    // With in_heart_value 100 one drawn jewel in 100 carries a letter, and 0 or less turns letters
    // off. Dealt jewels arrive with a kind and skip this.
    if (in_heart_value > 0 && host_.f_random(0, in_heart_value - 1) == 0) type_h = host_.f_random(0, 4);
  }
  JewelPiece* o = host_.f_make_jewel(f_cardname(xx, zz), at, start);
  if (!o) return nullptr;
  o->x = xx;
  o->z = zz;
  o->p = p_;
  o->type = type;
  o->type_h = type_h;
  o->pos = f_restpos(xx, zz);
  o->f_texture();
  g_cards.push_back(o);
  g_cardsxy.set(xx, zz, o);
  // Until this sets cj, f_live answers false for the new jewel.
  o->f_join(*this);
  return o;
}

void JewelBoard::f_makehidden(int count) {
  auto draw = [this](int a, int b) { return host_.f_random(a, b); };
  for (int i : RandomPick::f_randomselect(count, 0, static_cast<int>(g_cards.size()), draw)) {
    // f_createcard3 has already set the picture, so it is set again once the flag changes.
    g_cards[i]->hidden = true;
    g_cards[i]->f_texture();
  }
}

// Reads the jewel itself, so o must be null or still exist; a removed jewel passes only as long as
// its object has not been freed.
bool JewelBoard::f_live(const JewelPiece* o) const { return o && !o->gone && o->cj == this; }

// The grid and the jewels' own x and z change together. If either jewel is no longer live the
// exchange is left out, but with check the match test still runs.
bool JewelBoard::f_change_cardxy(JewelPiece* o0, JewelPiece* o1, bool check) {
  if (f_live(o0) && f_live(o1)) {
    JewelCell c0{o0->x, o0->z}, c1{o1->x, o1->z};
    g_cardsxy.set(c1.x, c1.z, o0);
    g_cardsxy.set(c0.x, c0.z, o1);
    o0->x = c1.x;
    o0->z = c1.z;
    o1->x = c0.x;
    o1->z = c0.z;
  }
  return check && host_.f_checkcard();
}

void JewelBoard::f_erasecard(JewelPiece* o, const std::string& pname, float sc) {
  if (!f_live(o)) return;
  // Set before anything else, so that a second removal of the same jewel returns at the test
  // above.
  o->gone = true;
  g_cards.erase(std::remove(g_cards.begin(), g_cards.end(), o), g_cards.end());
  // Its jewel is freed at the end of the frame: a swap partner reads it as gone from now on.
  for (JewelPiece* c : g_cards)
    if (c->g_target == o) c->g_target = nullptr;
  // A cell that another jewel has taken meanwhile is left alone.
  g_cardsxy.clear_if(o->x, o->z, o);
  if (o->type_h >= 0) host_.f_heart_letter(o->type_h);
  host_.f_remove_jewel(*o, pname, sc);
}

bool JewelBoard::f_erasecard(const std::vector<JewelPiece*>& ls, const std::string& pname, float sc) {
  for (JewelPiece* o : ls) f_erasecard(o, pname, sc);
  return f_fillcard();
}

int JewelBoard::f_removeruns(const std::vector<JewelPiece*>& found, std::string& phase) {
  int removed = 0;
  for (JewelPiece* o : found) {
    if (!f_live(o)) continue;
    f_erasecard(o, "p_rect_1time", 0.3f);
    ++removed;
  }
  // A full top row gives "drop" even when nothing was removed; f_cascade brings the phase back to
  // "play" once no jewel falls.
  if (f_fillcard()) phase = "drop";
  return removed;
}

// The answer describes the row as it was on entry: false means that a cell was empty and a new
// jewel was asked for, so callers must look again later.
bool JewelBoard::f_fillcard() {
  bool none = true;
  for (int x = 0; x < width(); ++x) {
    if (g_cardsxy.at(x, 0)) continue;
    none = false;
    f_createcard3(f_restpos(x, 0), x, 0, -1, false);
  }
  return none;
}

bool JewelBoard::f_touch_end(JewelPiece* g_touch, int dir) {
  if (!f_live(g_touch)) return false;
  // On the turned board world +x leads to a smaller column, so the neighbour for dir 1 is looked
  // up with -1. The slides below keep the world direction.
  JewelPiece* target = JewelMatch::f_findcard(g_cards, *g_touch, turned_ ? -dir : dir);
  if (!target) return false;
  // A jewel that is sliding or still falling cannot take part in a swap.
  for (const JewelPiece* o : {g_touch, target})
    if (o->sliding() || o->falling()) return false;
  g_touch->f_ani(dir, target);
  target->f_ani(-dir, g_touch);
  // Only the touched jewel carries bo_orig, so the exchange and its match test are run by one of
  // the two.
  g_touch->bo_orig = true;
  g_touch->bo_return = false;
  target->bo_return = false;
  return true;
}

bool JewelBoard::f_anyfalling() const {
  return std::any_of(g_cards.begin(), g_cards.end(), [](const JewelPiece* o) { return o->falling(); });
}

// The tests stand in phase order, so one call can go from "drop" through "fill" and "play_ready"
// to "play" when nothing falls and the top row is full. If f_fillcard had to add jewels the phase
// stays "fill" and is looked at again next frame.
void JewelBoard::f_cascade(std::string& phase, const std::function<bool()>& checkcard) {
  if (phase == "play" || phase == "drop" || phase == "fill") {
    if (f_anyfalling())
      phase = "drop";
    else if (phase == "drop")
      phase = "fill";
  }
  if (phase == "fill" && f_fillcard()) phase = "play_ready";
  if (phase == "play_ready" && !checkcard()) phase = "play";
}

}  // namespace pv
