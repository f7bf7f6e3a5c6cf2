#pragma once
#include <array>
#include <string>
#include <vector>

#include "games/dediduvuzev/DuelTank.h"
#include "games/dediduvuzev/MissileSlots.h"
#include "games/dediduvuzev/PowerBar.h"
#include "kit/handoff/c_game_base.h"

namespace pv {

class c_cam_dediduvuzev;

// The per-player controller of Dedi Duvuzev, on "g_0" and "g_1": creates the player's tank
// (and player 1 the battlefield), runs the turns and the turn timer, the drive and barrel
// controls, the power bar and the launch, the wind, the computer's aiming on player 2 of a
// single-player game, life and damage, the item slots, and the end of the game.
//
// A turn: f_showturn (on both controllers) -> ready, timer running -> fire held, charging ->
// flight -> the missile's f_turn_mis -> f_turn -> the cameras come back -> f_showturn. A turn
// timer that runs out calls f_turn and both f_showturn at once.
class c_game_dediduvuzev : public c_game_base {
public:
  c_game_dediduvuzev();
  void update() override;

  // Controls (the computer's controller ignores them; see the handlers in the constructor).
  void f_down(int n);
  void f_up(int n);
  void f_down_head(int n);
  void f_up_head(int n);
  void f_power(bool down);
  void f_down_power();
  void f_change_zoom(float value);

  void f_showturn();
  void f_turn();
  void f_turn_mis();
  void f_damage(int d);
  // A missile's blast: the damage, and who fired the shot it came from.
  void f_damage_from(int d, int shooter);
  void f_showinfo(SceneObject* t, const std::string& s);
  void f_change_wind();
  void f_fire();
  void f_rotate_head(float a);
  void f_stop_tank();
  void f_gameover();
  // Ends the game: the reason is the turn limit used up, or (none given) a tank destroyed.
  void f_result(const ResultReason* reason = nullptr);

  // Item slots.
  void f_start();
  void f_sel_buy(int k);
  void f_press_road();
  std::string f_info_mis(int kind, bool show);
  void f_reset_frame();

  // The tank has exploded and the game is counting down to the result.
  bool over() const { return in_over > 0 || tank_gone_; }
  DuelTank& tank() { return tank_; }
  PowerBar& power_bar() { return bar_; }
  MissileSlots& slots() { return slots_; }
  // The barrel's angle: the turret's local rotation about z, 0 to 360.
  float barrel() const { return tank_.barrel_local(); }

  int p = 0;
  bool ai = false;
  bool bo_turn = false, bo_ready = false, bo_fire = false, bo_power = false, bo_power2 = false;
  bool bo_right = false, bo_left = false, bo_headup = false, bo_headdown = false;
  float fl_power_add = PowerBar::start_step;
  float fl_wind = 0;
  float fl_range = 0;
  float fl_camx = 0;
  int in_start = 50;
  int in_turn = 0;
  int in_tankcine = 0;
  int in_damage = 0;
  bool bo_sad = false;
  int in_over = 0;
  int in_playtime = 0;

  std::string g_mis;      // template the next shot launches
  std::string g_mis_r;    // the normal missile
  SceneObject* g_mis_current = nullptr;
  std::vector<std::string> g_miss;      // kinds 0..7
  std::vector<std::string> s_missiles;  // their pictures, each ending in its kind digit
  std::string s_missile_r = MissileSlots::normal_picture;
  std::string s_rect = MissileSlots::empty_picture;
  std::string cheatcode;
  std::string st_debug_key = "d";  // pressed with the dev_keys setting on: 30 damage to player 2
  std::vector<SceneObject*> i_buy_ss, i_buy_fs;
  SceneObject* i_road = nullptr;

  int ai_phase = 0;
  bool ai_bo_move = false;
  int ai_in_move_range = 0;
  int ai_in_move_direction = 1;
  float ai_fl_target_rot = 0;
  float ai_fl_target_power = 0.5f;
  float ai_fl_distance = 0;

  // Widgets and scene objects found at start.
  SceneObject *i_time = nullptr, *i_life = nullptr, *i_power = nullptr, *i_wind = nullptr, *s_zoom = nullptr;
  SceneObject *t_info = nullptr, *t_info_turn = nullptr, *t_info_mis = nullptr, *t_mission = nullptr;
  SceneObject *t_playtime = nullptr, *g_playtime = nullptr, *g_hand = nullptr, *g_cam = nullptr;

  // Frames between the last move or hit and the freeze, and between a missile's end and the
  // next turn (the camera's return).
  static constexpr int freeze_delay = 50;
  static constexpr int over_delay = 300;

protected:
  bool setup() override;
  bool pays_heart() const override { return p == 0; }

private:
  c_game_dediduvuzev* other() const;
  c_game_dediduvuzev* controller(int n) const;
  c_cam_dediduvuzev* camera() const;
  void set_button();
  void hide_for_computer();
  void fade_texts();
  void step_timer();
  void show_turn_seconds(float bar);
  void step_damage();
  void step_keys();
  void step_controls();
  void step_ai();
  void step_playtime();
  void step_dev_key();
  void show_bar(SceneObject* bar, bool y_axis, float v, const Color& c);
  float bar_value(SceneObject* bar, bool y_axis) const;
  void set_eye(const std::string& texture);
  void sync_slots();
  void load_kind(int kind);
  bool dev_keys_on() const;

  DuelTank tank_;
  PowerBar bar_;
  MissileSlots slots_;
  bool korean_ = false;
  bool tank_gone_ = false;
  int last_shooter_ = -1;  // who fired the last blast that hit this tank
  int forced_kind_ = -1;  // the computer's missile kind for every shot, -1 for none
  std::string eye_hit_, eye_normal_, eye_sad_;
};

}  // namespace pv
