#pragma once
#include <array>
#include <string>

namespace pv {

// The ten item slots of a player and the loaded-missile image, by the pictures they show: a
// special missile's picture ends in its kind digit, the normal missile is "missile_r" and an
// empty slot "rect". Loading moves a missile from its slot into the image (swapping with a
// special missile already loaded), unloading puts it back, so no item is lost or doubled.
// The slots also collect the hidden damage code pressed on slots 0 and 9.
class MissileSlots {
public:
  static constexpr int count = 10;
  static constexpr char normal_picture[] = "missile_r";
  static constexpr char empty_picture[] = "rect";
  static constexpr char damage_code[] = "90999099";

  std::array<std::string, count> slots;
  std::string loaded = normal_picture;
  std::string cheatcode;

  // pictures[k] shows kind k. Slot k takes the picture of the k-th digit of `items`; digits
  // outside 0..7, other characters and characters beyond the tenth leave the slot empty.
  void fill(const std::string& items, const std::array<std::string, 8>& pictures);

  struct Press {
    bool code_entered = false;  // the press completed the damage code (now cleared)
    bool loaded = false;        // the slot held a missile, which is now loaded
  };
  Press press(int k);
  // Puts a loaded special missile back into the first empty slot; false when the normal
  // missile is loaded (or, never with the shop's items, no slot is free).
  bool unload();

  // The kind shown by a picture: the digit it ends in, -1 for the normal missile and anything
  // that names no kind.
  static int kind_of(const std::string& picture);
  int loaded_kind() const { return kind_of(loaded); }
  bool empty(int k) const { return k < 0 || k >= count || slots[k] == empty_picture; }
};

}  // namespace pv
