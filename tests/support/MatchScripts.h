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

}  // namespace pv::test
