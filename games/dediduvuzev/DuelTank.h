#pragma once
#include <string>

#include "platform/engine/Vec3.h"

namespace pv {

class Engine;
class SceneObject;

// One player's tank on the battlefield (the y-z plane, x the camera's depth): its turret
// "head", the muzzle "head/po/fire" and the eye "head/eye". Player 1 faces +z, player 2's
// tank is turned half a turn about y and faces -z.
class DuelTank {
public:
  static constexpr char template_stem[] = "prefab/dediduvuzev/tank/tank";
  static constexpr float barrel_low = 100, barrel_high = 275;  // the barrel stays strictly inside
  static constexpr float drive_force = 100;

  // Places one of the tank templates at the origin, named "tank" + p; false when none exists.
  bool create(Engine& engine, int p);
  // Finds the tank "tank" + p already on the screen.
  void attach(SceneObject* tank);
  bool alive() const;
  SceneObject* object() const { return alive() ? tank_ : nullptr; }
  SceneObject* head() const { return alive() ? head_ : nullptr; }
  SceneObject* muzzle() const { return alive() ? muzzle_ : nullptr; }
  SceneObject* eye() const { return alive() ? eye_ : nullptr; }

  void set_free(bool free);  // a free physics body, or kinematic (it no longer moves or falls)
  bool free() const;
  void push(float force);   // along the tank's forward axis, for one physics step
  // Kinematic, x = 0, and the local rotation (tilt about x, 0, 0) for player 1 or (tilt about
  // x, 180, rotation about z) for player 2.
  void freeze(int p);
  void zero_roll();
  // Player 1 stays at z >= -range, player 2 at z <= range.
  void clamp(int p, float range);
  // The turret's world rotation about z minus a for player 1, plus a for player 2; applied
  // only when it lies strictly between 100 and 275 degrees.
  bool rotate_head(int p, float a);
  float barrel_local() const;  // the turret's local rotation about z, 0 to 360
  float barrel_world() const;  // its world rotation about z, 0 to 360
  float tilt() const;          // the tank's local rotation about x, 0 to 360

  static float degrees_0_360(float deg);

  // The owner registers the tank's objects as its fields, so that once the tank is freed
  // they read as removed instead of dangling.
  template <class Add>
  void fields(Add&& add) {
    add("g_tank", tank_);
    add("g_head", head_);
    add("g_muzzle", muzzle_);
    add("g_eye", eye_);
  }

private:
  SceneObject* tank_ = nullptr;
  SceneObject* head_ = nullptr;
  SceneObject* muzzle_ = nullptr;
  SceneObject* eye_ = nullptr;
};

}  // namespace pv
