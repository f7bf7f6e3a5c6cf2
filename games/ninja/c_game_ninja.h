#pragma once
#include <string>

#include "games/common/c_game_action.h"

namespace pv {

// A player's throwing controller in Rozev Azodaver, "g_0" and "g_1": a drag on the player's
// half aims the throwing point "g_fire"+p by its sideways part and sets the strength by its
// length, and lifting the finger throws a shuriken "prefab/ninja/dagger/dagger"+type. Items
// strengthen the shuriken for the life of their timer bar, restore energy, raise a shield or
// turn on rapid fire. Slots, energy, letters, end, continue and result are the shared action
// controller's (games/common/c_game_action.h).
//
// In the co-operative mission both players throw into player 1's field; only player 1's
// controller ends the game (the continue offer and the result), and only its set of letters
// pays the heart.
class c_game_ninja : public c_game_action {
public:
  c_game_ninja();
  void update() override;

  bool bo_pan = false;
  Vec3 v2_pan_ori;
  SceneObject* g_fire = nullptr;
  float fl_g_firey = 0;
  int in_dagger_type = 0;
  SceneObject* g_fire_d = nullptr;
  SceneObject* g_buy_dagger = nullptr;

  static constexpr int shield_frames = 500;
  static constexpr int auto_frames = 350;
  static constexpr int auto_every = 8;

  void f_pan_start(const Vec3& point);
  void f_pan_end(const Vec3& point);
  void f_panning(const Vec3& point);
  void f_cal_angle(const Vec3& from, const Vec3& to);
  // Throws toward the current aim; false when the drag was too short to throw.
  bool f_fire(const Vec3& from, const Vec3& to);
  bool f_throw(float strength);
  void f_fire_d();

protected:
  bool setup_game() override;
  void use_item(int item, int slot) override;
  void play_effect(Effect e) override;
  void on_bar_empty(int slot) override;
  bool offers_continue() const override;
  bool ready_to_finish() const override;
  bool pays_letter_heart() const override;
  void on_end() override;
  void on_continue() override;

private:
  void f_input();
  void f_keys();
  void set_stage_playing(bool on);
  void f_shield();

  bool touch_seen_ = false;
  float key_aim_ = 0;      // the aim the keys turned to
  int charge_frames_ = 0;  // how long the fire key has been held
  Vec3 hand_scale_{1, 1, 1};
  Vec3 last_touch_;
};

}  // namespace pv
