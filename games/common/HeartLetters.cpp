/*
 * Keeps the colours of the letters on screen in step with their flags in the preference store,
 * where 1 means collected. find() has to run first for colours to show, but the flags are read and
 * written even for letters that were not found. complete() only tests the flags; calling reset()
 * afterwards is left to the caller.
 */
#include "games/common/HeartLetters.h"

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/store/PreferenceStore.h"
#include "kit/storage/PrefKeys.h"

namespace pv {

namespace {

constexpr Color kColours[HeartLetters::count] = {
    {1, 0.5f, 0, 1}, {1, 0, 0, 1}, {0.6f, 0.8f, 0, 1}, {0, 1, 0.2f, 1}, {0, 0.15f, 1, 1}};
constexpr Color kBlack{0, 0, 0, 1};

}  // namespace

void HeartLetters::find(SceneObject& controller) {
  SceneObject* group = controller.find("g_hearttext");
  for (int k = 0; k < count; ++k) {
    std::string name = "t_h" + std::to_string(k);
    // Without the group, the letters are looked up from the controller itself. One that is missing
    // stays null, and paint() passes over it.
    letters_[k] = group ? group->find(name) : controller.find(name);
    if (!letters_[k]) log_line("\"" + controller.name + "\": heart letter " + name + " is missing");
  }
}

bool HeartLetters::colour_of(int no, Color& out) {
  if (no < 0 || no >= count) return false;
  out = kColours[no];
  return true;
}

void HeartLetters::show_collected(PreferenceStore& prefs) {
  for (int k = 0; k < count; ++k)
    if (prefs.get_int(keys::heart_letter(game_, k)) == 1) paint(k, kColours[k]);
}

bool HeartLetters::mark(PreferenceStore& prefs, int no) {
  Color c;
  if (!colour_of(no, c)) return false;
  paint(no, c);
  prefs.set_int(keys::heart_letter(game_, no), 1);
  return true;
}

bool HeartLetters::complete(PreferenceStore& prefs) const {
  for (int k = 0; k < count; ++k)
    if (prefs.get_int(keys::heart_letter(game_, k)) != 1) return false;
  return true;
}

void HeartLetters::reset(PreferenceStore& prefs) {
  for (int k = 0; k < count; ++k) {
    paint(k, kBlack);
    prefs.set_int(keys::heart_letter(game_, k), 0);
  }
}

void HeartLetters::paint(int no, const Color& c) {
  if (letters_[no] && letters_[no]->widget) letters_[no]->widget->color = c;
}

}  // namespace pv
