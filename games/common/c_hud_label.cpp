/*
 * Chooses between two texts by the stored language once, in start(); a later change of language
 * leaves the label as it is.
 */
#include "games/common/c_hud_label.h"

#include "platform/store/PreferenceStore.h"
#include "kit/language/Label.h"
#include "kit/storage/PrefKeys.h"

namespace pv {

c_hud_label::c_hud_label() {
  field("st_english", st_english);
  field("st_korean", st_korean);
}

void c_hud_label::start() {
  bool korean = prefs().get_text(keys::lang) == keys::korean;
  Label::set(&object(), korean ? st_korean : st_english);
}

}  // namespace pv
