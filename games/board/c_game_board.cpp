/*
 * Runs what a board does whichever card or jewel game it carries: its clock, combo gauge,
 * messages, items, touches, key cursor and result. setup() finds the scene objects and links the
 * two boards; then each frame f_frame_common() counts missed frames, f_play_clock() spends time
 * and f_frame_end() turns a finished phase into a result. The phase text steers this, from "play"
 * through "over_..." to "result_...". In a mission the second board (user1) builds no cards and
 * mirrors its partner's clock, so changes it makes to the gauges are written to the partner as
 * well.
 */
#include "games/board/c_game_board.h"

#include <algorithm>
#include <cmath>

#include "games/board/BoardClock.h"
#include "games/board/BoardEffects.h"
#include "games/common/PlayTime.h"
#include "games/board/RandomPick.h"
#include "games/board/c_game_sachunsung_disrupter.h"
#include "games/common/c_hud_gauge.h"
#include "platform/engine/Engine.h"
#include "platform/engine/PlayerControls.h"
#include "platform/engine/Log.h"
#include "platform/engine/Saturate.h"
#include "platform/store/PreferenceStore.h"
#include "kit/handoff/PlayMode.h"
#include "kit/storage/PrefKeys.h"

namespace pv {

namespace {

constexpr Color kWhite{1, 1, 1, 1};
constexpr float kClockSwell = 1.4f;  // the clock icon on a lit flash
constexpr float kItemMessageSpeed = 0.01f;
constexpr char kDisrupterTemplate[] = "prefab/sachunsung/disrupter";

void set_text(SceneObject* o, const std::string& text) {
  if (o && o->widget) o->widget->text = text;
}

}  // namespace

c_game_board::c_game_board(std::string game) : c_game_base(game), letters_(game) {
  field("p", p);
  field("gametype", gametype);
  field("user1", user1);
  field("cc", cc);
  field("stage", stage);
  field("phase", phase);
  field("showcard", showcard);
  field("score", score);
  field("in_combo", in_combo);
  field("fl_time_speed", fl_time_speed);
  field("fl_combo_speed", fl_combo_speed);
  field("in_slowtime", in_slowtime);
  field("in_stoptime", in_stoptime);
  field("in_itemtime", in_itemtime);
  field("in_item_touch", in_item_touch);
  field("in_items_show", in_items_show);
  field("phase_items", phase_items);
  field("fl_exp_speed", fl_exp_speed);
  field("in_n", in_n);
  field("in_starttime", in_starttime);
  field("in_playtime", in_playtime);
  field("in_half_x", in_half_x);
  field("in_half_y", in_half_y);
  field("kor", kor);
  field("fl_scale", fl_scale);
  field("count_hidden", count_hidden);
  field("in_disrupter", in_disrupter);
  field("in_x_num", in_x_num);
  field("in_z_num", in_z_num);
  field("in_cardcount", in_cardcount);
  field("txts", txts);
  field("cards", cards);
  field("g_cards", g_cards);
  field("g_point", g_point);
  field("s_items", s_items);
  // Ten button names are registered although the panel has six slots; take() answers -1 for slots
  // 6 to 9, so those presses spend nothing.
  for (int k = 0; k < 10; ++k)
    handler("f_press_buy_" + std::to_string(k), [this, k] { f_sel_buy(k); });
  handler("f_press_items", [this] { f_press_items(); });
}

// Null until setup() has linked the boards, and also when there is no second board, so callers
// check the result.
c_game_board* c_game_board::other() const { return cc ? cc->get<c_game_board>() : nullptr; }

bool c_game_board::setup() {
  g_playtime = object().find("g_playtime");
  t_playtime = g_playtime ? g_playtime->find("t_playtime") : nullptr;
  if (g_playtime) g_playtime->set_active(prefs().get_int(keys::tryrank) != 0);
  gametype = keys().gametype;
  stage = keys().stage;
  kor = keys().kor;
  in_half_x = input().screen_width() / 2;
  in_half_y = input().screen_height() / 2;
  p = Players::contains_underscore_one(object().name);
  g_point = find("g_point" + std::to_string(p));

  message_.find(object());
  message_.hide();
  i_time = object().find("i_time");
  i_timecombo = object().find("i_timecombo");
  t_score = object().find("t_score");
  if (!i_time) log_line("\"" + object().name + "\": no time gauge i_time; the board's time is up at once");
  time_bar_ = object().find("i_time_bar");
  passed_.start(engine());
  set_combo_gauge(0);
  panel_.find(object(), find("i_rect"));
  panel_.close_markers();
  f_showitem();

  letters_.find(object());
  letters_.show_collected(prefs());

  // Set before setup_screen() and the build below: a user1 board skips setup_board() and counts as
  // built, while for any other board the outcome of setup_board() decides what setup() returns.
  user1 = modes::is_mission(gametype) && p == 1;
  setup_screen();
  bool built = user1 || setup_board();
  c_game_board* mate = Players::other(*this);
  cc = mate ? &mate->object() : nullptr;
  // Stages count from 0, so stage 0 is announced as "1 STAGE". A board that failed to build shows
  // no announcement.
  if (built) f_exp(std::to_string(stage + 1) + " STAGE  ", kWhite, 0.02f);
  return built;
}

// --- per frame ----------------------------------------------------------------------------

void c_game_board::f_frame_common() {
  // Taken in every phase but kept only in "play", so that frames missed while the cards are being
  // shown are not charged to the clock when play begins.
  long passed = passed_.take(engine());
  behind_ = phase == "play" ? passed : 0;
  message_.fade(fl_exp_speed);
  panel_.step(in_items_show, phase_items);
  if (in_itemtime > 0) --in_itemtime;
}

void c_game_board::f_play_clock() {
  if (user1) {
    if (c_game_board* o = other()) {
      if (i_time && o->i_time) {
        i_time->scale = o->i_time->scale;
        if (i_time->widget && o->i_time->widget) i_time->widget->color = o->i_time->widget->color;
      }
      set_combo_gauge(o->combo_gauge());
    }
  } else {
    // Missed frames are paid for first, and x is read after that but before this frame's own step.
    // If the missed frames empty the gauge, the board fails in this call; if this frame's step
    // empties it, the failure comes at the next call.
    catch_up_clock();
    float x = time_gauge();
    if (x > 0) {
      float s = BoardClock::step(fl_time_speed, in_slowtime, in_stoptime);
      set_time_gauge(x - s);
      // A bar drawn in steps takes its colour from the step it shows, so that it changes
      // only with the step.
      int steps = bar_steps();
      float hue = steps > 0 ? c_hud_gauge::stepped(time_gauge(), steps) : x;
      // The bar goes from green to red as time runs out: a hue of 1 gives red 0 and green 1, a hue
      // of 0.25 gives red 0.75 and green 0.25. The opacity is left as the scene has it.
      if (i_time && i_time->widget) i_time->widget->color = {1 - hue, hue, 0.5f, i_time->widget->color.a};
      // Must follow the colouring above, since a lit flash overwrites the bar's colour and an
      // unlit one relies on it having just been set.
      f_flash_clock(BoardClock::flash_lit(x, fl_time_speed, engine().frame_rate()));
    } else {
      phase = "over_fail";
    }
    float c = combo_gauge();
    if (c > 0) set_combo_gauge(c - fl_combo_speed);
    // The count runs only in stages with a disrupter; f_make_disrupter() sets it anew.
    if (in_disrupter != 0 && --in_n <= 0) f_make_disrupter();
  }
  if (g_playtime && g_playtime->active_in_hierarchy()) {
    // Hundredths of a second since f_begin_play().
    in_playtime = saturated_add(now_hundredths(), -static_cast<long long>(in_starttime));
    f_passtime(in_playtime);
  }
}

// Replays the missed frames one at a time, so the slow and stop counts are consulted for each as
// in a played frame. in_n may fall below 0 here; f_play_clock() tests for 0 or less and then makes
// a single disrupter, however many frames were missed.
void c_game_board::catch_up_clock() {
  for (; behind_ > 0; --behind_) {
    set_time_gauge(time_gauge() - BoardClock::step(fl_time_speed, in_slowtime, in_stoptime));
    if (in_disrupter != 0) --in_n;
  }
}

// How many frames may pass before this board has to run again. Anything in motion (a message, the
// panel, the item pause, the combo gauge, a visible play time) asks for the very next frame. A
// user1 board has no clock of its own, so once it matches its partner it asks for none.
long c_game_board::board_due_in() const {
  bool still = phase == "play" && message_.opacity() <= 0 && panel_.settled(in_items_show, phase_items) &&
               in_itemtime == 0 && combo_gauge() <= 0 && !(g_playtime && g_playtime->active_in_hierarchy());
  if (!still) return 1;
  if (user1) return copies_other_clock() ? never : 1;
  return clock_due_in();
}

// Whether f_play_clock() would change nothing on a user1 board, so it must compare the same things
// that method copies: the combo gauge, the time gauge's scale and its colour. Without a partner
// there is nothing to copy, which counts as matching.
bool c_game_board::copies_other_clock() const {
  const c_game_board* o = other();
  if (!o) return true;
  if (combo_gauge() != o->combo_gauge()) return false;
  if (!i_time || !o->i_time) return true;
  if (!(i_time->scale == o->i_time->scale)) return false;
  return !i_time->widget || !o->i_time->widget || i_time->widget->color == o->i_time->widget->color;
}

// 0 means the bar is not drawn in steps: it is missing, has no gauge behaviour, or draws from some
// object other than this board's i_time.
int c_game_board::bar_steps() const {
  const SceneObject* bar = time_bar_.get();
  const c_hud_gauge* gauge = bar ? bar->get<c_hud_gauge>() : nullptr;
  return gauge && gauge->g_source == i_time ? gauge->steps() : 0;
}

// The frames of f_play_clock ahead, on copies of the clock: the first that shows a change.
long c_game_board::clock_due_in() const {
  float x = time_gauge();
  // Without steps the bar changes every frame, so there is nothing to skip.
  const int steps = bar_steps();
  if (steps <= 0 || x <= 0 || fl_time_speed <= 0) return 1;
  const float shown = c_hud_gauge::stepped(x, steps);
  const float flashing = BoardClock::flash_seconds * static_cast<float>(engine().frame_rate());
  int slow = in_slowtime, stop = in_stoptime;
  // Looks at most one second of frames ahead. With a disrupter due in in_n = 3 frames, and neither
  // the shown step nor the flash changing earlier, k = 1 and 2 leave 2 and 1, and k = 3 leaves 0,
  // so the answer is 3.
  const long longest = std::max(1, engine().frame_rate());
  for (long k = 1; k < longest; ++k) {
    if (x <= 0 || x / fl_time_speed <= flashing) return k;
    x = std::clamp(x - BoardClock::step(fl_time_speed, slow, stop), 0.0f, 1.0f);
    if (c_hud_gauge::stepped(x, steps) != shown || (in_disrupter != 0 && in_n - k <= 0)) return k;
  }
  return longest;
}

void c_game_board::f_frame_end() {
  // Any "over" phase other than "over_win" counts as a failure. The phase moves on at once so the
  // message is set a single time, and the result then waits until that message has faded out. A
  // win names this board's player, a failure the other one: 1 - p.
  if (phase.find("over") != std::string::npos) {
    bool win = phase == "over_win";
    f_exp(win ? (kor ? "성공!" : "win!") : (kor ? "실패!!" : "fail!!"), kWhite, 0.01f);
    phase = win ? "result_win" : "result_fail";
  }
  if (phase.find("result") != std::string::npos && message_.opacity() <= 0)
    f_result(phase == "result_win" ? p : 1 - p, phase == "result_win" ? win_reason() : result_reasons::time_up);
}

// --- touches and play ---------------------------------------------------------------------

bool c_game_board::on_my_half(float y) const {
  // Player 0 has the lower half and player 1 the upper; a touch exactly on the middle line belongs
  // to the lower. In a single mission the upper half belongs to nobody.
  bool upper = y > in_half_y;
  return static_cast<int>(upper) == p && !(gametype == modes::single_mission && upper);
}

Finger::Change c_game_board::step_finger() {
  return finger_.step(input(), [this](float, float y) { return on_my_half(y); });
}

std::vector<Vec3> c_game_board::taps() {
  return Finger::taps(input(), this, [this](float, float y) { return on_my_half(y); });
}

// Refuses touches on the other half and during the pause after an item. The half is tested on the
// real position, before user1's touch is turned half a turn into the partner's view: on an 800 by
// 600 screen (100, 500) becomes (700, 100).
bool c_game_board::f_touch_accept(Vec3& v) {
  if (!on_my_half(v.y) || in_itemtime > 0) return false;
  if (user1) v = {2.0f * in_half_x - v.x, 2.0f * in_half_y - v.y, 0};
  return true;
}

int c_game_board::now_hundredths() const { return static_cast<int>(engine().time_since_load() * 100); }

void c_game_board::f_begin_play() {
  in_starttime = now_hundredths();
  phase = "play";
}

void c_game_board::take_board() {
  c_game_board* o = other();
  if (!o) return;
  // A pointer to the partner's list and not a copy, so cards removed there are gone here too; it
  // must not be used after the partner is destroyed. The other values are copied once, as they
  // stand now.
  board_ = &o->g_cards;
  in_combo = o->in_combo;
  g_point = o->g_point;
  fl_scale = o->fl_scale;
}

// The board whose clock counts: f_play_clock() overwrites user1's gauges from the partner, so a
// change to the clock has to land there. Without a partner it is this board.
c_game_board& c_game_board::clock_owner() {
  c_game_board* o = user1 ? other() : nullptr;
  return o ? *o : *this;
}

// --- gauges, score and messages -----------------------------------------------------------

void c_game_board::f_flash_clock(bool lit) {
  // The bar turns bright and the clock swells on the lit half, so the last seconds are seen.
  if (lit && i_time && i_time->widget) i_time->widget->color = {1, 0.95f, 0.55f, i_time->widget->color.a};
  // Set on unlit calls too, which brings the icon back to its normal size.
  if (SceneObject* icon = object().find("i_time_icon")) {
    float s = lit ? kClockSwell : 1;
    icon->scale = Vec3{s, s, 1};
  }
}

float c_game_board::time_gauge() const { return i_time ? i_time->scale.x : 0; }

float c_game_board::combo_gauge() const { return i_timecombo ? i_timecombo->scale.x : 0; }

// Gauges stay within 0 and 1: "above 0" decides everything, and a negative scale would draw
// the bar mirrored.
void c_game_board::set_time_gauge(float x) {
  if (i_time) i_time->scale.x = std::clamp(x, 0.0f, 1.0f);
}

void c_game_board::set_combo_gauge(float x) {
  if (i_timecombo) i_timecombo->scale = {std::clamp(x, 0.0f, 1.0f), 1, 1};
}

void c_game_board::show_score() { set_text(t_score, std::to_string(score)); }

void c_game_board::f_exp(const std::string& st, const Color& c, float speed) {
  message_.show(st, c);
  // A speed of 0 stands for the usual 0.02, which fades a full message in about 50 frames;
  // f_combo() relies on this.
  fl_exp_speed = speed == 0 ? 0.02f : speed;
}

void c_game_board::f_addtime(float a) {
  set_time_gauge(std::min(time_gauge() + a, 1.0f));
  // Written back to the partner, or the next f_play_clock() would copy the old gauge over the
  // added time.
  if (user1)
    if (c_game_board* o = other(); o && o->i_time && i_time) o->i_time->scale = i_time->scale;
}

void c_game_board::f_combo() {
  // Gives 0.5 to 1.9, so no part of the combo colour is darker than one half.
  auto tenth = [this] { return 0.1f * static_cast<float>(engine().random_int(5, 19)); };
  float r = tenth(), g = tenth(), b = tenth();
  f_exp(std::to_string(in_combo) + "COMBO!", {r, g, b, 1}, 0);
  f_particle("p_combo", {0, in_front, 0}, 2);
  if (SceneObject* group = message_.group()) {
    float tilt = static_cast<float>(engine().random_int(-10, 9));
    // A small random tilt, plus half a turn for player 1, who reads the screen from the opposite
    // side.
    group->set_world_euler({1, 1, tilt + (p == 1 ? 180.0f : 0.0f)});
  }
}

// A hit while the gauge still runs lengthens the combo and announces it; a hit after it has
// emptied starts again at 1 without a message. Either way the gauge is refilled, on the partner
// too for user1, whose own gauge is copied from there.
void c_game_board::f_combo_hit() {
  if (combo_gauge() > 0) {
    count_up(in_combo);
    f_combo();
  } else {
    in_combo = 1;
  }
  set_combo_gauge(1);
  if (user1)
    if (c_game_board* o = other()) o->set_combo_gauge(1);
}

// --- hearts -------------------------------------------------------------------------------

void c_game_board::f_hearttext_color(int no, bool sound) {
  if (letters_.mark(prefs(), no) && sound) f_sound("gain_heart");
}

void c_game_board::f_gain_heart() {
  // Letters are reset as the heart is granted, so one full set pays for one heart.
  if (!letters_.complete(prefs())) return;
  f_sound("heart_plus");
  letters_.reset(prefs());
  f_heartplus(1);
  f_particle("p_heart_1time", {0, in_front, 0}, 2);
}

// Either player's board may collect the fifth letter; the heart goes into the one game data
// file whichever controller collects it, since the letters were just spent.
void c_game_board::f_heartplus(int n) {
  for (int i = 0; i < n; ++i) handoff().grant_heart();
}

void c_game_board::f_passtime(int vtime) { set_text(t_playtime, PlayTime::text(vtime)); }

void c_game_board::f_result(int winner, const ResultReason& reason) {
  c_game_board* o = other();
  // Only the first board to finish reports; a second one in the same frame would overwrite it.
  if (b_result || (o && o->b_result)) return;
  b_result = true;
  // In a co-op mission a win on board 1 would name player 1, so it is turned into 0; a failure
  // there already gives 1 - 1 = 0. The play time goes along only for a ranking try.
  if (gametype == modes::coop_mission && p == 1) winner = 0;
  handoff().finish(winner, result_measure(), keys().tryrank ? std::optional<int>(in_playtime) : std::nullopt, reason);
}

// --- particles and sounds -----------------------------------------------------------------

void c_game_board::f_particle(const std::string& pname, Vec3 pos, float sc) {
  // A height of in_front is a mark and not a position: x and z are ignored and the effect goes
  // under the camera that shows this board. In versus both boards share the main camera, so the
  // effect moves 250 units towards the player's own side. The comparison is exact, so callers must
  // pass in_front unchanged.
  if (pos.y == in_front) {
    bool two_boards = gametype == modes::versus;
    SceneObject* cam = find(!two_boards && p == 1 ? "Main Camera1" : "Main Camera");
    if (!cam) cam = find("Main Camera");
    Vec3 c = cam ? cam->world_position() : Vec3{};
    pos = {c.x, 0.5f, c.z};
    if (two_boards) pos.z += p == 0 ? -250.0f : 250.0f;
  }
  BoardEffects::particle(*this, pname, pos, sc);
}

void c_game_board::f_sound(const std::string& ss) { BoardEffects::sound(*this, ss); }

// --- items and disrupters -----------------------------------------------------------------

void c_game_board::f_showitem() { panel_.f_showitem(keys().items[p == 1 ? 1 : 0], s_items); }

void c_game_board::use_item(int item) {
  const BoardItems& effects = item_effects();
  // Checked before indexing, because the number comes from a picture's name and may reach past the
  // table's eight entries.
  if (item < 0 || item >= static_cast<int>(effects.size())) {
    log_line("\"" + object().name + "\": item " + std::to_string(item) + " is not one of the game's items");
    return;
  }
  const BoardItem& effect = effects[static_cast<size_t>(item)];
  switch (effect.does) {
    case BoardItem::Does::own: use_own_item(item); break;
    case BoardItem::Does::touch:
      // Nothing happens to the board yet; the mode waits for the player's next touch while the
      // message says what to touch.
      in_item_touch = effect.touch;
      f_item_message(effect.korean, effect.english);
      break;
    case BoardItem::Does::add_time: f_item_addtime(effect.time); break;
    case BoardItem::Does::slow_time: f_item_slowtime(); break;
    case BoardItem::Does::stop_time: f_item_stoptime(); break;
  }
}

namespace {

// A direction as seen from the other side of the screen (up, down, left, right).
constexpr Control kTurned[] = {Control::down, Control::up, Control::right, Control::left};

}  // namespace

PlayerControls c_game_board::controls() const {
  return PlayerControls(input(), gametype == modes::single_mission ? 1 : 2);
}

// Moves the key cursor and returns the piece under it, with `touch` set to where a finger would
// have to press to reach that piece. Null means no piece or no screen point, and `touch` is then
// not to be used. Outside play and the showing of cards the cursor is hidden.
SceneObject* c_game_board::f_key_cursor(bool steering, Vec3& touch) {
  SceneObject* cam = find("Main Camera");
  if (!cam || (phase != "play" && phase != "showcard")) {
    cursor_.hide();
    return nullptr;
  }
  PlayerControls keys = controls();
  if (phase == "play" && in_itemtime == 0) {
    // Items can be used by key only in play and outside the item pause. The slot is taken with
    // shown_only off, because a key works while the panel is folded away, where a tap would be
    // refused.
    int k = keys.item_slot(p, ItemPanel::slots, [this](int slot) { return panel_.holds(slot); });
    if (k >= 0) {
      f_press_items();
      in_itemtime = 10;
      if (int item = panel_.take(k, false); item >= 0) use_item(item);
    }
  }
  const Color colour = p == 0 ? Color{1, 0.55f, 0.1f, 1} : Color{0.2f, 0.8f, 1, 1};
  Control way = steering ? Control::count : keys.direction_pressed(p);
  // user1 sees board 0 turned half a turn on their half: their right is the main camera's left.
  if (user1 && way != Control::count) way = kTurned[static_cast<int>(way)];
  SceneObject* at = cursor_.step(engine(), way, board_cards(), *cam, colour);
  if (!at || !BoardCursor::screen_point(engine(), *cam, *at, touch)) return nullptr;
  // The reverse of the turn in f_touch_accept(): a piece shown at (700, 100) on an 800 by 600
  // screen gives the touch (100, 500), which lies on player 1's half and is turned back when
  // accepted.
  if (user1) touch = {2.0f * in_half_x - touch.x, 2.0f * in_half_y - touch.y, 0};
  return at;
}

void c_game_board::f_sel_buy(int n) {
  if (phase != "play") return;
  // The pause starts even when the slot turns out empty, so that a press on the panel is not also
  // accepted as a touch on the cards beneath.
  in_itemtime = 10;
  int item = panel_.take(n);
  if (item >= 0) use_item(item);
}

void c_game_board::f_item_message(const std::string& korean_text, const std::string& english_text) {
  f_exp(kor ? korean_text : english_text, kWhite, kItemMessageSpeed);
}

void c_game_board::f_item_addtime(float a) {
  f_addtime(a);
  f_particle("p_cross", {0, in_front, 0}, 2);
}

// Works on its own copy of the kinds and returns them in a new order; the caller has to put them
// back on the pieces.
std::vector<int> c_game_board::f_item_shuffle(std::vector<int> kinds) {
  f_sound("s_shuffle");
  RandomPick::f_randomsort(kinds, [this](int a, int b) { return engine().random_int(a, b); });
  f_particle("p_rect_1time", {0, in_front, 0}, 2);
  return kinds;
}

// Drops a disrupter on a random card of the board in play, turned as g_point is. With no cards
// left nothing is made, but the wait still starts again.
void c_game_board::f_make_disrupter() {
  std::vector<SceneObject*>& list = board_cards();
  if (!list.empty()) {
    SceneObject* card = list[engine().random_int(0, static_cast<int>(list.size()) - 1)];
    Vec3 at = card->world_position();
    at.y = disrupter_height();
    SceneObject* o = engine().instantiate(kDisrupterTemplate, at, g_point ? g_point->world_euler() : Vec3{});
    if (o) {
      o->scale *= 5;
      // Type 12 means either kind, drawn afresh for each disrupter. Type 1 is also stretched,
      // which makes its z scale 5 * 1.2 = 6 times the template's.
      int type = in_disrupter == 12 ? engine().random_int(1, 2) : in_disrupter;
      if (type == 1) o->scale.z *= 1.2f;
      if (auto* d = o->get<c_game_sachunsung_disrupter>()) {
        d->type = type;
        d->f_texture(12);
        d->p = p;
      }
      f_particle("p_star", o->world_position(), 2);
    }
  }
  // The next one comes after 400 to 599 frames of play, missed frames included.
  in_n = engine().random_int(400, 599);
}

}  // namespace pv
