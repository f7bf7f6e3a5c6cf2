#pragma once
#include <string>

#include "platform/engine/Vec3.h"

namespace pv {

class SceneObject;

// A board's message: "g_exp" holding "t_exp", a black shadow, and "t_exp2", the coloured text
// on it. A message shows at full opacity and fades each frame until it is gone. Short messages
// (the stage, a combo, the end) show at the size the screen gives the texts; a longer one (an
// item's instruction) is set smaller so that it stays within about two lines.
class BoardMessage {
public:
  // The share of the screen's text size a message shows at: 1 for up to `short_width` units
  // of width, less for longer ones but never below `least_share`. A Latin letter, digit or
  // sign is one unit, a Hangul syllable (or any wider character) two; trailing spaces none.
  static float size_share(const std::string& text);
  static constexpr float short_width = 12;
  static constexpr float least_share = 0.5f;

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
  float size_ = 0, shadow_size_ = 0;  // the texts' sizes as the screen lays them out
};

}  // namespace pv
