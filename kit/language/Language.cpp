/*
 * Compares the stored text exactly, case included, so "korean" selects English.
 */
#include "kit/language/Language.h"

#include "platform/store/PreferenceStore.h"
#include "kit/storage/PrefKeys.h"

namespace pv {

bool Language::korean(PreferenceStore& prefs) { return prefs.get_text(keys::lang) == keys::korean; }

}  // namespace pv
