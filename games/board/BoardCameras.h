#pragma once

namespace pv {

class Behaviour;
class SceneObject;

// The cameras of a card-board game screen (Ru-Dide-Daze and Zeriv Ivavavur), set up by the
// camera controller on "Main Camera" when the screen starts. In the mission modes the main
// camera draws board 0 into the lower half and "Main Camera1" shows it to player 2 in the upper
// half (in mode 0 the black cover hides that half); in the two-board mode "Main Camera1" goes
// and the main camera draws both boards. The zoom slider "s_zoom" widens or narrows the view.
class BoardCameras {
public:
  static constexpr float mission_height = 535;
  static constexpr float mission_z = -250;
  static constexpr float zoom_range = -80;  // field of view change from one end of the slider to the other

  // `cam` is the camera controller; `i_black` the cover of player 2's half, or null.
  void setup(Behaviour& cam, int gametype, SceneObject* i_black);
  // The slider's value, 0 to 1; 0.5 keeps the field of view of the screen's start.
  void f_change_zoom(float value);

private:
  SceneObject* main_ = nullptr;
  SceneObject* second_ = nullptr;
  float fov_ = 60;
};

}  // namespace pv
