/*
 * Sets up a board screen's cameras and zooms them together. setup has to run first, since it finds
 * the cameras and stores the main one's field of view, the middle value f_change_zoom applies to
 * both; before that, zooming does nothing.
 */
#include "games/board/BoardCameras.h"

#include <algorithm>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "kit/handoff/PlayMode.h"

namespace pv {

void BoardCameras::setup(Behaviour& cam, int gametype, SceneObject* i_black) {
  main_ = &cam.object();
  second_ = cam.find("Main Camera1");
  if (!main_->camera) log_line("\"" + main_->name + "\" has no camera; the board view stays as laid out");
  if (main_->camera) fov_ = main_->camera->fov;
  if (modes::is_mission(gametype)) {
    main_->set_world_position({0, mission_height, mission_z});
    if (main_->camera) {
      float half[4] = {0, 0, 1, 0.5f};
      std::copy(half, half + 4, main_->camera->viewport);
    }
  } else if (second_) {
    cam.engine().destroy(second_);
    second_ = nullptr;
  }
  if (i_black) i_black->set_active(gametype == modes::single_mission);
}

void BoardCameras::f_change_zoom(float value) {
  // Counted from the stored view, so repeated calls don't add up: from 60, value 0 gives 100 and 1
  // gives 20.
  float fov = fov_ + (value - 0.5f) * zoom_range;
  if (main_ && main_->camera) main_->camera->fov = fov;
  if (second_ && !second_->removed() && second_->camera) second_->camera->fov = fov;
}

}  // namespace pv
