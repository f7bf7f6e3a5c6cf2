#pragma once
#include <string>
#include <vector>

#include "games/board/BoardCursor.h"
#include "games/board/BoardItem.h"
#include "games/board/BoardMessage.h"
#include "games/common/HeartLetters.h"
#include "games/board/ItemPanel.h"
#include "kit/handoff/c_game_base.h"
#include "platform/engine/Finger.h"
#include "platform/engine/FramesPassedOver.h"
#include "platform/engine/ObjectRef.h"

namespace pv {

// What the two board games (Ru-Dide-Daze and Zeriv Ivavavur) share in their per-board
// controller, "g_0" and "g_1": the modes and the player's half of the screen, the message, the
// time and combo gauges with slowed and stopped time, the score's combo, the heart letters,
// the item slots and panel, sending disrupters, particles and sounds, the play time and the
// result. A game derives from it and adds its board:
//
//   class c_game_jewel : public c_game_board {
//     c_game_jewel() : c_game_board(games::jewel) { fl_combo_speed = 0.01f; ... }
//     void setup_screen() override;      // its own start-up, for every controller
//     bool setup_board() override;       // read the stage and deal (not for user1)
//     const BoardItems& item_effects() const override;  // what each item does
//     void use_own_item(int item) override;  // the items of BoardItem::own()
//     float disrupter_height() const override { return 15; }
//     int result_measure() const override { return score * 4; }
//     const ResultReason& win_reason() const override { return result_reasons::goal_reached; }
//   };
//
// and calls, from its update(), f_frame_common() (message, panel, touch lock), f_play_clock()
// in "play", and f_frame_end() (the "over" message and the result). In modes 0 and 1 player 2's
// controller (user1) plays on board 0: after take_board() it acts on the other controller's
// card list, and it copies the other's gauges instead of running a clock of its own.
class c_game_board : public c_game_base {
public:
  explicit c_game_board(std::string game);

  // Shared state, under the names screens and the driver use.
  int p = 0;
  int gametype = 0;
  bool user1 = false;
  SceneObject* cc = nullptr;  // the other controller's object
  int stage = 0;
  std::string phase = "ready";
  int showcard = 0;
  int score = 0;
  int in_combo = 1;
  float fl_time_speed = 0.0005f;
  float fl_combo_speed = 0.005f;
  int in_slowtime = 0;
  int in_stoptime = 0;
  int in_itemtime = 10;
  int in_item_touch = 0;
  int in_items_show = ItemPanel::open_frames;
  std::string phase_items = "show";
  float fl_exp_speed = 0.02f;
  int in_n = 400;
  int in_starttime = 0;
  int in_playtime = 0;
  int in_half_x = 0;
  int in_half_y = 0;
  bool kor = false;
  // The stage.
  float fl_scale = 5;
  int count_hidden = 0;
  int in_disrupter = 0;
  int in_x_num = 9;
  int in_z_num = 9;
  int in_cardcount = 0;
  std::vector<std::string> txts;
  std::vector<int> cards;  // the deal, one kind per card in the order of creation
  std::vector<SceneObject*> g_cards;
  SceneObject* g_point = nullptr;
  std::vector<std::string> s_items;  // the eight item pictures, by item number

  // The other controller, or null.
  c_game_board* other() const;
  // The card list this controller plays on: its own, or board 0's for user1.
  std::vector<SceneObject*>& board_cards() { return *board_; }

  void f_exp(const std::string& st, const Color& c, float speed);
  void f_addtime(float a);
  void f_combo();
  void f_hearttext_color(int no, bool sound);
  void f_gain_heart();
  void f_heartplus(int n);
  void f_passtime(int vtime);
  void f_flash_clock(bool lit);
  void f_result(int winner, const ResultReason& reason);
  // A copy of the particle template pname at pos, scaled by sc; a pos with y = -100 stands in front of the
  // camera that shows this board.
  void f_particle(const std::string& pname, Vec3 pos, float sc);
  virtual void f_sound(const std::string& ss);
  void f_showitem();
  void f_press_items() { in_items_show = ItemPanel::open_frames; }
  void f_sel_buy(int n);
  // This player's keys and pad (docs/controls.md): one player in a single mission, else two.
  PlayerControls controls() const;
  void f_make_disrupter();

  float time_gauge() const;
  float combo_gauge() const;
  const BoardMessage& message() const { return message_; }
  const ItemPanel& items() const { return panel_; }

  static constexpr float in_front = -100;  // the y of f_particle's "in front of the camera"
  static constexpr int item_frames = 400;   // slowed or stopped time of an item

protected:
  bool setup() final;
  bool pays_heart() const final { return p == 0 && !user1; }
  // The game's board: read the stage and deal. Runs for every controller but user1; false
  // when the board cannot be built (no heart is spent then).
  virtual bool setup_board() = 0;
  // The game's own screen start-up that every controller runs, user1 included, just before
  // the board is read (kor and user1 are known by then).
  virtual void setup_screen() {}
  // What the game's items do, by item number; an item whose effect is its own runs
  // use_own_item().
  virtual const BoardItems& item_effects() const = 0;
  virtual void use_own_item(int item) = 0;
  virtual float disrupter_height() const = 0;
  virtual int result_measure() const { return score; }
  // Why a board that won did (a lost one ran out of time).
  virtual const ResultReason& win_reason() const = 0;

  // Per-frame pieces, in the order a game's update() calls them.
  void f_frame_common();
  void f_play_clock();
  void f_frame_end();
  // In play, the world frames until this board next changes anything without input: the
  // next step of its clock's bar (a bar drawn in steps, c_hud_gauge's in_steps), the time
  // running out, the last seconds' flashing, a disrupter's arrival; 1 while a message,
  // the item panel, the touch lock, the combo gauge or the play time moves. The frames passed
  // over meanwhile are made up for by f_play_clock.
  long board_due_in() const;

  // The checks every touch passes: the player's half and the touch lock after an item (a tap
  // that lands on a widget never gets here: the widget holds it). For user1 the point is
  // turned half a turn about the screen's centre onto board 0 as the main camera sees it.
  bool f_touch_accept(Vec3& v);
  // The player's half of the screen, where this player's fingers go down.
  bool on_my_half(float y) const;
  // This player's swiping finger (Finger), and every tap that went down this frame.
  Finger::Change step_finger();
  const Finger& finger() const { return finger_; }
  std::vector<Vec3> taps();
  // Play begins: the start of the play time is taken and the phase becomes "play".
  void f_begin_play();
  // Score step shared by both games: the combo continues while its gauge is above 0.
  void f_combo_hit();
  // user1 leaves "ready" on board 0: its cards, combo, marker and size factor.
  void take_board();
  // The controller whose clock runs the shared board's time (itself unless user1).
  c_game_board& clock_owner();
  // Hundredths of a second since the screen loaded.
  int now_hundredths() const;
  void show_score();
  // Spends item `item` by the game's item_effects().
  void use_item(int item);
  // An item's message: white, fading by 0.01 per frame, in the player's language.
  void f_item_message(const std::string& korean_text, const std::string& english_text);
  // The time items. More time: the gauge gains `a`, with a cross in front of the camera. Slowed
  // and stopped time act on the clock of the board, which player 2's controller in the
  // co-operative mission does not run itself.
  void f_item_addtime(float a);
  void f_item_slowtime() { clock_owner().in_slowtime = item_frames; }
  void f_item_stoptime() { clock_owner().in_stoptime = item_frames; }
  // The shuffle item: the board's kinds, in list order, shuffled as in the deal (with its sound
  // and its particle in front of the camera), to be handed back to the pieces in that order.
  std::vector<int> f_item_shuffle(std::vector<int> kinds);
  // The keys' part of a frame: the cursor moves over the board (unless `steering` takes the
  // directions) and the slot keys spend items (a folded panel opens to show it). Returns the
  // piece under the cursor and, in `touch`, the screen point a tap on it would have (as
  // f_touch_accept takes it, turned for user1); null outside play.
  SceneObject* f_key_cursor(bool steering, Vec3& touch);

  SceneObject* i_time = nullptr;
  SceneObject* i_timecombo = nullptr;
  SceneObject* t_score = nullptr;
  SceneObject* g_playtime = nullptr;
  SceneObject* t_playtime = nullptr;

private:
  void set_time_gauge(float x);
  void set_combo_gauge(float x);
  // The clock's steps in the frames the window passed over: nothing else was due in them.
  void catch_up_clock();
  long clock_due_in() const;
  // The steps the time gauge's bar is drawn in (c_hud_gauge::steps); 0: every frame shows.
  int bar_steps() const;
  bool copies_other_clock() const;

  BoardMessage message_;
  BoardCursor cursor_;
  HeartLetters letters_;
  ItemPanel panel_;
  std::vector<SceneObject*>* board_ = &g_cards;
  bool b_result = false;
  Finger finger_;
  ObjectRef time_bar_;       // the bar that shows the time gauge
  FramesPassedOver passed_;
  long behind_ = 0;          // frames passed over before this one
};

}  // namespace pv
