/*
 * Builds lists of JSON commands for a test to run, either read from a script file or put together
 * here for a tank match. Both match builders pass their play to tank_match_of, which adds the
 * shared start and end. Nothing is executed here, so the order within a list is all that sets the
 * timing.
 */
#include "support/MatchScripts.h"

#include <fstream>

namespace pv::test {

using json = nlohmann::json;

// A file that cannot be opened gives an empty list, while a malformed command line makes the parse
// throw.
std::vector<json> script_commands(const std::string& name) {
  std::ifstream in(std::string(PARVELLO_TEST_SCRIPTS) + "/" + name);
  std::vector<json> out;
  std::string line;
  while (std::getline(in, line)) {
    // The 7 skips "--seed " itself, and stoi stops after the digits, so "# args: --seed 42 --x"
    // gives 42.
    if (auto seed = line.find("--seed "); line.rfind("# args:", 0) == 0 && seed != std::string::npos)
      out.push_back({{"cmd", "seed"}, {"value", std::stoi(line.substr(seed + 7))}});
    auto first = line.find_first_not_of(" \t");
    if (first != std::string::npos && line[first] != '#') out.push_back(json::parse(line));
  }
  return out;
}

namespace {

// A tank match's set-up in `gametype`, `play` on its screen, then the development key "a" ends it.
std::vector<json> tank_match_of(int gametype, std::vector<json> before, const std::vector<json>& play) {
  std::vector<json> c = {{{"cmd", "dev_keys"}, {"value", true}},
                         {{"cmd", "file_set"}, {"name", "zk7_da"}, {"content", "3,0"}},
                         {{"cmd", "pref_set"}, {"key", "nametogo"}, {"text", "zezaduduvo"}},
                         {{"cmd", "pref_set"}, {"key", "gametype"}, {"int", gametype}}};
  // These go in before the screen opens, so input in them is already held when the match starts.
  c.insert(c.end(), before.begin(), before.end());
  c.push_back({{"cmd", "open"}, {"screen", "zezaduduvo_game"}});
  c.insert(c.end(), play.begin(), play.end());
  c.push_back({{"cmd", "key"}, {"key", "a"}});
  c.push_back({{"cmd", "frames"}, {"n", 3}});
  return c;
}

// Adds the shared fields to an object: pad 1 with button "a" becomes cmd "pad", pad 1, button "a".
json pad(int n, json change) {
  change["cmd"] = "pad";
  change["pad"] = n;
  return change;
}

json frames(int n) { return {{"cmd", "frames"}, {"n", n}}; }

}  // namespace

std::vector<json> tank_match(int gametype) {
  // The buttons' path depends on the game type: 3 presses "g_34/g_0/b_fire", 1 presses
  // "g_12/g_0/b_fire".
  std::string group = gametype == 3 || gametype == 4 ? "g_34" : "g_12";
  return tank_match_of(gametype, {},
                       {{{"cmd", "down"}, {"object", group + "/g_0/b_fire"}},
                        {{"cmd", "down"}, {"object", group + "/g_1/b_up"}},
                        frames(450),
                        {{"cmd", "up"}, {"object", group + "/g_1/b_up"}},
                        {{"cmd", "touch"}, {"id", 3}, {"phase", "began"}, {"x", 200}, {"y", 300}},
                        frames(70),
                        {{"cmd", "touch"}, {"id", 3}, {"phase", "ended"}, {"x", 210}, {"y", 320}}});
}

// Pad 1 is pulled out after 200 + 150 = 350 frames with its button still down, and returns 30
// frames later with no release sent in between.
std::vector<json> tank_pad_match() {
  return tank_match_of(2,
                       {pad(0, {{"connect", true}}), pad(1, {{"connect", true}}), frames(1),
                        pad(0, {{"button", "a"}, {"down", true}}), pad(0, {{"stick", "left"}, {"x", 0.5}, {"y", 1}}),
                        frames(1)},
                       {pad(1, {{"button", "a"}, {"down", true}}), pad(1, {{"stick", "left"}, {"x", -1}, {"y", 0.25}}),
                        frames(200), pad(0, {{"button", "a"}, {"down", false}}),
                        pad(0, {{"stick", "left"}, {"x", 1}, {"y", 0}}), frames(150), pad(1, {{"connect", false}}),
                        frames(30), pad(1, {{"connect", true}}), pad(1, {{"button", "a"}}),
                        pad(1, {{"stick", "right"}, {"x", 0}, {"y", -1}}), pad(1, {{"button", "up"}, {"down", true}}),
                        frames(100)});
}

}  // namespace pv::test
