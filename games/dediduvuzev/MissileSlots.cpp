/*
 * Keeps the item slots and the loaded missile as picture names and moves items between them. fill
 * sets the starting state, press loads from a slot, unload puts a special missile back, and
 * kind_of turns a picture into its kind number.
 */
#include "games/dediduvuzev/MissileSlots.h"

#include "games/dediduvuzev/MissileKind.h"

namespace pv {

void MissileSlots::fill(const std::string& items, const std::array<std::string, 8>& pictures) {
  slots.fill(empty_picture);
  for (size_t k = 0; k < items.size() && k < slots.size(); ++k) {
    int digit = items[k] - '0';
    if (MissileKind::is_special(digit)) slots[k] = pictures[digit];
  }
  loaded = normal_picture;
}

MissileSlots::Press MissileSlots::press(int k) {
  Press out;
  if (k == 0 || k == 9) cheatcode += static_cast<char>('0' + k);
  else cheatcode.clear();
  // The whole buffer must equal the code, so an extra 0 or 9 spoils it until a press on another
  // slot clears it.
  if (cheatcode == damage_code) {
    out.code_entered = true;
    cheatcode.clear();
  }
  if (empty(k)) return out;
  out.loaded = true;
  if (loaded != normal_picture) std::swap(slots[k], loaded);
  else {
    loaded = slots[k];
    slots[k] = empty_picture;
  }
  return out;
}

bool MissileSlots::unload() {
  if (loaded == normal_picture) return false;
  for (std::string& s : slots)
    if (s == empty_picture) {
      s = loaded;
      loaded = normal_picture;
      return true;
    }
  return false;
}

int MissileSlots::kind_of(const std::string& picture) {
  if (picture.empty() || picture == normal_picture) return MissileKind::normal;
  int digit = picture.back() - '0';
  return MissileKind::is_special(digit) ? digit : MissileKind::normal;
}

}  // namespace pv
