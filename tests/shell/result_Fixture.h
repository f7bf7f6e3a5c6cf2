#pragma once
#include <string>
#include <vector>

#include "shop_Fixture.h"

namespace pv::test {

// The result screen as a game leaves it: the mode, the winner and the stage's keys.
class ResultFixture : public ShopFixture {
public:
  ResultFixture();
  // The stage the mission screen wrote; a turn limit below -1 leaves the key unwritten.
  void stage(const std::string& game, float coin, int heart, int turn, int stage_index = 0);
  // Opens "result" over the game data `data`.
  bool open(const std::string& game, int mode, int winner, int measure, const std::string& lang = "eng",
            const std::string& data = "3,100");
  std::string title(int panel);
  std::string gain(int panel, const std::string& what);  // "t_coin" or "t_heart"
  std::vector<std::string> sounds();
};

}  // namespace pv::test
