#pragma once
#include <string>

#include "platform/engine/Vec3.h"

namespace pv {

class SceneObject;

// A board's message: "g_exp" holding "t_exp", a black shadow, and "t_exp2", the coloured text
// on it. A message shows at full opacity and fades each frame until it is gone.
class BoardMessage {
public:
  // Finds the message under a board controller's object.
  void find(SceneObject& controller);
  void hide();
  void show(const std::string& text, const Color& c);
  // One frame of fading: both texts lose `speed` of opacity while the shadow is visible.
  void fade(float speed);
  float opacity() const;
  SceneObject* group() const { return g_exp_; }
  std::string text() const;

private:
  SceneObject* g_exp_ = nullptr;
  SceneObject* t_exp_ = nullptr;
  SceneObject* t_exp2_ = nullptr;
};

}  // namespace pv
