#pragma once

namespace pv {

class GameTable;
class LookRules;
class Registry;

// The registries one module fills from its registration function (the Module.cpp of its
// folder): a game's folder, the shell, the online screens and the layers they stand on add
// what they bring, and the screens read it back by name. The app's list of modules calls the
// functions once at start; a test may call only the ones it needs.
struct ModuleRegistries {
  Registry& behaviours;
  GameTable& games;  // each game's row
  LookRules& looks;  // each game's pictures, drawn by the platform's painter
};

}  // namespace pv
