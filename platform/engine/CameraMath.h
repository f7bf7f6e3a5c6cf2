#pragma once
#include "platform/engine/Hasher.h"
#include "platform/engine/SceneObject.h"

namespace pv {

// Projection of a camera object onto its viewport of the screen (pixels from the bottom-left).
class CameraMath {
public:
  CameraMath(const SceneObject& camera, int screen_width, int screen_height);
  void viewport(float& x, float& y, float& w, float& h) const;
  // The ray through a screen pixel.
  void ray(float px, float py, Vec3& origin, Vec3& direction) const;
  // Screen pixel of a world point; false when behind the camera or outside the viewport.
  bool project(const Vec3& world, float& px, float& py, float* depth = nullptr) const;
  // Camera-space position (x right, y up, z along the view) of a world point.
  Vec3 to_camera(const Vec3& world) const;
  // Mixes in everything the projection is made from.
  void fingerprint(Hasher& h) const;

private:
  const Camera& cam_;
  Vec3 position_;
  Mat3 rotation_;
  Mat3 to_view_;  // the rotation's inverse, for the thousands of points a frame projects
  float vx_, vy_, vw_, vh_;
};

}  // namespace pv
