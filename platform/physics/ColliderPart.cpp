/*
 * Turns an object's collider settings into a part sized for the world, or into nothing when it has
 * shrunk away. Both factories size the collider through one helper and then place its centre,
 * either under the object's own scale or through the chain below a body.
 */
#include "platform/physics/ColliderPart.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/SceneObject.h"
#include "platform/physics/BulletConvert.h"

namespace pv {

namespace {

// Below this a collider counts as shrunk to nothing and takes no part.
constexpr float kSmallest = 1e-4f;

Vec3 times(const Vec3& a, const Vec3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
Vec3 magnitude(const Vec3& v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

std::optional<ColliderPart> sized(SceneObject& o, const Vec3& world_scale) {
  const Collider& c = *o.collider;
  Vec3 scale = magnitude(world_scale);
  ColliderPart part;
  part.object = &o;
  part.kind = c.kind;
  if (c.kind == ColliderKind::sphere) {
    // A sphere stays round: it takes the largest axis of the scale.
    float r = std::fabs(c.radius) * std::max({scale.x, scale.y, scale.z});
    // Written as a negated comparison so that a NaN radius is refused as well.
    if (!(r >= kSmallest) || !std::isfinite(r)) return std::nullopt;
    part.extent = {r, 0, 0};
  } else {
    Vec3 half = times(magnitude(c.size), scale) * 0.5f;
    float longest = std::max({half.x, half.y, half.z});
    if (!(longest >= kSmallest) || !std::isfinite(longest)) return std::nullopt;
    // Only the longest half edge decides above, so a flat box survives with some thickness: size
    // (2, 0, 2) at scale 1 gives (1, 0.0001, 1).
    part.extent = {std::max(half.x, kSmallest), std::max(half.y, kSmallest), std::max(half.z, kSmallest)};
  }
  return part;
}

}  // namespace

bool ColliderPart::operator==(const ColliderPart& o) const {
  return object == o.object && kind == o.kind && extent == o.extent && position == o.position && same(rotation, o.rotation);
}

std::optional<ColliderPart> ColliderPart::own(SceneObject& o, const Vec3& scale) {
  auto part = sized(o, scale);
  if (part) part->position = times(scale, o.collider->center);
  return part;
}

std::optional<ColliderPart> ColliderPart::under(SceneObject& o, const Vec3& scale, const Vec3& body_scale, const Affine& chain,
                                                const Mat3& turn) {
  auto part = sized(o, scale);
  if (!part) return part;
  // The chain ends in the body's local units, so the body's scale comes last: an offset of 3 under
  // a body scaled by 2 lands at 6.
  part->position = times(body_scale, chain.apply(o.collider->center));
  part->rotation = turn;
  return part;
}

}  // namespace pv
