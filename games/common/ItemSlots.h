#pragma once
#include <string>
#include <vector>

namespace pv {

class SceneObject;

// The ten item slots of an action game under "g_buy": the pictures "i_buy_s/i_buy_s_"+k and
// their timer bars "i_buy_b/i_buy_b_"+k (shown by their x scale). A bought item fills a slot;
// pressing it empties the slot and fills its bar, which then runs down by 0.0035 a frame
// (286 frames).
class ItemSlots {
public:
  static constexpr int slots = 10;
  static constexpr float bar_speed = 0.0035f;
  static constexpr char empty_picture[] = "rect";

  // Finds the slots and bars under a controller and empties every bar.
  void find(SceneObject& controller);
  // Slot k shows the picture of the item numbered by the k-th character of `items`; slots
  // beyond the text, and characters that are not item numbers, stay as they are.
  void f_showitem(const std::string& items, const std::vector<std::string>& pictures);
  // Spends slot k: its bar fills, it shows `empty` (the picture of "i_rect"), and the picture
  // it showed is returned; empty when the slot is empty or missing.
  std::string take(int k, const std::string& empty);
  // One frame of every running bar; returns the slots whose bar ran out in this frame.
  std::vector<int> step();
  std::string picture(int k) const;
  float bar(int k) const;
  SceneObject* bar_object(int k) const { return k >= 0 && k < slots ? bars_[k] : nullptr; }
  std::vector<SceneObject*> pictures() const { return {pictures_, pictures_ + slots}; }
  std::vector<SceneObject*> bars() const { return {bars_, bars_ + slots}; }

private:
  SceneObject* pictures_[slots] = {};
  SceneObject* bars_[slots] = {};
};

}  // namespace pv
