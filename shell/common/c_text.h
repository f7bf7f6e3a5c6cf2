#pragma once
#include <string>

#include "platform/engine/Behaviour.h"

namespace pv {

struct GameProfile;

// The labeller (on "ctext"): puts the current language's texts on the labels of its screen.
class c_text : public Behaviour {
public:
  c_text();
  void start() override;
  // Applies the labels again; the main menu calls it after a language choice.
  void f_start();

  std::string st_scene;

private:
  void label(SceneObject& scope, const std::string& object, const std::string& text) const;
  // A game's player labels (its row) under "g_0" and, when there, "g_1".
  void label_players(const GameProfile& game, bool korean);
};

}  // namespace pv
