/*
 * Converts between screen pixels and world space for one camera, perspective or orthographic. The
 * constructor takes the camera's position, rotation and viewport once, so an instance describes
 * the camera as it was then, though lens values are read through a reference and the camera object
 * must outlive it. ray and project go opposite ways through the same -1 to 1 viewport coordinates.
 */
#include "platform/engine/CameraMath.h"

#include <cmath>
#include <numbers>

namespace pv {

namespace {
const Camera& camera_of(const SceneObject& o) {
  // Static because cam_ keeps a reference to it.
  static const Camera fallback;
  return o.camera ? *o.camera : fallback;
}
}  // namespace

CameraMath::CameraMath(const SceneObject& camera, int w, int h)
    : cam_(camera_of(camera)), position_(camera.world_position()), rotation_(camera.world_rotation()),
      to_view_(rotation_.transposed()) {
  vx_ = cam_.viewport[0] * w;
  vy_ = cam_.viewport[1] * h;
  // At least one pixel, as both sizes are divided by later.
  vw_ = std::max(1.0f, cam_.viewport[2] * w);
  vh_ = std::max(1.0f, cam_.viewport[3] * h);
}

void CameraMath::viewport(float& x, float& y, float& w, float& h) const {
  x = vx_;
  y = vy_;
  w = vw_;
  h = vh_;
}

void CameraMath::ray(float px, float py, Vec3& origin, Vec3& direction) const {
  float nx = (px - vx_) / vw_ * 2 - 1;
  float ny = (py - vy_) / vh_ * 2 - 1;
  float aspect = vw_ / vh_;
  if (cam_.ortho_size > 0) {
    origin = position_ + rotation_ * Vec3{nx * cam_.ortho_size * aspect, ny * cam_.ortho_size, 0};
    direction = rotation_.column(2);
    return;
  }
  // Dividing by 360 gives half the field of view in radians: 60 degrees gives tan 30°, about
  // 0.577.
  float t = std::tan(cam_.fov * std::numbers::pi_v<float> / 360.0f);
  origin = position_;
  direction = (rotation_ * Vec3{nx * t * aspect, ny * t, 1}).normalized();
}

Vec3 CameraMath::to_camera(const Vec3& world) const { return to_view_ * (world - position_); }

bool CameraMath::project(const Vec3& world, float& px, float& py, float* depth) const {
  Vec3 c = to_camera(world);
  float aspect = vw_ / vh_;
  float nx, ny;
  if (cam_.ortho_size > 0) {
    nx = c.x / (cam_.ortho_size * aspect);
    ny = c.y / cam_.ortho_size;
  } else {
    // Points at or behind the eye can't be divided by depth; px, py and depth are left untouched.
    if (c.z <= 1e-6f) return false;
    float t = std::tan(cam_.fov * std::numbers::pi_v<float> / 360.0f);
    nx = c.x / (c.z * t * aspect);
    ny = c.y / (c.z * t);
  }
  px = vx_ + (nx + 1) / 2 * vw_;
  py = vy_ + (ny + 1) / 2 * vh_;
  if (depth) *depth = c.z;
  // Outside the viewport or clip range the outputs are still filled in, though the result is
  // false.
  return c.z >= cam_.near_clip && c.z <= cam_.far_clip && nx >= -1 && nx <= 1 && ny >= -1 && ny <= 1;
}

void CameraMath::fingerprint(Hasher& h) const {
  h.v(position_);
  for (const auto& row : rotation_.m)
    for (float x : row) h.f(x);
  h.f(vx_), h.f(vy_), h.f(vw_), h.f(vh_);
  h.f(cam_.ortho_size), h.f(cam_.fov);
}

}  // namespace pv
