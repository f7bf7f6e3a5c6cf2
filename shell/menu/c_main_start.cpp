/*
 * Resets the stored start number and the coin and win texts of indexes 0 and 1, then requests
 * "main".
 */
#include "shell/menu/c_main_start.h"

#include "platform/engine/Engine.h"
#include "platform/store/PreferenceStore.h"
#include "kit/storage/PrefKeys.h"

namespace pv {

void c_main_start::start() {
  prefs().set_int(keys::start, 0);
  for (int n = 0; n < 2; ++n) {
    prefs().set_text(keys::coin(n), "0");
    prefs().set_text(keys::win(n), "");
  }
  engine().open_screen_at_frame_end("main");
}

}  // namespace pv
