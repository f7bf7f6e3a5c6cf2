/*
 * Shows the items a player carries on a board, folds their panel into a button and back, and
 * spends an item when its slot is used. find() comes first, since the other methods work on the
 * objects it fetches and skip those that are null. A slot's picture name is the only record of
 * what it holds: f_showitem() writes it, take() reads the item number from it and puts the empty
 * picture there, and the badge count is worked out from it. The countdown and the phase belong to
 * the caller, which hands them to step().
 */
#include "games/board/ItemPanel.h"

#include <algorithm>

#include "platform/engine/Log.h"
#include "platform/engine/Players.h"
#include "platform/engine/SceneObject.h"

namespace pv {

namespace {

// Slot 0 may also go by the bare stem, so "i_buy_s" serves when there is no "i_buy_s_0"; a higher
// slot without its number gives null.
SceneObject* slot_object(SceneObject* panel, const std::string& stem, int k) {
  if (!panel) return nullptr;
  SceneObject* o = panel->find(stem + "_" + std::to_string(k));
  return o || k != 0 ? o : panel->find(stem);
}

}  // namespace

void ItemPanel::find(SceneObject& controller, SceneObject* empty) {
  g_buy_ = controller.find("g_buy");
  i_items_ = controller.find("i_items");
  empty_ = empty;
  badge_ = i_items_ ? i_items_->find("i_items_badge") : nullptr;
  count_ = i_items_ ? i_items_->find("t_items_count") : nullptr;
  for (int k = 0; k < slots; ++k) {
    pictures_[k] = slot_object(g_buy_, "i_buy_s", k);
    markers_[k] = slot_object(g_buy_, "i_buy_b", k);
  }
  if (!g_buy_ || !i_items_) log_line("\"" + controller.name + "\": the item panel g_buy or its button i_items is missing");
}

void ItemPanel::close_markers() {
  for (SceneObject* m : markers_)
    if (m) m->scale = {0, 1, 1};
  if (i_items_) i_items_->scale = {1, 0, 1};
}

void ItemPanel::f_showitem(const std::string& items, const std::vector<std::string>& pictures) {
  int n = std::min<int>(slots, static_cast<int>(items.size()));
  for (int k = 0; k < n; ++k) {
    char c = items[k];
    int item = c - '0';
    // A character that is no digit, or a digit past the game's pictures, leaves the slot's picture
    // as it was and the loop goes on with the next slot.
    if (c < '0' || c > '9' || item >= static_cast<int>(pictures.size())) {
      log_line("item slot " + std::to_string(k) + ": \"" + std::string(1, c) + "\" is not an item of this game");
      continue;
    }
    if (pictures_[k] && pictures_[k]->widget) pictures_[k]->widget->picture = pictures[item];
  }
  if (static_cast<int>(items.size()) > slots) log_line("items \"" + items + "\": only the first six fit the slots");
  show_count();
}

void ItemPanel::step(int& in_items_show, std::string& phase_items) {
  if (!g_buy_ || !i_items_) return;
  // Scales are kept within 0 and 1: the thresholds below are the same and nothing is drawn
  // mirrored.
  if (g_buy_->scale.y > 0 && phase_items == "show") {
    // The countdown runs only while the panel is open. At 0 the panel shrinks and the button grows
    // by 0.06 a frame, so a full fold takes 17 frames (16 reach 0.96), and the phase turns once
    // the button is full size.
    if (in_items_show < 1) {
      g_buy_->scale.y = std::max(0.0f, g_buy_->scale.y - fold_speed);
      i_items_->scale.y = std::min(1.0f, i_items_->scale.y + fold_speed);
      if (i_items_->scale.y >= 1) phase_items = "hide";
    } else {
      --in_items_show;
    }
  }
  if (in_items_show > 0 && phase_items == "hide") {
    g_buy_->scale.y = std::min(1.0f, g_buy_->scale.y + fold_speed);
    i_items_->scale.y = std::max(0.0f, i_items_->scale.y - fold_speed);
    if (i_items_->scale.y <= 0) phase_items = "show";
  }
}

bool ItemPanel::settled(int in_items_show, const std::string& phase_items) const {
  if (!g_buy_ || !i_items_) return true;
  bool folding = g_buy_->scale.y > 0 && phase_items == "show";
  bool opening = in_items_show > 0 && phase_items == "hide";
  return !folding && !opening;
}

int ItemPanel::take(int slot, bool shown_only) {
  if (slot < 0 || slot >= slots || !pictures_[slot] || !pictures_[slot]->widget) return -1;
  // Copied by value, because the slot's picture is overwritten below before the item number is
  // read from the name.
  std::string name = pictures_[slot]->widget->picture;
  if (name == empty_picture || (shown_only && folded())) return -1;
  if (markers_[slot]) markers_[slot]->scale = {1, 1, 1};
  pictures_[slot]->widget->picture = empty_ && empty_->widget ? empty_->widget->picture : empty_picture;
  show_count();
  return item_number(name);
}

std::string ItemPanel::picture(int slot) const {
  if (slot < 0 || slot >= slots || !pictures_[slot] || !pictures_[slot]->widget) return "";
  return pictures_[slot]->widget->picture;
}

bool ItemPanel::holds(int slot) const {
  // Both the scene's empty picture and the built-in name count as empty, since take() may have
  // written either one.
  std::string empty = empty_ && empty_->widget ? empty_->widget->picture : empty_picture;
  std::string shown = picture(slot);
  return !shown.empty() && shown != empty && shown != empty_picture;
}

int ItemPanel::items_left() const {
  int n = 0;
  for (int k = 0; k < slots; ++k) n += holds(k);
  return n;
}

void ItemPanel::show_count() const {
  int n = items_left();
  if (count_ && count_->widget) count_->widget->text = std::to_string(n);
  if (badge_) badge_->set_active(n > 0);
}

bool ItemPanel::folded() const { return g_buy_ && g_buy_->scale.y <= 0; }

int ItemPanel::item_number(const std::string& picture) { return Players::first_of(picture, 0, 19, 0); }

}  // namespace pv
