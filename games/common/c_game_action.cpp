/*
 * Runs what the action games share for one player: item slots, energy, score, heart letters and
 * the way from defeat to the result. setup() collects the screen's objects before it hands over to
 * setup_game(). In play, f_frame_energy() calls f_end() once the energy bar is empty;
 * f_frame_end() then counts down and calls f_result(), which offers a continue or goes straight to
 * f_go_result(). f_continue() leads back into play, while b_result_ makes sure the result is
 * handed off once.
 */
#include "games/common/c_game_action.h"

#include "games/common/HeartLetters.h"
#include "games/common/SceneSound.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Players.h"
#include "platform/engine/SceneObject.h"
#include "kit/language/Label.h"
#include "kit/handoff/ContinueDialog.h"
#include "kit/handoff/PlayMode.h"

namespace pv {

namespace {

constexpr Color kBlack{0, 0, 0, 1};

}  // namespace

c_game_action::c_game_action(std::string game) : c_game_base(std::move(game)) {
  field("p", p);
  field("gametype", gametype);
  field("h", h);
  field("w", w);
  field("playing", playing);
  field("bo_item", bo_item);
  field("in_bo_item_n", in_bo_item_n);
  field("fl_energy", fl_energy);
  field("in_shield", in_shield);
  field("p_shield", p_shield);
  field("in_auto", in_auto);
  field("score", score);
  field("in_end", in_end);
  field("in_hearts", in_hearts);
  field("t_hearts", t_hearts);
  field("s_missiles", s_missiles);
  field("i_buy_ss", i_buy_ss);
  field("i_buy_bs", i_buy_bs);
  field("i_energy", i_energy);
  field("t_score", t_score);
  field("i_edge", i_edge);
  field("g_convert_heart", g_convert_heart);
  // k is captured by value, so each handler keeps its own slot number after the loop has moved on.
  for (int k = 0; k < ItemSlots::slots; ++k)
    handler("f_press_buy_" + std::to_string(k), [this, k] { f_sel_buy(k); });
  handler("f_up_buy", [this] { f_up_buy(); });
}

bool c_game_action::setup() {
  gametype = keys().gametype;
  h = input().screen_height() / 2.0f;
  w = input().screen_width() / 2.0f;
  p = Players::first_of(object().name, 1, 9, 0);
  slots_.find(object());
  i_buy_ss = slots_.pictures();
  i_buy_bs = slots_.bars();
  gauge_.find(object());
  i_energy = object().find("i_energy");
  t_score = object().find("t_score");
  i_edge = object().find("i_edge");
  slots_.f_showitem(keys().items[p == 1 ? 1 : 0], s_missiles);
  SceneObject* letters = object().find("g_hearttext");
  t_hearts.clear();
  for (int i = 0; i < HeartLetters::count; ++i)
    t_hearts.push_back(letters ? letters->find("t_h" + std::to_string(i)) : nullptr);
  if (!g_convert_heart) g_convert_heart = find("g_convert_heart");
  dialog_ = g_convert_heart ? g_convert_heart->get<ContinueDialog>() : nullptr;
  if (dialog_) dialog_->f_start();
  else log_line(handoff().game() + ": no heart dialog on \"g_convert_heart\"; no continue offer");
  return setup_game();
}

// Player 0 owns the part below h; the part above it counts only when gametype is beyond the single
// mission. On a screen 1280 high, h is 640, and a touch at exactly 640 belongs to neither side.
bool c_game_action::on_my_half(float y) const {
  return p == 0 ? y < h : y > h && gametype > modes::single_mission;
}

Finger::Change c_game_action::step_finger() {
  return finger_.step(input(), [this](float, float y) { return on_my_half(y); });
}

c_game_action* c_game_action::partner() const { return Players::other<c_game_action>(*this); }

// --- items ---------------------------------------------------------------------------

// The first number from 0 to 19 whose digits appear in the picture's name.
int c_game_action::item_of(const std::string& picture) const { return Players::first_of(picture, 0, 19, 0); }

void c_game_action::f_sel_buy(int k) {
  // An ended game keeps its items: a press then spends nothing.
  if (!playing) return;
  bo_item = true;
  // take() has already emptied the slot and filled its bar when the effect runs, so the item
  // number must come from the returned picture and not from the slot.
  std::string picture = slots_.take(k, empty_slot_picture());
  if (picture.empty()) return;
  use_item(item_of(picture), k);
}

std::string c_game_action::empty_slot_picture() const {
  SceneObject* rect = find("i_rect");
  return rect && rect->widget ? rect->widget->picture : ItemSlots::empty_picture;
}

PlayerControls c_game_action::controls() const {
  return PlayerControls(input(), gametype == modes::single_mission ? 1 : 2);
}

void c_game_action::f_item_keys() {
  std::string empty = empty_slot_picture();
  // The filter passes over slots that are missing or show the empty picture, so a slot key spends
  // nothing there.
  int k = controls().item_slot(p, ItemSlots::slots, [&](int slot) {
    std::string picture = slots_.picture(slot);
    return !picture.empty() && picture != empty;
  });
  if (k < 0) return;
  f_sel_buy(k);
  f_up_buy();
}

void c_game_action::f_frame_timers() {
  for (int k : slots_.step()) on_bar_empty(k);
  // Each of these timers acts only in the frame it reaches 0 and then rests there: in_shield at 2
  // goes to 1, then to 0, where the shield object is destroyed, and later frames leave it alone.
  if (in_bo_item_n > 0 && --in_bo_item_n == 0) bo_item = false;
  if (in_shield > 0 && --in_shield == 0 && p_shield) {
    engine().destroy(p_shield);
    p_shield = nullptr;
  }
  if (in_auto > 0 && --in_auto == 0) on_auto_end();
}

// --- energy and score ----------------------------------------------------------------

void c_game_action::f_energy(float n) {
  // A running shield swallows losses, and a change of 0 as well, but lets gains through.
  // after_energy() is called on this path too, so a derived game hears of every change asked for.
  if (n <= 0 && in_shield > 0) {
    after_energy();
    return;
  }
  fl_energy = EnergyGauge::changed(fl_energy, n, energy_floored());
  // A gain moves the bar at once, while a loss leaves it to f_frame_energy(), one hundredth a
  // frame. A drop from 0.50 to 0.20 therefore takes 30 frames to show, and defeat comes when the
  // bar is empty, not when the hit lands.
  if (n <= 0) {
    gauge_.flash_edge();
  } else {
    f_sound("as_gain_energy");
    play_effect(Effect::energy_gain);
    gauge_.show(fl_energy);
  }
  after_energy();
}

void c_game_action::f_frame_energy() {
  if (!gauge_.step(fl_energy)) f_end();
  gauge_.fade_edge();
}

void c_game_action::f_score(int n) {
  score += n;
  Label::set(t_score, std::to_string(score));
  on_score();
}

// --- heart letters -------------------------------------------------------------------

void c_game_action::paint_letter(int no, const Color& c) {
  SceneObject* t = no >= 0 && no < static_cast<int>(t_hearts.size()) ? t_hearts[no] : nullptr;
  if (t && t->widget) t->widget->color = c;
}

void c_game_action::f_gain_heart(int no) {
  Color c;
  // Numbers outside 0 to 4 stop here, before no is used as an index into in_hearts.
  if (!HeartLetters::colour_of(no, c)) return;
  play_effect(Effect::letter);
  in_hearts[no] = 1;
  paint_letter(no, c);
  on_letter(no, c);
  // The first letter still missing ends the call with the smaller sound. Getting past the loop
  // means all are held; they are then cleared, so collecting starts over.
  for (int got : in_hearts)
    if (!got) {
      f_sound("as_gain_heart_part");
      return;
    }
  f_sound("as_gain_heart");
  for (int i = 0; i < HeartLetters::count; ++i) {
    in_hearts[i] = 0;
    paint_letter(i, kBlack);
    on_letter(i, kBlack);
  }
  if (pays_letter_heart() && dialog_) dialog_->f_heart_add(1);
  play_effect(Effect::heart);
}

// --- end, continue and result --------------------------------------------------------

void c_game_action::f_end() {
  // f_frame_energy() comes here on every frame the bar is empty. Without this check in_end would
  // be refilled each time and never run out.
  if (!playing) return;
  playing = false;
  in_end = end_frames;
  down_frame_ = engine().frame_count();
  on_end();
}

void c_game_action::f_frame_end() {
  // in_end reaches 0 in a single frame, so end_pending_ remembers it until ready_to_finish()
  // agrees, however many frames later.
  if (in_end > 0 && --in_end == 0) end_pending_ = true;
  if (end_pending_ && ready_to_finish()) {
    end_pending_ = false;
    f_result();
  }
}

bool c_game_action::offers_continue() const { return modes::is_mission(gametype) && !keys().tryrank; }

void c_game_action::f_result() {
  if (!offers_continue() || !dialog_) {
    f_go_result();
    return;
  }
  g_convert_heart->set_active(true);
  dialog_->f_start();
  // The world stands still under the question (the dialog runs unscaled).
  engine().set_time_scale(0);
}

// Clearing in_end and end_pending_ keeps the old defeat from still leading to a result. The gain
// of 2 is cut to the limit of 1, so the energy is full even when it had fallen to -1, and the bar
// jumps up with it.
void c_game_action::revive() {
  playing = true;
  in_end = 0;
  end_pending_ = false;
  f_energy(2);
}

void c_game_action::f_continue() {
  if (b_result_) return;
  engine().set_time_scale(1);
  revive();
  on_continue();
}

int c_game_action::match_winner() const {
  const c_game_action* mate = partner();
  // Whoever gets here first has normally lost, so the win goes to the other side: p 0 gives winner
  // 1. Only a partner that went down in the very same frame leads on to the comparison of scores.
  if (!mate || mate->playing || mate->down_frame_ != down_frame_) return 1 - p;
  // Both went down in the same frame: the higher score wins, player 1 on equal scores, so the
  // outcome is the same whichever controller gets here first.
  const c_game_action& first = p == 0 ? *this : *mate;
  const c_game_action& second = p == 0 ? *mate : *this;
  return second.score > first.score ? 1 : 0;
}

void c_game_action::f_go_result() {
  if (b_result_) return;
  b_result_ = true;
  // The result can follow the continue question, during which f_result() holds the time scale at
  // 0.
  engine().set_time_scale(1);
  int winner = gametype == modes::versus ? match_winner() : p;
  if (keys().tryrank) winner = 0;
  handoff().finish_scored(winner, score, result_reasons::out_of_energy);
}

// --- effects -------------------------------------------------------------------------

void c_game_action::f_sound(const std::string& name) { play_scene_sound(*this, name); }

SceneObject* c_game_action::f_particle(const std::string& name, const Vec3& pos, const Vec3& scale) {
  // Player 1's particles are turned by 90 about x and get a negated scale, so (2, 2, 2) becomes
  // (-2, -2, -2). The caller must expect null when nothing was created.
  SceneObject* o = engine().instantiate("prefab/particle/" + name, pos, p == 1 ? Vec3{90, 0, 0} : Vec3{});
  if (o) o->scale = p == 1 ? -scale : scale;
  return o;
}

}  // namespace pv
