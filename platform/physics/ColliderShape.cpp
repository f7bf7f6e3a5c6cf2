/*
 * Builds the Bullet shape for a list of collider parts and works out the inner radius used for
 * fast movers. A lone part at the origin becomes the root itself; otherwise the parts become
 * children of a compound, which holds plain pointers to them.
 */
#include "platform/physics/ColliderShape.h"

#include <algorithm>
#include <limits>

#include <btBulletCollisionCommon.h>

#include "platform/physics/BulletConvert.h"

namespace pv {

namespace {

std::unique_ptr<btCollisionShape> primitive(const ColliderPart& part) {
  if (part.kind == ColliderKind::sphere) return std::make_unique<btSphereShape>(part.extent.x);
  auto box = std::make_unique<btBoxShape>(to_bt(part.extent));
  // Bullet rounds box edges by its margin; small boxes get a margin to match their size.
  float thinnest = std::min({part.extent.x, part.extent.y, part.extent.z});
  // A box whose thinnest half edge is 0.02 gets a margin of at most 0.01.
  box->setMargin(std::min(box->getMargin(), thinnest * 0.5f));
  return box;
}

bool at_origin(const ColliderPart& part) { return part.position == Vec3{} && same(part.rotation, Mat3::identity()); }

}  // namespace

ColliderShape::ColliderShape(const std::vector<ColliderPart>& parts) {
  if (parts.empty()) {
    placeholder_ = true;
    root_ = std::make_unique<btSphereShape>(kPlaceholderRadius);
    return;
  }
  inner_radius_ = std::numeric_limits<float>::max();
  // A box with half edges (1, 0.5, 2) beside a sphere of radius 0.8 gives 0.5.
  for (const auto& part : parts)
    inner_radius_ = std::min(inner_radius_, part.kind == ColliderKind::sphere ? part.extent.x
                                                                              : std::min({part.extent.x, part.extent.y, part.extent.z}));
  if (parts.size() == 1 && at_origin(parts[0])) {
    root_ = primitive(parts[0]);
    return;
  }
  auto compound = std::make_unique<btCompoundShape>(false, static_cast<int>(parts.size()));
  for (const auto& part : parts) {
    // Children are added in the order of the parts, so Bullet's child index is also the index of
    // the part.
    children_.push_back(primitive(part));
    compound->addChildShape(btTransform(to_bt(part.rotation), to_bt(part.position)), children_.back().get());
  }
  root_ = std::move(compound);
}

const btConvexShape* ColliderShape::first_part(btTransform& local) const {
  // Spheres and boxes are convex and a compound is not, so this tells the two layouts apart. The
  // placeholder takes this branch too.
  if (root_->isConvex()) {
    local.setIdentity();
    return static_cast<const btConvexShape*>(root_.get());
  }
  auto* compound = static_cast<const btCompoundShape*>(root_.get());
  local = compound->getChildTransform(0);
  return static_cast<const btConvexShape*>(compound->getChildShape(0));
}

ColliderShape::~ColliderShape() {
  root_.reset();  // the compound refers to its children
  children_.clear();
}

}  // namespace pv
