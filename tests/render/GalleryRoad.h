#pragma once
#include <functional>
#include <string>
#include <vector>

#include "support/TestApp.h"

namespace pv::test {

// The road scripts/gallery.py takes through the game, played in the test's own process, with
// the dialogs, adverts and keyboards it passes on the way: every screen of the shell, and each
// mode of a game from its ready screen through its stage grid, shop, a stretch of play and its
// result. Frames are not run here but handed to `frame`, so that whoever plays the road sees
// (and draws) each one; `where` tells which stretch of the road a frame belongs to.
class GalleryRoad {
public:
  using Frame = std::function<void(const std::string& where)>;
  // The games and the modes each offers, as the gallery lists them.
  struct Game {
    const char* name;
    std::vector<int> modes;
  };
  static const std::vector<Game>& games();
  // "Korean" or "eng", as the game reads its language.
  GalleryRoad(TestApp& app, std::string lang, Frame frame);

  void shell();
  void game(const Game& game);
  // The screen changes of a short tour (main menu, a ready screen, the stage grid and its
  // dialog, the shop and its items, a game, its result, the login screen and its keyboard),
  // each followed by `settle` frames and then a call of `stood`.
  void tour(const std::string& game, int settle, const Frame& stood);

private:
  void frames(int n);
  void run(const nlohmann::json& command);
  void press(const std::string& object, int settle);
  // Pressed only while it shows (a notice shown once a session).
  void press_if_shown(const std::string& object, int settle);
  void open(const std::string& screen, int settle);
  void tap(float x, float y, int finger);
  void ready_for(const std::string& game, int mode);
  void result_of(const std::string& game, int settle);

  TestApp& app_;
  std::string lang_;
  Frame frame_;
  std::string where_;
};

}  // namespace pv::test
