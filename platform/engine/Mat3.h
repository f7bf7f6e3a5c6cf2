#pragma once
#include "platform/engine/Vec3.h"

namespace pv {

// A 3×3 matrix acting on column vectors. Rotations follow the engine's convention: Euler angles
// in degrees, roll (z) applied first, then pitch (x), then yaw (y), so R = Ry · Rx · Rz.
struct Mat3 {
  float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

  static Mat3 identity() { return {}; }
  static Mat3 scale(const Vec3& s);
  static Mat3 rotation_x(float deg);
  static Mat3 rotation_y(float deg);
  static Mat3 rotation_z(float deg);
  static Mat3 from_euler(const Vec3& deg);
  // Euler angles (degrees) of a pure rotation; pitch in [-90, 90], yaw and roll in (-180, 180].
  Vec3 to_euler() const;

  // Inline and written out: transforms are the hottest math, and a call or a loop costs as
  // much as the arithmetic.
  Mat3 operator*(const Mat3& o) const {
    const auto& a = m;
    const auto& b = o.m;
    return {{{a[0][0] * b[0][0] + a[0][1] * b[1][0] + a[0][2] * b[2][0], a[0][0] * b[0][1] + a[0][1] * b[1][1] + a[0][2] * b[2][1],
              a[0][0] * b[0][2] + a[0][1] * b[1][2] + a[0][2] * b[2][2]},
             {a[1][0] * b[0][0] + a[1][1] * b[1][0] + a[1][2] * b[2][0], a[1][0] * b[0][1] + a[1][1] * b[1][1] + a[1][2] * b[2][1],
              a[1][0] * b[0][2] + a[1][1] * b[1][2] + a[1][2] * b[2][2]},
             {a[2][0] * b[0][0] + a[2][1] * b[1][0] + a[2][2] * b[2][0], a[2][0] * b[0][1] + a[2][1] * b[1][1] + a[2][2] * b[2][1],
              a[2][0] * b[0][2] + a[2][1] * b[1][2] + a[2][2] * b[2][2]}}};
  }
  Vec3 operator*(const Vec3& v) const {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
  }
  Mat3 transposed() const { return {{{m[0][0], m[1][0], m[2][0]}, {m[0][1], m[1][1], m[2][1]}, {m[0][2], m[1][2], m[2][2]}}}; }
  float determinant() const;
  Mat3 inverse() const;  // identity when singular
  Vec3 column(int c) const { return {m[0][c], m[1][c], m[2][c]}; }
};

// An affine transform: p' = linear · p + offset.
struct Affine {
  Mat3 linear;
  Vec3 offset;
  Vec3 apply(const Vec3& p) const { return linear * p + offset; }
  Vec3 apply_direction(const Vec3& d) const { return linear * d; }
  Affine operator*(const Affine& o) const { return {linear * o.linear, linear * o.offset + offset}; }
  Affine inverse() const;
};

}  // namespace pv
