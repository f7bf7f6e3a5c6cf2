#pragma once
#include <string>

#include "common_ShellAssets.h"

namespace pv::test {

// Shell assets holding the real game-ready and mission screens, and stand-ins for every
// screen they lead to (the shop, the ranking screen, each game's screen).
class ReadyAssets : public ShellAssets {
public:
  ReadyAssets();
};

// The text of an object as the screen's design has it, read from the built-in screen file.
std::string designed_text(const std::string& screen, const std::string& object);

// Opens `screen` the way the main menu leaves it: "nametogo" and "lang" set.
void open_for(TestApp& app, const std::string& screen, const std::string& game, const std::string& lang);

}  // namespace pv::test
