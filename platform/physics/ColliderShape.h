#pragma once
#include <memory>
#include <vector>

#include "platform/physics/ColliderPart.h"

class btCollisionShape;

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

  static constexpr float kPlaceholderRadius = 0.5f;

private:
  std::vector<std::unique_ptr<btCollisionShape>> children_;
  std::unique_ptr<btCollisionShape> root_;
  bool placeholder_ = false;
};

}  // namespace pv
