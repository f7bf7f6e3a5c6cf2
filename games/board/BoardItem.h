#pragma once
#include <array>

namespace pv {

// What one of a board game's eight items does once its slot is spent: ask for a touch on the
// board (the touch mode and its message), one of the time items, or the game's own effect.
// c_game_board spends an item by its game's table, so the two games keep no switch of their own.
struct BoardItem {
  enum class Does { own, touch, add_time, slow_time, stop_time };
  Does does = Does::own;
  int touch = 0;            // touch: the in_item_touch mode the next touch plays
  const char* korean = "";  // touch: the message asking for it
  const char* english = "";
  float time = 0;           // add_time: what the time gauge gains

  static constexpr BoardItem own() { return {}; }
  static constexpr BoardItem touch_for(int mode, const char* korean, const char* english) {
    return {.does = Does::touch, .touch = mode, .korean = korean, .english = english};
  }
  static constexpr BoardItem add_time(float a) { return {.does = Does::add_time, .time = a}; }
  static constexpr BoardItem slow_time() { return {.does = Does::slow_time}; }
  static constexpr BoardItem stop_time() { return {.does = Does::stop_time}; }
};

using BoardItems = std::array<BoardItem, 8>;

}  // namespace pv
