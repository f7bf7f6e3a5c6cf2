#include "shell/common/c_disappear.h"

#include <cmath>

#include "platform/engine/Engine.h"

namespace pv {

namespace {

constexpr float kDistance = 50;
constexpr float kFadeStep = 0.02f;

}  // namespace

c_disappear::c_disappear() {
  field("fl_y", fl_y);
  field("bo_dis", bo_dis);
}

void c_disappear::start() {
  fl_y = object().world_position().y;
}

void c_disappear::update() {
  if (std::fabs(object().world_position().y - fl_y) > kDistance) bo_dis = true;
  if (!bo_dis) return;
  if (!object().material) object().material.emplace();  // no look of its own: fade a white one
  Color& c = object().material->color;
  // Only the alpha carries over; the colour turns white. From alpha 1 the fade takes about 50
  // updates.
  c = {1, 1, 1, c.a - kFadeStep};
  if (c.a <= 0) engine().destroy(&object());
}

}  // namespace pv
