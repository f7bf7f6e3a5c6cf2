#pragma once
#include <vector>

class btCollisionWorld;

namespace pv {

class PhysicsProxy;
class SceneObject;

// The colliders that a trigger carried by a continuous body crossed on its way through the
// last step, so a fast bullet meets a thin block it jumped over. Each crossing counts, not
// only the first: a bullet that passes through things meets every one of them.
std::vector<SceneObject*> crossed_by(btCollisionWorld& world, const PhysicsProxy& trigger);

}  // namespace pv
