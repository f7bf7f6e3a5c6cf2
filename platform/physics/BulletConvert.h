#pragma once
#include <LinearMath/btMatrix3x3.h>
#include <LinearMath/btVector3.h>

#include "platform/engine/Mat3.h"
#include "platform/engine/SceneObject.h"

namespace pv {

// The engine's vectors and matrices use the same numbers as Bullet's (column vectors, the
// same rotation matrices), so conversion is a plain copy.
inline btVector3 to_bt(const Vec3& v) { return {v.x, v.y, v.z}; }
inline Vec3 to_vec(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

inline btMatrix3x3 to_bt(const Mat3& m) {
  return {m.m[0][0], m.m[0][1], m.m[0][2], m.m[1][0], m.m[1][1], m.m[1][2], m.m[2][0], m.m[2][1], m.m[2][2]};
}

inline Mat3 to_mat(const btMatrix3x3& b) {
  Mat3 m;
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) m.m[r][c] = b[r][c];
  return m;
}

// The rotation of an object's Euler angles, with the common unturned case made cheap (and just as exact).
inline Mat3 turn_of(const SceneObject& o) { return o.rotation == Vec3{} ? Mat3::identity() : o.turn(); }

inline bool same(const Mat3& a, const Mat3& b) {
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c)
      if (a.m[r][c] != b.m[r][c]) return false;
  return true;
}

}  // namespace pv
