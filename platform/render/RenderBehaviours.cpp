/*
 * Adds the animation behaviour and the two particle behaviours to a registry, each under a string
 * equal to its type name.
 */
#include "platform/render/RenderBehaviours.h"

#include "platform/engine/Registry.h"
#include "platform/render/c_animation.h"
#include "platform/render/c_particle_burst.h"
#include "platform/render/c_particle_loop.h"

namespace pv {

void register_render_behaviours(Registry& behaviours) {
  behaviours.add<c_animation>("c_animation");
  behaviours.add<c_particle_burst>("c_particle_burst");
  behaviours.add<c_particle_loop>("c_particle_loop");
}

}  // namespace pv
