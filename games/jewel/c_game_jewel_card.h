#pragma once
#include "games/jewel/JewelPiece.h"
#include "platform/engine/Behaviour.h"

namespace pv {

// The record on every jewel (and, with type -2, on every cell anchor): the jewel's scene
// object shows what the board does to it.
class c_game_jewel_card : public Behaviour, public JewelPiece {
public:
  static constexpr int heart_pictures = 86;  // "b_86" .. "b_90": heart letters 0 to 4
  static constexpr int back_first = 91, back_last = 93;

  c_game_jewel_card();
  void update() override;
  bool wants_frames() const override { return !still(); }

  Vec3 position() const override;
  void set_position(const Vec3& v) override;
  void set_name(const std::string& name) override;
  void f_texture() override;
  // A moving jewel glows, a refused one glows red on its way back and shakes once home, a
  // swap that stands pops.
  void f_show_swap(SwapLook look) override;

  // The picture for this record; `back` is the back picture drawn for a hidden jewel.
  std::string f_picture(int back) const;

private:
  void f_mirror();
  void f_glow(const Color* c);
  void f_play(const char* animation);

  // Object views of the record's links, for the driver.
  SceneObject* g_target_object = nullptr;
  SceneObject* g_targetdum_object = nullptr;
  SceneObject* cj_object = nullptr;
};

}  // namespace pv
