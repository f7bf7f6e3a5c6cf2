#pragma once
#include <string>

namespace pv {

// A game's title and explanation on the game-ready screen, in both languages. The
// explanations keep their line breaks.
struct GameIntro {
  const char* game;
  const char* eng_title;
  const char* eng_exp;
  const char* kor_title;
  const char* kor_exp;

  // Null for a name that is no game.
  static const GameIntro* of(const std::string& game);
};

}  // namespace pv
