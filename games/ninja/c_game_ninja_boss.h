#pragma once
#include <string>

#include "platform/engine/Behaviour.h"

namespace pv {

// The boss that ends a stage: it walks in to z = 380 ("appear"), drifts and throws shurikens
// from the points "fire"+i of its body every 41 frames ("fight0"), and once it has taken more
// than its energy of shuriken power it sinks away in explosions that pay score ("die"), then
// starts the next stage ("end").
class c_game_ninja_boss : public Behaviour {
public:
  c_game_ninja_boss();
  void start() override;
  void update() override;

  int p = 0;
  std::string phase = "appear";
  float fl_x = 1;
  float x_add = 0;
  float speed = 20000;
  int n = 0;
  int n_max = 40;
  int n_die_max = 10;
  int energy = 20;
  SceneObject* g_energy = nullptr;
  SceneObject* g_eye = nullptr;
  std::string t_eye0 = "texture/ninja/ninja_eyes0";
  std::string t_eye1 = "texture/ninja/ninja_eyes1";
  int in_eye_n = 0;
  std::string g_dagger = "prefab/ninja/enermy/enermy4";
  std::string p_exp = "particle/p_exp02";
  int gametype = 0;

  static constexpr float stop_z = 380;
  static constexpr float walk = 10;
  static constexpr float sink_to = -150;
  static constexpr float sink = 0.5f;
  static constexpr int full_energy = 20;
  static constexpr int eye_frames = 10;
  static constexpr float drift_reach = 120;

  void f_hit(int power);

private:
  void f_move();
  void f_fire();
  void f_eye1();
  void f_dying();
  void f_next();
  void eye(const std::string& texture);
};

}  // namespace pv
