#pragma once
#include <string>

namespace pv {

// The two texts of a stage's popup; both empty for a stage outside its game's table.
struct MissionTexts {
  std::string mission;
  std::string reward;
};

}  // namespace pv
