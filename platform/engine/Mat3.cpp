/*
 * Builds rotation and scale matrices from degrees, takes angles back out of them, and inverts
 * matrices and affine transforms. from_euler() and to_euler() share one rotation order, so
 * changing either means changing both.
 */
#include "platform/engine/Mat3.h"

#include <cmath>
#include <numbers>

namespace pv {

namespace {
constexpr float kDeg = std::numbers::pi_v<float> / 180.0f;

void sincos_deg(float deg, float& s, float& c) {
  // Exact values at the quarter turns keep yaw 90 mapping +z exactly onto +x.
  // Within a turn either way the remainder is the angle itself (the Euler angles of a matrix
  // always are), so the library call is made only beyond.
  float r = deg > -360.0f && deg < 360.0f ? deg : std::fmod(deg, 360.0f);
  // fmod() keeps the sign, so -90 becomes 270 here and still meets the exact quarter-turn case
  // below.
  if (r < 0) r += 360.0f;
  if (r == 0.0f) { s = 0; c = 1; return; }
  if (r == 90.0f) { s = 1; c = 0; return; }
  if (r == 180.0f) { s = 0; c = -1; return; }
  if (r == 270.0f) { s = -1; c = 0; return; }
  s = std::sin(r * kDeg);
  c = std::cos(r * kDeg);
}
}  // namespace

Mat3 Mat3::scale(const Vec3& s) {
  Mat3 r;
  r.m[0][0] = s.x;
  r.m[1][1] = s.y;
  r.m[2][2] = s.z;
  return r;
}

// Sets only the four elements that turn; the rest come from the default Mat3, which must be the
// identity for this to be a rotation.
Mat3 Mat3::rotation_x(float deg) {
  float s, c;
  sincos_deg(deg, s, c);
  Mat3 r;
  r.m[1][1] = c; r.m[1][2] = -s;
  r.m[2][1] = s; r.m[2][2] = c;
  return r;
}

Mat3 Mat3::rotation_y(float deg) {
  float s, c;
  sincos_deg(deg, s, c);
  Mat3 r;
  r.m[0][0] = c; r.m[0][2] = s;
  r.m[2][0] = -s; r.m[2][2] = c;
  return r;
}

Mat3 Mat3::rotation_z(float deg) {
  float s, c;
  sincos_deg(deg, s, c);
  Mat3 r;
  r.m[0][0] = c; r.m[0][1] = -s;
  r.m[1][0] = s; r.m[1][1] = c;
  return r;
}

// Applied to a vector, the z turn acts first, then x, then y.
Mat3 Mat3::from_euler(const Vec3& deg) {
  return rotation_y(deg.y) * rotation_x(deg.x) * rotation_z(deg.z);
}

Vec3 Mat3::to_euler() const {
  float sx = -m[1][2];
  // Rounding can push the sine just past 1, where asin() would give NaN.
  if (sx > 1) sx = 1;
  if (sx < -1) sx = -1;
  float x = std::asin(sx);
  float y, z;
  if (std::fabs(sx) < 0.99999f) {
    y = std::atan2(m[0][2], m[2][2]);
    z = std::atan2(m[1][0], m[1][1]);
  } else {
    // Near x = 90 or -90 the y and z turns share an axis and the usual terms shrink to zero. All
    // of the turn goes to y: (90, 30, 10) comes back as (90, 20, 0), the same rotation.
    y = std::atan2(-m[2][0], m[0][0]);
    z = 0;
  }
  return {x / kDeg, y / kDeg, z / kDeg};
}

float Mat3::determinant() const {
  const auto& a = m;
  return a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) - a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
         a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
}

Mat3 Mat3::inverse() const {
  const auto& a = m;
  float det = determinant();
  // The limit is absolute: a uniform scale of 1e-7 has determinant 1e-21 and gets the default
  // matrix instead of an inverse.
  if (std::fabs(det) < 1e-20f) return {};
  float k = 1.0f / det;
  Mat3 r;
  r.m[0][0] = (a[1][1] * a[2][2] - a[1][2] * a[2][1]) * k;
  r.m[0][1] = (a[0][2] * a[2][1] - a[0][1] * a[2][2]) * k;
  r.m[0][2] = (a[0][1] * a[1][2] - a[0][2] * a[1][1]) * k;
  r.m[1][0] = (a[1][2] * a[2][0] - a[1][0] * a[2][2]) * k;
  r.m[1][1] = (a[0][0] * a[2][2] - a[0][2] * a[2][0]) * k;
  r.m[1][2] = (a[0][2] * a[1][0] - a[0][0] * a[1][2]) * k;
  r.m[2][0] = (a[1][0] * a[2][1] - a[1][1] * a[2][0]) * k;
  r.m[2][1] = (a[0][1] * a[2][0] - a[0][0] * a[2][1]) * k;
  r.m[2][2] = (a[0][0] * a[1][1] - a[0][1] * a[1][0]) * k;
  return r;
}

Affine Affine::inverse() const {
  Mat3 inv = linear.inverse();
  // Undoing p * linear + offset takes the offset away first, so the new offset is the old one
  // turned by the inverse and negated.
  return {inv, -(inv * offset)};
}

}  // namespace pv
