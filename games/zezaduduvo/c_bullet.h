#pragma once
#include "platform/engine/Behaviour.h"

namespace pv {

class c_cam_zezaduduvo;
class c_game_zezaduduvo;

// A bullet of Zeza Duduvo: 0 normal, 1 paralysis, 2 block (cages what it touches), 3 clearing
// (breaks the blocks around what it touches), 4 laser (passes through everything). It acts on
// its first contact with each object and lives 320 frames at most.
class c_bullet : public Behaviour {
public:
  static constexpr int lifetime = 320;
  static constexpr char cube_path[] = "prefab/zezaduduvo/cube/cube0";

  c_bullet();
  void update() override;
  void on_trigger(SceneObject& other) override { f_coll(other); }

  void f_coll(SceneObject& other);
  void f_makecube(SceneObject& other);
  void f_removecube(SceneObject& other);
  void f_score(int g);

  int type = 0;
  int p = 0;
  int showtime = 0;
  float fl_power = 0.5f;

private:
  // The controller of a player tank ("tank0" .. "tank3") or of a computer unit.
  c_game_zezaduduvo* f_tank_of(SceneObject& other) const;
  void f_hit_tank(c_game_zezaduduvo& tank);
  c_cam_zezaduduvo* cam() const;
};

}  // namespace pv
