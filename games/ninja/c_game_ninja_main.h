#pragma once
#include <map>
#include <string>

#include "games/common/CameraShake.h"
#include "kit/handoff/c_game_base.h"

namespace pv {

// The stage controller of Rozev Azodaver, one per player on the camera "Main Camera"+p: the
// stage's rhythm of enemies and the boss's arrival, the stage backgrounds and their fades, the
// stage text, the camera shake, and (player 1's) the heart the game costs.
//
// Stage k sends an enemy every 100 - 2k(k-1) + 1 frames (every frame from stage 8 on) pushed
// with 15000 + 300k(k-1), and its boss after the stage clock passes 0.5 (3013 frames).
class c_game_ninja_main : public c_game_base {
public:
  c_game_ninja_main();
  void update() override;

  int p = 0;
  int gametype = 0;
  bool playing = true;
  int stage = 0;
  int n = 0;
  int n_max = 100;
  float nn = 0;
  float speed = 15000;
  bool boss = false;
  float x1 = 2000;
  int in_temp_stage = 1;
  std::string backpahse = "fadein";
  SceneObject* g_back = nullptr;
  SceneObject* g_backs = nullptr;
  SceneObject* t_info = nullptr;
  SceneObject* i_black = nullptr;

  static constexpr float clock_step = 0.000166f;
  static constexpr float boss_time = 0.5f;
  static constexpr float field_far = 1200;
  static constexpr int field_half_width = 128;

  void f_start_stage();
  void f_shake(int power, int frames) { shake_.start(power, frames); }
  void f_make_enermy(int type);
  // A copy of an enemy template at a position, given its number and the mode, pushed toward
  // the player; null when the template is missing.
  SceneObject* f_make_enermy(const std::string& path, const Vec3& position, int number);
  void f_make_boss();
  void f_make_back();
  const CameraShake& shake() const { return shake_; }

protected:
  bool setup() override;
  bool pays_heart() const override { return p == 0; }

private:
  void step_backgrounds();
  void step_stage_clock();
  bool template_exists(const std::string& path);
  static bool set_alpha(SceneObject* plane, float delta, float low, float high);

  CameraShake shake_;
  std::map<std::string, bool> templates_;
};

}  // namespace pv
