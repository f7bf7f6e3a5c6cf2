#include "shell/common/c_autodestroy.h"

#include "platform/engine/Engine.h"

namespace pv {

c_autodestroy::c_autodestroy() {
  field("max", max);
  field("n", n);
}

void c_autodestroy::update() {
  if (++n > max) engine().destroy(&object());
}

}  // namespace pv
