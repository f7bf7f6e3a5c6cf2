#pragma once

#include "platform/engine/Behaviour.h"

namespace pv {

// A thrown shuriken. Its type is read from its name ("dagger3"), its power is the type + 1; it
// lives 100 frames, or 10 after it has struck an enemy. Types 0 to 4 strike one enemy; the bomb
// (type 5) blows the enemy away with itself. The throwing controller adds it to the copy it
// throws (the copy in the hand has none).
class c_dagger : public Behaviour {
public:
  c_dagger();
  void awake() override;
  void update() override;
  void on_trigger(SceneObject& other) override;

  int no = 0;
  int p = 0;
  int showtime = 100;
  int power = 1;
  SceneObject* collo = nullptr;  // the first enemy struck; only ever compared, never used

  static constexpr int bomb_type = 5;

private:
  bool created_ = false;
  float roll_ = 0;
};

}  // namespace pv
