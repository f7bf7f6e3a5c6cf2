#pragma once
#include <memory>
#include <vector>

#include "platform/physics/ColliderPart.h"

class btCollisionShape;
class btConvexShape;
class btTransform;

namespace pv {

// The Bullet shape built from an object's collider parts: the primitive itself when there is
// one part at the carrier's origin, a compound otherwise, and a placeholder sphere (which
// touches nothing) for a body without a solid collider.
class ColliderShape {
public:
  explicit ColliderShape(const std::vector<ColliderPart>& parts);
  ~ColliderShape();
  ColliderShape(const ColliderShape&) = delete;
  ColliderShape& operator=(const ColliderShape&) = delete;

  btCollisionShape* get() const { return root_.get(); }
  bool placeholder() const { return placeholder_; }
  // The radius of the largest sphere about each part's centre that stays inside it (the
  // smallest over the parts); 0 for the placeholder.
  float inner_radius() const { return inner_radius_; }
  // The first part's primitive and where it sits in the carrier's frame (for sweeps).
  const btConvexShape* first_part(btTransform& local) const;

  static constexpr float kPlaceholderRadius = 0.5f;

private:
  std::vector<std::unique_ptr<btCollisionShape>> children_;
  std::unique_ptr<btCollisionShape> root_;
  bool placeholder_ = false;
  float inner_radius_ = 0;
};

}  // namespace pv
