#pragma once
#include <array>

#include "games/common/HeartLetters.h"
#include "platform/engine/Behaviour.h"

namespace pv {

class SceneObject;

// Heart letters as tokens: under "g_hearttext" every letter "t_h"+k stands on a round token
// "i_htoken_"+k with a halo "i_hglow_"+k. The logic only colours the letters (black until
// collected); this lights the token of a collected letter in its colour and, when a letter is
// collected during play, pops the token and flares its halo for `in_pop_frames` frames. A
// token at rest changes nothing.
class c_hud_tokens : public Behaviour {
public:
  c_hud_tokens();
  void update() override;
  // Only while a pop plays or a letter's colour changed since the last update.
  bool wants_frames() const override;

  int in_pop_frames = 24;

  static constexpr Color unlit{0.36f, 0.38f, 0.44f, 1};
  // A letter shows collected when its colour is not black.
  static bool lit(const Color& letter);
  // The token's scale `left` frames before the end of a pop of `frames` frames.
  static float pop_scale(int left, int frames);

private:
  struct Token {
    SceneObject* letter = nullptr;
    SceneObject* disc = nullptr;
    SceneObject* glow = nullptr;
    bool lit = false;
    int pop = 0;  // frames of the pop left
  };
  void show(Token& t) const;

  std::array<Token, HeartLetters::count> tokens_;
  bool found_ = false;
};

}  // namespace pv
