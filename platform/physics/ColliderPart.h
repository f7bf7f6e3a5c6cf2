#pragma once
#include <optional>

#include "platform/engine/Mat3.h"
#include "platform/engine/Parts.h"

namespace pv {

class SceneObject;

// One collider as the physics world sees it: its size after the object's world scale and its
// pose in the frame of the Bullet object that carries it (the object itself, or the body above it).
struct ColliderPart {
  SceneObject* object = nullptr;
  ColliderKind kind = ColliderKind::sphere;
  Vec3 extent;    // half edges of a box; the radius in x for a sphere
  Vec3 position;  // centre in the carrier's frame
  Mat3 rotation;  // in the carrier's frame

  bool operator==(const ColliderPart& o) const;

  // The object's collider in its own frame, at the object's world scale; empty when it has
  // shrunk to nothing.
  static std::optional<ColliderPart> own(SceneObject& o, const Vec3& scale);
  // The collider of an object under a body: `chain` and `turn` lead from the body's local space
  // to the object's (scales included in `chain`), `body_scale` is the body's world scale.
  static std::optional<ColliderPart> under(SceneObject& o, const Vec3& scale, const Vec3& body_scale, const Affine& chain,
                                           const Mat3& turn);
};

}  // namespace pv
