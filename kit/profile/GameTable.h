#pragma once
#include <span>
#include <string>
#include <vector>

#include "kit/profile/GameProfile.h"

namespace pv {

// The games' rows, in the order their modules registered them (the main menu's order). The
// app's list of modules fills the process's table once at start, before any screen reads it.
class GameTable {
public:
  static GameTable& get();

  // A second row under a name already held replaces the first.
  void add(const GameProfile& row);
  const GameProfile* of(const std::string& game) const;
  const GameProfile* of_screen(const std::string& screen) const;
  std::span<const GameProfile> all() const { return rows_; }

private:
  std::vector<GameProfile> rows_;
};

}  // namespace pv
