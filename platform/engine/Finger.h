#pragma once
#include <functional>
#include <vector>

#include "platform/engine/Vec3.h"

namespace pv {

class Input;

// The one pointer a player (or a control) follows: a touch, or on a desktop the left mouse
// button, that went down in the player's area and that nothing had claimed before (the widget
// it went down on, another player's finger), followed wherever it goes until it lifts. Other
// fingers' begins, moves and lifts never reach it, and a second finger in the same area is
// left alone while this one is down. Every game reads its players' touches through it.
//
//   switch (finger_.step(input(), [this](float, float y) { return on_my_half(y); })) {
//     case Finger::Change::began: charge(); break;
//     case Finger::Change::ended: jump(finger_.at()); break;
//     default: break;
//   }
class Finger {
public:
  enum class Change { none, began, moved, held, ended };
  using Area = std::function<bool(float x, float y)>;

  // Once a frame: what the followed pointer did, or a new one that went down in `mine`. A
  // pointer that lifted while the step was not asked for (input blocked) reads as ended.
  Change step(Input& input, const Area& mine);
  bool down() const { return id_ != none_; }
  // Where it is now (where it lifted, on its last step) and where it went down.
  const Vec3& at() const { return at_; }
  const Vec3& start() const { return start_; }
  // Stops following; the pointer stays claimed, so it starts nothing else until it lifts.
  void let_go() { id_ = none_; }

  // The points of every pointer that went down this frame in `mine` and was free, claimed for
  // `owner`: the taps of a player who may use several fingers at once.
  static std::vector<Vec3> taps(Input& input, const void* owner, const Area& mine);

private:
  static constexpr int none_ = -1000;
  int id_ = none_;
  Vec3 at_, start_;
};

}  // namespace pv
