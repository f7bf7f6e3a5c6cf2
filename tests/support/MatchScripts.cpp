#include "support/MatchScripts.h"

#include <fstream>

namespace pv::test {

using json = nlohmann::json;

std::vector<json> script_commands(const std::string& name) {
  std::ifstream in(std::string(PARVELLO_TEST_SCRIPTS) + "/" + name);
  std::vector<json> out;
  std::string line;
  while (std::getline(in, line)) {
    if (auto seed = line.find("--seed "); line.rfind("# args:", 0) == 0 && seed != std::string::npos)
      out.push_back({{"cmd", "seed"}, {"value", std::stoi(line.substr(seed + 7))}});
    auto first = line.find_first_not_of(" \t");
    if (first != std::string::npos && line[first] != '#') out.push_back(json::parse(line));
  }
  return out;
}

std::vector<json> tank_match(int gametype) {
  std::string group = gametype == 3 || gametype == 4 ? "g_34" : "g_12";
  return {{{"cmd", "dev_keys"}, {"value", true}},
          {{"cmd", "file_set"}, {"name", "zk7_da"}, {"content", "3,0"}},
          {{"cmd", "pref_set"}, {"key", "nametogo"}, {"text", "zezaduduvo"}},
          {{"cmd", "pref_set"}, {"key", "gametype"}, {"int", gametype}},
          {{"cmd", "open"}, {"screen", "zezaduduvo_game"}},
          {{"cmd", "down"}, {"object", group + "/g_0/b_fire"}},
          {{"cmd", "down"}, {"object", group + "/g_1/b_up"}},
          {{"cmd", "frames"}, {"n", 450}},
          {{"cmd", "up"}, {"object", group + "/g_1/b_up"}},
          {{"cmd", "touch"}, {"id", 3}, {"phase", "began"}, {"x", 200}, {"y", 300}},
          {{"cmd", "frames"}, {"n", 70}},
          {{"cmd", "touch"}, {"id", 3}, {"phase", "ended"}, {"x", 210}, {"y", 320}},
          {{"cmd", "key"}, {"key", "a"}},
          {{"cmd", "frames"}, {"n", 3}}};
}

}  // namespace pv::test
