/*
 * Runs one card board as a chain of phases: setup_board() reads the stage and deals the kinds,
 * then update() leads from "ready" through "showcard" and "play" to "clear" or "over_win". A touch
 * becomes a ray hit, and f_touch() gives it to a waiting item, a disrupter or the selection. The
 * selection lives in sel and g_sels, which scoring and line drawing read too, so both entries must
 * be set before a match is tested. Cards taken off by a match or an item leave through
 * f_erasecard(), which checks for the end of the board each time.
 */
#include "games/sachunsung/c_game_sachunsung.h"

#include <algorithm>
#include <cstdlib>

#include "games/board/RandomPick.h"
#include "games/board/c_game_sachunsung_disrupter.h"
#include "games/sachunsung/CardDeal.h"
#include "games/sachunsung/CardEndCheck.h"
#include "games/sachunsung/CardHint.h"
#include "games/sachunsung/CardKind.h"
#include "games/sachunsung/CardLineShape.h"
#include "games/sachunsung/SachunsungStage.h"
#include "games/sachunsung/c_cam_sachunsung.h"
#include "games/sachunsung/c_game_sachunsung_card.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "kit/handoff/PlayMode.h"
#include "games/sachunsung/GameName.h"

namespace pv {

namespace {

constexpr char kCardTemplate[] = "prefab/sachunsung/card02";
constexpr char kLineTemplate[] = "prefab/sachunsung/line0";
constexpr float kRayLength = 10000;
constexpr float kAddedPerMatch = 0.2f;

c_game_sachunsung_card* record(const SceneObject* o) { return o ? o->get<c_game_sachunsung_card>() : nullptr; }

void set_size(SceneObject* o, float s) {
  if (o) o->scale = {s, s, s};
}

}  // namespace

c_game_sachunsung::c_game_sachunsung() : c_game_board(games::sachunsung) {
  field("count_card2", count_card2);
  field("sel", sel);
  field("g_sels", g_sels);
}

// The controller is cached once found. Until then each call searches again and may return null,
// which f_readystage() and f_match() check.
c_cam_sachunsung* c_game_sachunsung::camera() {
  if (!cam_)
    if (SceneObject* o = find("Main Camera")) cam_ = o->get<c_cam_sachunsung>();
  return cam_;
}

bool c_game_sachunsung::two_boards() const { return gametype == modes::versus; }

// --- stage, deal and layout ---------------------------------------------------------------

bool c_game_sachunsung::setup_board() {
  // The stage has to come first, because the deal needs its card count and pair count. On failure
  // the phase becomes "unbuilt", which no branch of update() handles, so no cards are laid out.
  if (f_readystage() && f_readycard()) return true;
  phase = "unbuilt";
  return false;
}

bool c_game_sachunsung::f_readystage() {
  c_cam_sachunsung* cam = camera();
  if (!cam) {
    log_line("\"" + object().name + "\": no c_cam_sachunsung on \"Main Camera\"; the board is not built");
    return false;
  }
  std::vector<std::string> lines = cam->f_loadtext(stage, '\n');
  SachunsungStage st;
  // Everything is read into a local stage first, so a text that fails leaves the board's own
  // fields unchanged.
  if (lines.empty() || !st.f_read(lines, c_cam_sachunsung::stage_path(stage))) return false;
  fl_scale = st.fl_scale;
  count_card2 = st.count_card2;
  count_hidden = st.count_hidden;
  in_disrupter = st.in_disrupter;
  in_x_num = st.in_x_num;
  in_z_num = st.in_z_num;
  in_cardcount = st.in_cardcount;
  txts = st.txts;
  return true;
}

bool c_game_sachunsung::f_readycard() {
  // count_card2 goes in by reference and may come back smaller: with 7 cards and a pair count of
  // 10 it becomes 6, and the seventh card is a single one. An empty deal makes the setup fail.
  cards = CardDeal::f_readycard(in_cardcount, count_card2, [this](int a, int b) { return engine().random_int(a, b); });
  return !cards.empty();
}

Vec3 c_game_sachunsung::rest_position(int x, int z) const {
  float P = pitch();
  // The halving is done in whole numbers: with in_x_num = 9, h is 4, so column 0 lies at -4
  // pitches and column 7 at +3. Board 1 of a versus game negates both x and z, a half turn about
  // the origin, which puts the two boards on opposite sides of z = 0.
  float h = static_cast<float>((in_x_num - 1) / 2);
  if (two_boards() && p == 1) return {h * P - x * P, 0, P + z * P};
  return {x * P - h * P, 0, -P - z * P};
}

void c_game_sachunsung::f_createcard() {
  // g_point is moved to cell (0, 0), since f_link() later measures its line pieces from there.
  if (g_point) g_point->set_world_position(rest_position(0, 0));
  Vec3 turn = g_point ? g_point->world_euler() : Vec3{};
  size_t next = 0;
  // Cells are visited row by row, which fixes both the order in which kinds are used up and the
  // order of the card list. x stops before in_x_num - 1, so the last column of the grid never
  // receives a card.
  for (int z = 0; z < in_z_num; ++z)
    for (int x = 0; x < in_x_num - 1; ++x) {
      if (!SachunsungStage::card_at(txts, in_x_num, x, z)) continue;
      if (next >= cards.size()) {
        log_line("\"" + object().name + "\": the deal holds fewer kinds than the grid has cards");
        return;
      }
      Vec3 at = rest_position(x, z);
      SceneObject* o = engine().instantiate(kCardTemplate, at, turn);
      c_game_sachunsung_card* c = record(o);
      if (!c) return;
      o->name = "card" + std::to_string(p) + "_" + std::to_string(x) + "_" + std::to_string(z);
      c->x = x;
      c->z = z;
      c->p = p;
      c->type = cards[next++];
      c->pos = at;
      c->scale = fl_scale;
      c->f_texture();
      board_cards().push_back(o);
      // Cards start at size zero; f_showcard() or f_show_all() brings them to fl_scale.
      set_size(o, 0);
    }
  if (count_hidden > 0) f_makehidden();
}

void c_game_sachunsung::f_makehidden() {
  std::vector<SceneObject*>& list = board_cards();
  auto picks = RandomPick::f_randomselect(count_hidden, 0, static_cast<int>(list.size()),
                                          [this](int a, int b) { return engine().random_int(a, b); });
  for (int i : picks)
    if (auto* c = record(list[i])) {
      // f_createcard() has already set the texture with hidden still unset, so it must be chosen
      // again after the flag changes.
      c->hidden = true;
      c->f_texture();
    }
}

// --- per frame ----------------------------------------------------------------------------

void c_game_sachunsung::update() {
  f_touch_input();
  f_frame_common();
  // These are separate tests in phase order, not an else chain, so a phase set by one step is
  // handled by the next in the same frame: a board laid out by f_ready() starts its show at once.
  if (phase == "ready") f_ready();
  if (phase == "showcard") f_showcard();
  if (phase == "play") f_play_clock();
  if (phase == "clear") f_clear();
  f_frame_end();
}

void c_game_sachunsung::f_touch_input() {
  if (input().is_phone()) {
    for (const Touch& t : input().touches())
      if (t.phase == TouchPhase::began) f_touchstart({t.x, t.y, 0});
  } else if (input().mouse_down(0)) {
    f_touchstart(input().mouse_position());
  }
  // On keys the fire key taps the card under the player's cursor; during the show it only
  // skips the show, as a tap beside the cards does.
  Vec3 touch;
  if (!f_key_cursor(false, touch) || !controls().pressed(p, Control::fire)) return;
  if (phase == "showcard") {
    f_show_all();
    f_begin_play();
  } else {
    f_touchstart(touch);
  }
}

void c_game_sachunsung::f_ready() {
  if (user1) {
    take_board();
    phase = "showcard";
    return;
  }
  if (two_boards() && p == 1) {
    // Board 1 lays out board 0's deal, so both boards hold the same kinds in the same cells.
    auto* o = dynamic_cast<c_game_sachunsung*>(other());
    // Returning with the phase still "ready" makes the next frame try again, until the other board
    // has a deal to copy.
    if (!o || o->cards.empty() || cards.empty()) return;
    cards = o->cards;
  }
  f_createcard();
  phase = "showcard";
}

void c_game_sachunsung::f_showcard() {
  // A user1 board, which got its cards from take_board(), does not grow them itself; it waits for
  // the other board to reach "play".
  if (user1) {
    if (other() && other()->phase == "play") f_begin_play();
    return;
  }
  std::vector<SceneObject*>& list = board_cards();
  // One card grows at a time, by one step a frame. With fl_scale 1 and show_step 0.4 it passes
  // 0.4, 0.8 and 1.2, and the fourth frame sets it to exactly 1 and moves on to the next card. An
  // empty list starts play straight away.
  if (showcard < static_cast<int>(list.size())) {
    SceneObject* o = list[showcard];
    if (o->scale.x < fl_scale) {
      set_size(o, o->scale.x + show_step);
    } else {
      set_size(o, fl_scale);
      ++showcard;
    }
  }
  if (showcard >= static_cast<int>(list.size())) f_begin_play();
}

void c_game_sachunsung::f_show_all() {
  // showcard is not advanced here, so callers follow with f_begin_play() to end the show.
  for (SceneObject* o : board_cards()) set_size(o, fl_scale);
}

void c_game_sachunsung::f_clear() {
  bool grown = false, hearts = false;
  for (SceneObject* o : board_cards()) {
    const auto* c = record(o);
    if (!c || !card_kind::is_heart(c->type)) continue;
    hearts = true;
    set_size(o, o->scale.x + heart_step);
    // Hearts grow a step each frame until one exceeds three times the card size. With fl_scale 1
    // and heart_step 0.5, a heart starting at 1 gets there on the fifth frame, at 3.5. The phase
    // changes in that same frame, so f_gain_heart() runs once however many hearts are left.
    if (o->scale.x > 3 * fl_scale) grown = true;
  }
  if (grown) f_gain_heart();
  if (grown || !hearts) phase = "over_win";
}

// --- touches and selection ----------------------------------------------------------------

void c_game_sachunsung::f_touchstart(Vec3 v) {
  if (!f_touch_accept(v)) return;
  if (phase == "showcard") {
    f_show_all();
    f_begin_play();
  }
  // A touch that ended the show is not used up: if play has begun, it goes on to pick whatever
  // lies under it.
  if (phase != "play") return;
  SceneObject* cam = find("Main Camera");
  auto hit = cam ? engine().ray_from_camera(*cam, v.x, v.y, kRayLength) : std::nullopt;
  if (hit && hit->object) {
    f_touch(*hit->object);
    return;
  }
  // The ray met nothing, so the selection is dropped.
  f_reset_card_ani();
  sel = 0;
}

bool c_game_sachunsung::on_board(const SceneObject* o) {
  const std::vector<SceneObject*>& list = board_cards();
  return o && !o->removed() && std::find(list.begin(), list.end(), o) != list.end();
}

void c_game_sachunsung::f_touch(SceneObject& hit) {
  auto* disrupter = hit.get<c_game_sachunsung_disrupter>();
  bool card = on_board(&hit);
  if (in_item_touch != 0) {
    // An item waiting for a card is not spent on a disrupter or on nothing.
    if (!card) return;
    if (in_item_touch == 2) {
      f_sound("s_exp4");
      const CardSpot at = record(&hit)->spot();
      // The blast collects its cards before removing any: the touched card, its up to eight
      // neighbours and every other card of their kinds anywhere on the board. Taking whole kinds
      // leaves no card behind without its partner.
      std::vector<SceneObject*> doomed;
      for (SceneObject* o : std::vector<SceneObject*>(board_cards())) {
        const CardSpot s = record(o)->spot();
        if (std::abs(s.at.x - at.at.x) <= 1 && std::abs(s.at.z - at.at.z) <= 1) {
          auto same = f_samecards(o);
          doomed.insert(doomed.end(), same.begin(), same.end());
        }
      }
      // A kind with two cards inside the blast is collected twice, so a kind of four gives eight
      // entries. The check skips those already removed.
      for (SceneObject* o : doomed)
        if (on_board(o)) f_erasecard(o, "p_exp02", 0.5f);
    } else if (in_item_touch == 1) {
      f_sound("s_exp0");
      // f_samecards() includes the touched card and returns its own list, so erasing from the
      // board during the loop does not disturb it.
      for (SceneObject* o : f_samecards(&hit)) f_erasecard(o, "p_rect_1time", 0.4f);
    }
    in_item_touch = 0;
    return;
  }
  if (disrupter) {
    disrupter->f_damage();
    return;
  }
  if (card) f_presscard(&hit);
}

void c_game_sachunsung::f_presscard(SceneObject* o) {
  if (!record(o)) return;
  f_sound("s_hit");
  // A selected card that has left the board (the other player took it in the co-operative
  // mission, or an item did) no longer counts: matching it would take its partner alone.
  if (sel == 1 && !on_board(g_sels[0])) sel = 0;
  // A card of another kind replaces the selection: the old one is cleared here and the code below
  // selects the new card within the same press.
  if (sel == 1 && f_type(o) != f_type(g_sels[0])) {
    f_reset_card_ani();
    sel = 0;
  }
  if (sel == 0) {
    record(o)->f_ani(true);
    g_sels = {o, nullptr};
    sel = 1;
    return;
  }
  // Pressing the selected card again skips the match and only clears the selection, as does a
  // second card that no line reaches.
  if (o != g_sels[0]) {
    g_sels[1] = o;
    if (f_match(g_sels[0], o, true)) {
      // Scoring comes before the removal because f_score() reads the positions of both selected
      // cards from their records.
      f_score();
      SceneObject* first = g_sels[0];
      f_erasecard(first, "p_rect_1time", 0.4f);
      f_erasecard(o, "p_rect_1time", 0.4f);
    }
  }
  f_reset_card_ani();
  sel = 0;
}

bool c_game_sachunsung::f_match(SceneObject* a, SceneObject* b, bool draw) {
  c_cam_sachunsung* cam = camera();
  if (!cam) return false;
  const std::vector<SceneObject*>& list = board_cards();
  // The search is not symmetric, so the swapped order is tried when the first fails. The second
  // call is skipped after a success, so one line at most is drawn.
  return cam->f_checklink(draw, this, list, a, b) || cam->f_checklink(draw, this, list, b, a);
}

void c_game_sachunsung::f_reset_card_ani() {
  for (SceneObject* o : board_cards())
    if (auto* c = record(o)) c->f_ani(false);
}

// --- score and removal --------------------------------------------------------------------

void c_game_sachunsung::f_score() {
  f_sound("s_ppyong");
  f_combo_hit();
  const CardSpot a = record(g_sels[0])->spot(), b = record(g_sels[1])->spot();
  // The points are the combo times the column distance plus the row distance, whatever way the
  // line took. Cards at (2, 1) and (5, 3) with a combo of 2 give 2 * (3 + 2) = 10.
  score += in_combo * (std::abs(a.at.x - b.at.x) + std::abs(a.at.z - b.at.z));
  show_score();
  f_share_score();
  f_addtime(kAddedPerMatch);
}

// In the co-operative mission both players show one total.
void c_game_sachunsung::f_share_score() {
  if (gametype != modes::coop_mission) return;
  auto* o = dynamic_cast<c_game_sachunsung*>(other());
  if (!o) return;
  // The larger score is the newer one, as both were equal after the last sharing: from 100 each, a
  // match worth 20 makes 120 against 100, and both become 120. Adding them would count the common
  // part twice.
  int best = std::max(score, o->score);
  score = o->score = best;
  show_score();
  o->show_score();
}

void c_game_sachunsung::f_erasecard(SceneObject* o, const std::string& pname, float sc) {
  if (!on_board(o)) return;
  f_particle(pname, o->world_position(), sc);
  std::vector<SceneObject*>& list = board_cards();
  // The card has to be off the list before f_checkend() counts the kinds that remain. Its position
  // was needed for the particle, so that came before the destruction.
  list.erase(std::find(list.begin(), list.end(), o));
  engine().destroy(o);
  f_checkend();
}

void c_game_sachunsung::f_link(const std::vector<CardCell>& l) {
  // The two cards' cells go in front of the path, because CardLineShape::index() expects them
  // there to find the neighbours of the first and last pieces.
  std::vector<CardCell> ends;
  for (SceneObject* s : g_sels)
    if (const auto* c = record(s)) ends.push_back({c->x, c->z});
  ends.insert(ends.end(), l.begin(), l.end());
  const float P = pitch();
  const Vec3 g = g_point ? g_point->world_position() : Vec3{};
  const Vec3 turn = g_point ? g_point->world_euler() : Vec3{};
  const bool board1 = two_boards() && p == 1;
  for (const CardCell& cell : l) {
    // The signs match rest_position(), so pieces line up with the cards on either board. Cells
    // outside the grid work as well: on board 0, x = -1 lies one pitch left of the first column.
    Vec3 at = board1 ? Vec3{g.x - cell.x * P, 0, g.z + cell.z * P} : Vec3{g.x + cell.x * P, 0, g.z - cell.z * P};
    SceneObject* piece = engine().instantiate(kLineTemplate, at, turn);
    if (!piece) return;
    set_size(piece, fl_scale);
    int index = CardLineShape::index(cell, ends);
    if (!piece->material) piece->material.emplace();
    piece->material->texture = index >= 0 ? "texture/sachunsung/line_" + std::to_string(index) : "";
  }
}

// --- card queries and the end -------------------------------------------------------------

int c_game_sachunsung::f_type(const SceneObject* o) const { return c_cam_sachunsung::f_type(o); }

SceneObject* c_game_sachunsung::f_findmatch(const SceneObject* o) {
  for (SceneObject* c : board_cards())
    if (c != o && f_type(c) == f_type(o)) return c;
  return nullptr;
}

std::vector<SceneObject*> c_game_sachunsung::f_samecards(const SceneObject* o) {
  std::vector<SceneObject*> out;
  for (SceneObject* c : board_cards())
    if (f_type(c) == f_type(o)) out.push_back(c);
  return out;
}

bool c_game_sachunsung::f_checkend() {
  std::vector<int> kinds;
  for (SceneObject* o : board_cards()) kinds.push_back(f_type(o));
  CardEndCheck::Verdict v = CardEndCheck::judge(kinds);
  switch (v.outcome) {
    case CardEndCheck::Outcome::play: return false;
    case CardEndCheck::Outcome::clear:
      phase = "clear";
      // A letter is the kind's distance from the first heart kind, so a remaining card of kind 88
      // lights letter 2.
      for (int k : v.letters) f_hearttext_color(k, true);
      for (SceneObject* o : board_cards())
        if (card_kind::is_heart(f_type(o))) f_particle("p_letter", o->world_position(), 1);
      return true;
    case CardEndCheck::Outcome::win: phase = "over_win"; return true;
  }
  return false;
}

// --- items --------------------------------------------------------------------------------

const BoardItems& c_game_sachunsung::item_effects() const {
  // The position in this list is the item number. The number given to touch_for() is the one
  // f_touch() compares in_item_touch with, while own() items arrive in use_own_item().
  static constexpr BoardItems effects = {
      BoardItem::own(),  // a hint
      BoardItem::touch_for(1, "없앨카드를 터치!  ", "Touch the card to remove!"),
      BoardItem::touch_for(2, "폭파할 카드를 터치!  ", "Touch the card to explode!"),
      BoardItem::own(),  // the shuffle
      BoardItem::add_time(0.4f),
      BoardItem::slow_time(),
      BoardItem::stop_time(),
      BoardItem::add_time(1),
  };
  return effects;
}

void c_game_sachunsung::use_own_item(int item) {
  // Items 0 and 3 are the own() entries above, so anything but 0 is the shuffle. Another own()
  // item would need its own branch here.
  if (item == 0) f_item0();
  else f_item3();
}

void c_game_sachunsung::f_item0() {
  f_sound("s_shine");
  f_reset_card_ani();
  std::vector<SceneObject*>& list = board_cards();
  // The pair holds indices into the spots, used directly on the card list; f_createcard() puts
  // only objects with a record there, so the two agree.
  if (auto pair = CardHint::find(c_cam_sachunsung::spots(list))) {
    record(list[pair->first])->f_ani(true);
    record(list[pair->second])->f_ani(true);
    return;
  }
  f_item_message("맞는 짝이 없습니다.", "No Match");
}

void c_game_sachunsung::f_item3() {
  std::vector<SceneObject*>& list = board_cards();
  std::vector<int> kinds;
  for (SceneObject* o : list) kinds.push_back(f_type(o));
  kinds = f_item_shuffle(std::move(kinds));
  // Cards keep their cells and hidden flags and only exchange kinds, so the shuffled list must be
  // as long as the card list. The texture has to be set again to show the new kind.
  for (size_t i = 0; i < list.size(); ++i)
    if (auto* c = record(list[i])) {
      c->type = kinds[i];
      c->f_texture();
    }
}

}  // namespace pv
