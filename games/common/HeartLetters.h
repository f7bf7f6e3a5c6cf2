#pragma once
#include <string>

#include "platform/engine/Vec3.h"

namespace pv {

class PreferenceStore;
class SceneObject;

// The five heart letters of a game, "t_h0" .. "t_h4" under "g_hearttext", and the keys
// GAME + "_heart_" + k that remember the collected ones across games. Collecting all five is
// worth one heart.
class HeartLetters {
public:
  static constexpr int count = 5;

  explicit HeartLetters(std::string game) : game_(std::move(game)) {}
  void find(SceneObject& controller);
  // The colour letter no takes once collected; false for a number that is not a letter.
  static bool colour_of(int no, Color& out);
  // Colours the letters already collected (screen start).
  void show_collected(PreferenceStore& prefs);
  // Colours letter no and remembers it; false (nothing changed) for another number.
  bool mark(PreferenceStore& prefs, int no);
  bool complete(PreferenceStore& prefs) const;
  // All five back to black and forgotten.
  void reset(PreferenceStore& prefs);

private:
  void paint(int no, const Color& c);

  std::string game_;
  SceneObject* letters_[count] = {};
};

}  // namespace pv
