#pragma once
#include <string>
#include <vector>

namespace pv {

class SceneObject;

// A board's item slots: the panel "g_buy" with the slot pictures "i_buy_s_"+k and the used
// markers "i_buy_b_"+k, and the button "i_items" that the panel folds into. The panel stays
// open for a while after the screen starts, folds away, and a tap on the button opens it again.
// The button's badge "i_items_badge" counts, in its text "t_items_count", the items left.
class ItemPanel {
public:
  static constexpr int slots = 6;
  static constexpr float fold_speed = 0.06f;
  static constexpr int open_frames = 100;

  // Finds the panel under a board controller's object; `empty` is the scene object "i_rect"
  // that shows the empty-slot picture.
  void find(SceneObject& controller, SceneObject* empty);
  // Every marker hidden and the button closed, as at screen start.
  void close_markers();
  // Slot k shows the picture of the item numbered by the k-th digit of `items`; slots beyond
  // the text keep their picture.
  void f_showitem(const std::string& items, const std::vector<std::string>& pictures);
  // One frame of folding or unfolding.
  void step(int& in_items_show, std::string& phase_items);
  // Whether step() would change nothing: the panel stands open or folded, with no count left.
  bool settled(int in_items_show, const std::string& phase_items) const;
  // Spends the item in a slot: its marker shows, its picture becomes the empty one, and its
  // item number is returned; -1 when the slot is empty, missing or (for a tap, `shown_only`)
  // folded away.
  int take(int slot, bool shown_only = true);
  std::string picture(int slot) const;
  bool folded() const;
  // Whether a slot still holds an item, and how many do.
  bool holds(int slot) const;
  int items_left() const;

  // The smallest whole number from 0 to 19 whose decimal text occurs in a picture's name,
  // or 0 when none does.
  static int item_number(const std::string& picture);
  static constexpr char empty_picture[] = "rect";

private:
  void show_count() const;

  SceneObject* g_buy_ = nullptr;
  SceneObject* badge_ = nullptr;
  SceneObject* count_ = nullptr;
  SceneObject* i_items_ = nullptr;
  SceneObject* empty_ = nullptr;
  SceneObject* pictures_[slots] = {};
  SceneObject* markers_[slots] = {};
};

}  // namespace pv
