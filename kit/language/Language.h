#pragma once

namespace pv {

class PreferenceStore;

// The language chosen in the main menu ("lang"): screens show Korean when it is "Korean" and
// English otherwise.
class Language {
public:
  static bool korean(PreferenceStore& prefs);
};

}  // namespace pv
