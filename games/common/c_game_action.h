#pragma once
#include <string>
#include <vector>

#include "games/common/EnergyGauge.h"
#include "games/common/ItemSlots.h"
#include "kit/handoff/HeartDialogGame.h"
#include "kit/handoff/c_game_base.h"
#include "platform/engine/PlayerControls.h"

namespace pv {

class ContinueDialog;

// The player's controller design that the two action games (Rozev Azodaver and Zevudo Dera)
// share, on "g_0" and "g_1": the ten item slots and their timer bars, the input block while an
// item button is pressed, the energy and its bar with the game's end, the red edge flash, the
// score, the five heart letters, and the end → heart dialog (continue) → result flow. A game
// derives from it, supplies its items and its effects, and overrides the hooks where it
// differs:
//
//   class c_game_duck : public c_game_action {
//     c_game_duck() : c_game_action(games::duck) { field("jump_power", jump_power); ... }
//     bool setup_game() override;                 // its own start-up, after the shared one
//     void use_item(int item, int slot) override; // a slot was pressed and spent
//     void play_effect(Effect e) override;             // where the gain, letter, heart effects go
//     bool energy_floored() const override { return true; }   // energy never below 0
//     bool offers_continue() const override;        // default: mission, not ranking
//     bool ready_to_finish() const override;        // co-op: wait for the partner
//     void on_continue() override;                  // shield, positions, the partner
//   };
//
// Its update() runs, while `playing`, its input (test input_open() and on_my_half()), then
// f_frame_timers() and f_frame_energy(); and always f_frame_end(). The press handlers
// f_press_buy_0 .. f_press_buy_9 and f_up_buy are registered here, and f_continue /
// f_go_result answer the heart dialog ("g_convert_heart", kit/handoff/ContinueDialog.h).
// The heart for the game start is not paid here (pays_heart() is false): the games' stage
// controllers pay it.
class c_game_action : public c_game_base, public HeartDialogGame {
public:
  explicit c_game_action(std::string game);

  int p = 0;
  int gametype = 0;
  float h = 0, w = 0;  // half the screen's height and width in pixels
  bool playing = true;
  bool bo_item = false;
  int in_bo_item_n = 0;
  float fl_energy = 1;
  int in_shield = 0;
  SceneObject* p_shield = nullptr;  // removed when the shield ends, so it must not remove itself
  int in_auto = 0;
  int score = 0;
  int in_end = 0;
  std::vector<int> in_hearts = std::vector<int>(5, 0);
  std::vector<SceneObject*> t_hearts;
  std::vector<std::string> s_missiles;  // the item pictures, by item number
  std::vector<SceneObject*> i_buy_ss, i_buy_bs;
  SceneObject* i_energy = nullptr;
  SceneObject* t_score = nullptr;
  SceneObject* i_edge = nullptr;
  SceneObject* g_convert_heart = nullptr;

  static constexpr int end_frames = 150;
  static constexpr int item_block_frames = 10;

  void f_sel_buy(int k);
  void f_up_buy() { in_bo_item_n = item_block_frames; }
  // A loss (n <= 0) under the shield is ignored; otherwise at most 1, in whole hundredths.
  void f_energy(float n);
  void f_energy(int n) { f_energy(static_cast<float>(n)); }
  void f_score(int n);
  void f_gain_heart(int no);
  void f_end();
  void f_result();
  void f_continue() override;
  void f_go_result() override;

  // The other player's controller of the same game, or null.
  c_game_action* partner() const;
  // A screen point belongs to player 1 below the middle, to player 2 above it (and only when
  // both play, gametype > 0).
  bool on_my_half(float y) const;
  bool input_open() const { return playing && !bo_item; }
  // This player's keys and pad (docs/controls.md): one player in a single mission, else two.
  PlayerControls controls() const;
  bool ended() const { return b_result_; }
  const ItemSlots& slots() const { return slots_; }
  const EnergyGauge& gauge() const { return gauge_; }

  // The effects a game places where its player is: an energy gain, a letter, a full set.
  enum class Effect { energy_gain, letter, heart };

protected:

  bool setup() final;
  bool pays_heart() const override { return false; }
  virtual bool setup_game() = 0;
  virtual void use_item(int item, int slot) = 0;
  virtual void play_effect(Effect e) = 0;
  // The item number a slot picture stands for.
  virtual int item_of(const std::string& picture) const;
  virtual void on_bar_empty(int /*slot*/) {}
  virtual void on_auto_end() {}
  virtual bool energy_floored() const { return false; }
  virtual void after_energy() {}
  virtual void on_score() {}
  virtual void on_letter(int /*no*/, const Color& /*c*/) {}
  // Whether this controller's full set of letters pays the heart.
  virtual bool pays_letter_heart() const { return true; }
  virtual void on_end() {}
  // After the end: the heart dialog (true) or the result at once.
  virtual bool offers_continue() const;
  // Whether the ended game may go on to the dialog or the result now; asked every frame.
  virtual bool ready_to_finish() const { return true; }
  virtual void on_continue() {}

  // Playing again with full energy, no end pending.
  void revive();
  void f_frame_timers();
  // A slot key, or the item key for the first bought slot, spends that slot as its button does.
  void f_item_keys();
  void f_frame_energy();
  void f_frame_end();
  void f_sound(const std::string& name);
  // "prefab/particle/"+name at a point with the given scale; player 2's is negated and turned
  // to (90, 0, 0), as its half of the screen is seen from the other side.
  SceneObject* f_particle(const std::string& name, const Vec3& pos, const Vec3& scale);

private:
  void paint_letter(int no, const Color& c);
  std::string empty_slot_picture() const;

  ItemSlots slots_;
  EnergyGauge gauge_;
  ContinueDialog* dialog_ = nullptr;
  bool end_pending_ = false;
  bool b_result_ = false;
};

}  // namespace pv
