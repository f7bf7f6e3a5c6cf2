#pragma once
#include <vector>

class btCollisionWorld;

namespace pv {

class PhysicsProxy;
class SceneObject;

// What a continuous body, or a trigger it carries, crossed on its way through the last step,
// so a fast bullet meets a thin block it jumped over: for a trigger every collider, for a solid
// body the triggers (solids stopped it already). Each crossing counts, not only the first: a
// bullet that passes through things meets every one of them.
std::vector<SceneObject*> crossed_by(btCollisionWorld& world, const PhysicsProxy& mover);

}  // namespace pv
