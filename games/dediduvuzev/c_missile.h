#pragma once
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"

namespace pv {

// A Dedi Duvuzev missile in flight: drifts with the shooter's wind, explodes on the ground,
// five frames after touching a tank or below the field, takes life from the tanks within its
// blast, and answers the second fire press by its kind (split into 3 or 5, laser from above).
// An owned missile's explosion ends its shooter's turn; the pieces of a split belong to nobody.
class c_missile : public Behaviour {
public:
  static constexpr float effect_scale = 16;  // the shared effects are sized for the board games
  static constexpr float floor_y = -300;
  static constexpr int tank_delay = 5;
  static constexpr int rest_limit = 600;     // frames at rest before a missile gives up
  static constexpr float rest_speed = 1;     // units per second below which it is at rest
  static constexpr float computer_split_distance = 150;

  c_missile();
  void awake() override;
  void update() override;
  void on_trigger(SceneObject& other) override;

  void f_power2();
  void f_destroy();
  void f_damage();
  void f_cam_shake();
  void f_seperate(const std::string& name, int count);
  bool exploded() const { return exploded_; }

  int n = 0;
  std::vector<SceneObject*> tank{nullptr, nullptr};
  float power = 40;
  float range = 120;
  int p = -1;
  int inx = -1;
  float fl_wind = 0;
  int in_gametype = 0;
  bool bo_power2 = false;
  int in_shooter = -1;  // who fired the shot this missile comes from (a split's pieces too)
  int in_rest = 0;      // frames in a row spent at rest

private:
  void computer_second_press();
  // The path behind the missile: a piece from the last point laid every few frames.
  void lay_trail();
  // The blast's glow and the marker of where the shooter's last shot came down.
  void show_landing(const Vec3& at);
  void play(const char* sound);
  SceneObject* live_tank(int k) const;
  bool exploded_ = false;
  bool trail_started_ = false;
  Vec3 trail_from_{};
  int trail_n_ = 0;
};

}  // namespace pv
