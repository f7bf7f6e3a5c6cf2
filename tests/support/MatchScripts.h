#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace pv::test {

// The commands of a driver script under tests/scripts/ (its "# args: --seed N" as a seed
// command first; its expectations are the script test's business).
std::vector<nlohmann::json> script_commands(const std::string& name);

// A short match of Zeza Duduvo in `gametype`: both players drive and fire, a finger taps the
// field, then the development key "a" ends it and the result screen opens.
std::vector<nlohmann::json> tank_match(int gametype);

// A two-player tank match played with two pads: plugged in, a button held and a stick pushed
// before it opens; buttons, sticks, a pad pulled out and back in while it runs; ended the same way.
std::vector<nlohmann::json> tank_pad_match();

}  // namespace pv::test
