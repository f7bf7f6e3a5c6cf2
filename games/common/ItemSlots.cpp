/*
 * Shows a player's items as slot pictures and runs a bar for each slot that has been used.
 * f_showitem fills the pictures, take empties a slot and starts its bar, and step drains the bars
 * and returns the slots that have just run out. The picture on the widget is the only record of
 * what a slot holds.
 */
#include "games/common/ItemSlots.h"

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"

namespace pv {

void ItemSlots::find(SceneObject& controller) {
  SceneObject* buy = controller.find("g_buy");
  SceneObject* pictures = buy ? buy->find("i_buy_s") : nullptr;
  SceneObject* bars = buy ? buy->find("i_buy_b") : nullptr;
  for (int k = 0; k < slots; ++k) {
    std::string n = std::to_string(k);
    pictures_[k] = pictures ? pictures->find("i_buy_s_" + n) : nullptr;
    bars_[k] = bars ? bars->find("i_buy_b_" + n) : nullptr;
    if (bars_[k]) bars_[k]->scale = {0, 1, 1};
  }
  if (!pictures || !bars) log_line("\"" + controller.name + "\": the item slots under g_buy are missing");
}

void ItemSlots::f_showitem(const std::string& items, const std::vector<std::string>& pictures) {
  for (int k = 0; k < slots && k < static_cast<int>(items.size()); ++k) {
    // One character stands for one slot: "305" puts pictures 3, 0 and 5 into slots 0, 1 and 2. A
    // character without a picture leaves its slot unchanged.
    int item = items[k] - '0';
    if (item < 0 || item >= static_cast<int>(pictures.size())) continue;
    if (pictures_[k] && pictures_[k]->widget) pictures_[k]->widget->picture = pictures[item];
  }
}

std::string ItemSlots::take(int k, const std::string& empty) {
  std::string pic = picture(k);
  // A picture that is not empty proves that k is in range and the widget exists, which the lines
  // below rely on.
  if (pic.empty() || pic == empty_picture) return "";
  if (bars_[k]) bars_[k]->scale = {1, 1, 1};
  pictures_[k]->widget->picture = empty;
  return pic;
}

std::vector<int> ItemSlots::step() {
  std::vector<int> ran_out;
  for (int k = 0; k < slots; ++k) {
    if (!bars_[k] || bars_[k]->scale.x <= 0) continue;
    bars_[k]->scale.x -= bar_speed;
    if (bars_[k]->scale.x <= 0) {
      // Set to exactly 0 so the bar is not drawn mirrored; the next call skips it, so each run is
      // reported once.
      bars_[k]->scale.x = 0;
      ran_out.push_back(k);
    }
  }
  return ran_out;
}

std::string ItemSlots::picture(int k) const {
  if (k < 0 || k >= slots || !pictures_[k] || !pictures_[k]->widget) return "";
  return pictures_[k]->widget->picture;
}

float ItemSlots::bar(int k) const { return k >= 0 && k < slots && bars_[k] ? bars_[k]->scale.x : 0; }

}  // namespace pv
