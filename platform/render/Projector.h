#pragma once
#include <vector>

#include "platform/engine/CameraMath.h"

namespace pv {

// A camera's projection as the renderer uses it: world → camera space through CameraMath,
// clipping at the near plane, and camera space → pixels with the same formula as
// CameraMath::project, but in SDL's pixel rows (y down from the top).
class Projector {
public:
  Projector(const SceneObject& camera, int screen_width, int screen_height);

  Vec3 to_camera(const Vec3& world) const { return math_.to_camera(world); }
  // SDL pixel of a camera-space point in front of the camera.
  void pixel(const Vec3& cam, float& x, float& y) const;
  // Pixels per world unit at a camera depth.
  float pixels_per_unit(float depth) const;
  bool in_depth_range(float depth) const { return depth >= near_ && depth <= far_; }
  bool ortho() const { return ortho_ > 0; }
  float far_clip() const { return far_; }
  float near_clip() const { return near_; }
  // The viewport in SDL pixels (x, y of its top-left corner, width, height).
  void viewport(int& x, int& y, int& w, int& h) const;
  // Keeps the part of a convex camera-space polygon in front of the near plane, with its
  // per-vertex values interpolated along.
  struct ClipVertex {
    Vec3 p;
    float u, v;
  };
  static std::vector<ClipVertex> clip_near(const std::vector<ClipVertex>& polygon, float near_clip);

private:
  CameraMath math_;
  int screen_h_;
  float vx_, vy_, vw_, vh_;
  float ortho_, tan_half_, near_, far_;
};

}  // namespace pv
