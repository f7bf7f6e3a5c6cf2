/*
 * Switches its own object on from awake() and keeps no state.
 */
#include "shell/common/c_autoactive.h"

#include "platform/engine/Registry.h"
#include "platform/engine/SceneObject.h"

namespace pv {

void c_autoactive::awake() { object().set_active(true); }

PV_REGISTER_BEHAVIOUR(c_autoactive)

}  // namespace pv
