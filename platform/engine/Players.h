#pragma once
#include <string>
#include <vector>

#include "platform/engine/Screen.h"

namespace pv {

// Player numbers read from object names, and the controllers of one class on a screen.
// Each game keeps its own reading rule, so the rules stay apart:
//
//   p = Players::contains_one(object().name);             // "g_1", "g_shop1": 1, else 0
//   p = Players::contains_underscore_one(object().name);  // the board games: "_1" -> 1
//   p = Players::first_of(object().name, 1, 9, 0);        // "g_3" -> 3, no digit -> 0
//   for (c_game_x* c : Players::controllers<c_game_x>(screen())) ...
//   c_game_x* mate = Players::other(*this);               // the other player's controller
class Players {
public:
  // 1 when the name holds the character "1" anywhere, else 0.
  static int contains_one(const std::string& name);
  // 1 when the name holds "_1", else 0.
  static int contains_underscore_one(const std::string& name);
  // The first number from `from` up to `to` whose decimal text occurs in the name (not the
  // one that occurs first: "g_21" gives 1), or `none` when none does. Item, block and pickup
  // kinds are read from picture and template names by the same rule.
  static int first_of(const std::string& name, int from, int to, int none);

  // Every behaviour of class T (or derived from it) on the screen's live objects, shown or
  // hidden, in tree order.
  template <class T>
  static std::vector<T*> controllers(Screen& screen) {
    std::vector<T*> out;
    screen.each([&](SceneObject& o) {
      for (const auto& b : o.behaviours())
        if (auto* t = dynamic_cast<T*>(b.get())) out.push_back(t);
    });
    return out;
  }

  // The first other controller of self's class on the screen, or null when self is alone.
  template <class T>
  static T* other(const T& self) {
    for (T* c : controllers<T>(self.screen()))
      if (c != &self) return c;
    return nullptr;
  }
};

}  // namespace pv
