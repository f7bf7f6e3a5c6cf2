#include "kit/handoff/c_game_base.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"

namespace pv {

c_game_base::c_game_base(std::string game) : handoff_(*this, std::move(game)) {}

void c_game_base::start() {
  keys_ = HandoffKeys::read(prefs(), handoff_.game());
  // The players' keys play the game; the buttons take them only under a dialog.
  engine().widgets().key_focus().set_game_keys(true);
  engine().recorder().mark_match(handoff_.game(), keys_.to_json());
  if (!setup()) {
    log_line(handoff_.game() + ": start-up of \"" + object().name + "\" failed; no heart spent");
    return;
  }
  if (pays_heart()) handoff_.spend_heart();
}

}  // namespace pv
