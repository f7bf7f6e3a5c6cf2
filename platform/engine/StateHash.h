#pragma once
#include <cstdint>
#include <string>

namespace pv {

class Random;
class SceneObject;
class Screen;

// A hash of a game's state: every object's name, shown flag and transform, every registered
// field of every behaviour, and the random source's state. Two runs of a match that hash
// alike after a frame stand in the same state. A text in the data folder counts from the
// folder on. It walks the tree without allocating.
class StateHash {
public:
  static uint64_t of(Screen& screen, const Random& random, const std::string& data_dir);
  // Sixteen lower-case hex digits.
  static std::string text(uint64_t hash);
  // False when `text` is not such a hash.
  static bool parse(const std::string& text, uint64_t& hash);
};

}  // namespace pv
