/*
 * Keeps one row per game name in a vector and searches it in order, by name or by screen name.
 * GameProfile's static lookups forward to the one shared table.
 */
#include "kit/profile/GameTable.h"

#include "kit/handoff/GameHandoff.h"

namespace pv {

GameTable& GameTable::get() {
  static GameTable table;
  return table;
}

void GameTable::add(const GameProfile& row) {
  for (GameProfile& held : rows_)
    if (std::string(held.name) == row.name) {
      // Assigning in place keeps the row's position, and pointers to it stay valid.
      held = row;
      return;
    }
  // Growth can move the rows: pointers and spans handed out earlier hold only until a new name is
  // added.
  rows_.push_back(row);
}

const GameProfile* GameTable::of(const std::string& game) const {
  for (const GameProfile& g : rows_)
    if (game == g.name) return &g;
  return nullptr;
}

const GameProfile* GameTable::of_screen(const std::string& screen) const {
  for (const GameProfile& g : rows_)
    if (screen == GameHandoff::screen_of(g.name)) return &g;
  return nullptr;
}

const GameProfile* GameProfile::of(const std::string& game) { return GameTable::get().of(game); }
const GameProfile* GameProfile::of_screen(const std::string& screen) { return GameTable::get().of_screen(screen); }
std::span<const GameProfile> GameProfile::all() { return GameTable::get().all(); }

}  // namespace pv
