#pragma once

class btRigidBody;

namespace pv {

// One step of a body that meets nothing (no solid collider: its triggers are objects of their
// own), worked out as Bullet's world steps it, operation for operation, without the world:
// gravity and the pushes, the drag, the velocities the solver would hand back from a body
// alone in its island (with its turning term), then the move. Such a body stands in the world
// marked static, so the world's own passes leave it alone while the order of everything else
// stays as it was.
void fly(btRigidBody& body, float dt);

}  // namespace pv
