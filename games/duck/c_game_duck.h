#pragma once
#include <string>
#include <vector>

#include "games/common/EnergyGauge.h"
#include "games/common/c_game_action.h"
#include "games/duck/DuckStage.h"

namespace pv {

class c_game_duck_itemcoll;

// The player's controller of Zevudo Dera on "g_0" and "g_1". Holding a finger (or the mouse
// button) on the player's half charges a jump and lifting it makes the duck jump and shoot;
// the duck also shoots by itself. The controller scrolls its world "g_move"+p, builds a block
// column and an item row at every 50 units from the stage's text (or the stage generator),
// fades the background between stages, and applies the items. Energy, item slots, letters and
// the end -> continue -> result flow are the action games' shared design (c_game_action).
class c_game_duck : public c_game_action {
public:
  static constexpr int item_magnet = 8;
  static constexpr int rows = DuckStage::rows;
  static constexpr float spawn_x = 500;
  static constexpr float match_offset = 5000;
  static constexpr float back_fade_step = 0.002f;
  static constexpr float stage_text_fade = 0.01f;
  static constexpr float effect_scale = 60;  // the effects' templates are sized for a one-unit world

  c_game_duck();
  void update() override;

  // Touches and mouse presses at a screen point (pixels from the bottom-left).
  void f_touchbegan(float y);
  void f_touchend(float y);
  void f_jump();
  void f_fire(int type);
  void f_item(int index);
  void f_shield(int frames, int type);
  // The next column of the stage text and an item row (a column mark of the scrolling).
  void f_column();
  void f_createitem();
  SceneObject* f_makeblock(int row, int kind);
  void f_loadstage(int stage);
  // One step of the background fade: direction -1 out, +1 in. True when the fade is done.
  bool f_back_fade(int direction);
  void f_back_speed(float v);
  using c_game_action::f_particle;
  SceneObject* f_particle(const std::string& name, const Vec3& pos, float factor);
  // Whether this player's duck is flying (its controller playing).
  bool flying() const { return playing; }

  SceneObject* duckp = nullptr;
  SceneObject* duck = nullptr;
  SceneObject* jumpbar = nullptr;
  SceneObject* g_fire = nullptr;
  SceneObject* g_move = nullptr;
  Vec3 v_g_move_init_pos;
  std::vector<SceneObject*> g_backs;
  c_game_duck* cgd = nullptr;
  SceneObject* t_info = nullptr;
  std::string phase;
  float jump_power = 0;
  float jump_power_n = 3;
  int jump_power_max = 80;
  int in_n = 0;
  int in_fire_interval = 50;
  int in_fire_interval_memory = 50;
  int in_bullet_speed = 50000;
  float fl_bullet_power = 1;
  float fl_bullet_power_memory = 1;
  int in_run_speed = 2;
  int in_run_speed_memory = 2;
  int in_run_value = 50;
  bool bo_speed_run = false;
  int in_power_bullet = 0;
  int in_speed_run = 0;
  int in_small = 0;
  int in_itemcoll_size = 0;
  float fl_init_itemcoll = 0;
  int in_stage = 1;
  std::vector<std::string> st_stage_data;
  int in_stage_max = 0;
  int in_stage_n = 0;
  std::string phase_back = "move";
  std::string random_idx = "0";
  // The world's x in whole units, so that the column marks fall on exact multiples.
  int in_move_x = 0;

protected:
  bool setup_game() override;
  void use_item(int item, int slot) override;
  int item_of(const std::string& picture) const override;
  void play_effect(Effect e) override;
  bool energy_floored() const override { return true; }
  void after_energy() override;
  void on_auto_end() override;
  void on_score() override;
  void on_letter(int no, const Color& c) override;
  void on_end() override;
  bool ready_to_finish() const override;
  void on_continue() override;

private:
  void f_input();
  void f_keys();
  void f_duck_timers();
  void f_charge();
  void f_autofire();
  void f_scroll();
  void f_stage_change();
  void f_stage_text();
  void f_next_stage();
  void f_show_stage(SceneObject* text) const;
  void f_clear_world();
  void f_play(const char* animation);
  void f_place_duck(SceneObject* d, const Vec3& at);
  bool on_widget(float x, float y);
  float spawn_offset() const { return p == 1 && gametype == 2 ? match_offset : 0; }
  c_game_duck_itemcoll* collector() const;

  EnergyGauge edge_;
};

}  // namespace pv
