#include "shell/common/c_autoactive.h"

#include "platform/engine/SceneObject.h"

namespace pv {

void c_autoactive::awake() { object().set_active(true); }

}  // namespace pv
