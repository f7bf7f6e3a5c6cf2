/*
 * Maps camera-space points to SDL pixels, cuts polygons at the near plane and hashes the
 * projection. The constructor copies the viewport and lens values once, and the other methods only
 * read them. Polygons need clipping before pixel(), which clamps a depth behind the camera instead
 * of rejecting it.
 */
#include "platform/render/Projector.h"

#include <cmath>
#include <numbers>

namespace pv {

Projector::Projector(const SceneObject& camera, int w, int h) : math_(camera, w, h), screen_h_(h) {
  math_.viewport(vx_, vy_, vw_, vh_);
  Camera defaults;
  const Camera& c = camera.camera ? *camera.camera : defaults;
  ortho_ = c.ortho_size;
  // Half the angle of view, from degrees to radians: 60 gives tan 30°, about 0.577.
  tan_half_ = std::tan(c.fov * std::numbers::pi_v<float> / 360.0f);
  near_ = c.near_clip;
  far_ = c.far_clip;
}

uint64_t Projector::fingerprint() const {
  Hasher h;
  math_.fingerprint(h);
  h.word(static_cast<uint64_t>(screen_h_));
  h.f(vx_), h.f(vy_), h.f(vw_), h.f(vh_), h.f(ortho_), h.f(tan_half_), h.f(near_), h.f(far_);
  return h.h;
}

void Projector::pixel(const Vec3& c, float& x, float& y) const {
  float aspect = vw_ / vh_;
  float nx, ny;
  if (ortho_ > 0) {
    nx = c.x / (ortho_ * aspect);
    ny = c.y / ortho_;
  } else {
    float z = std::max(c.z, 1e-6f);
    nx = c.x / (z * tan_half_ * aspect);
    ny = c.y / (z * tan_half_);
  }
  x = vx_ + (nx + 1) / 2 * vw_;
  // Viewport rows count up from the bottom: filling a screen 100 high, ny = 1 lands on row 0.
  y = screen_h_ - (vy_ + (ny + 1) / 2 * vh_);
}

float Projector::pixels_per_unit(float depth) const {
  if (ortho_ > 0) return vh_ / (2 * ortho_);
  return vh_ / (2 * std::max(depth, 1e-6f) * tan_half_);
}

void Projector::viewport(int& x, int& y, int& w, int& h) const {
  x = static_cast<int>(std::lround(vx_));
  w = static_cast<int>(std::lround(vw_));
  h = static_cast<int>(std::lround(vh_));
  y = screen_h_ - static_cast<int>(std::lround(vy_)) - h;
}

Projector::ClipPolygon Projector::clip_near(const ClipPolygon& poly, float near_clip) {
  ClipPolygon out;
  for (int i = 0; i < poly.count; ++i) {
    const ClipVertex& a = poly.corners[i];
    const ClipVertex& b = poly.corners[(i + 1) % poly.count];
    bool a_in = a.p.z >= near_clip, b_in = b.p.z >= near_clip;
    if (a_in) out.push(a);
    if (a_in != b_in) {
      // The ends lie on opposite sides, so the divisor is not zero: depths 1 and 3 with the plane
      // at 2 give 0.5.
      float t = (near_clip - a.p.z) / (b.p.z - a.p.z);
      out.push({a.p + (b.p - a.p) * t, a.u + (b.u - a.u) * t, a.v + (b.v - a.v) * t});
    }
  }
  return out;
}

}  // namespace pv
