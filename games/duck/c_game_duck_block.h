#pragma once
#include <string>

#include "platform/engine/Behaviour.h"

namespace pv {

class c_game_duck;

// A copy of "prefab/duck/block" in a player's scrolling world: a solid block of kind 1 to 9
// that bullets wear down and a duck crashes into, or a floating pickup (coins, items, heart
// letters, the magnet) that the duck's collector draws in and the duck collects. A block made
// from an "A" line grows into a column, one pair of plain blocks every 30 frames.
class c_game_duck_block : public Behaviour {
public:
  static constexpr char template_path[] = "prefab/duck/block";
  static constexpr int grow_frames = 30;
  static constexpr float row_height = 50;
  static constexpr float pickup_scale = 1.35f;  // of the 48-unit block
  static constexpr float suck_speed = 6;
  static constexpr int first_letter = 12;
  static constexpr int magnet = 17;

  c_game_duck_block();
  void update() override;
  void on_trigger(SceneObject& other) override;

  void f_set(int kind, int row, int player);
  void f_set_item(int player);
  // Grows into a column of 2 x (count - 1) + 1 blocks; a count of 1 or less stays single.
  void f_add(int count);
  // Flies to the target (the duck) from now on, out of the scrolling world.
  void f_suckstart(SceneObject* target);
  // Broken or collected: pays its controller once, then goes.
  void f_destroy();

  bool pickup() const { return in_type_item >= 0; }
  static std::string item_texture(int kind);
  static int item_score(int kind);
  // The draw of a pickup's kind; `draw(a, b)` gives a whole number from a to b.
  template <class Draw>
  static int draw_item(Draw&& draw) {
    int a = draw(0, 59);
    if (a == 1 || a == 2) {
      int k = draw(4, 11);
      return k == 5 ? 4 : k;
    }
    if (a == 0) return draw(12, 17);
    if (a >= 3 && a <= 9) return draw(2, 3);
    return draw(0, 1);
  }

  int in_type = -1;
  int in_type_item = -1;
  int in_idx = 0;
  float fl_energy = 1;
  int in_add_step = 1;
  int in_add_step_max = 0;
  int in_add_n = 0;
  SceneObject* g_t = nullptr;
  int p = 0;
  int in_score = 2;

private:
  void f_grow();
  void f_attract();
  void f_crash(SceneObject& duck);
  void f_texture(const std::string& texture);
  c_game_duck* owner() const;
  bool broken_ = false;
};

}  // namespace pv
