#include "shell/common/c_autodestroy.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Saturate.h"

namespace pv {

c_autodestroy::c_autodestroy() {
  field("max", max);
  field("n", n);
}

void c_autodestroy::update() {
  if (count_up(n) > max) engine().destroy(&object());
}

}  // namespace pv
