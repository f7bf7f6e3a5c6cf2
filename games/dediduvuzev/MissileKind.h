#pragma once
#include <string>
#include <vector>

namespace pv {

// One kind of Dedi Duvuzev missile: its blast and its explosion effects. The kind number
// equals the item number of the shop; -1 is the normal missile.
struct MissileKind {
  int inx = -1;
  float power = 40;  // life points taken at the centre of the blast (100 = a full bar)
  float range = 120; // blast radius in world units
  std::vector<std::string> effects;  // "particle/..." effects created at the explosion

  static constexpr int normal = -1;
  static constexpr int big = 0, split3 = 1, split5 = 2, laser = 6, double_power = 7;
  static constexpr char normal_template[] = "prefab/dediduvuzev/missile_r";

  // The kind's row; kinds outside -1..7 read as the normal missile.
  static const MissileKind& of(int inx);
  static bool is_special(int inx) { return inx >= 0 && inx <= 7; }
  // The kind named by a missile object (its template's name): a name holding "r"
  // ("missile_r") is the normal missile, otherwise the digit after "missile"; a missing or
  // unknown digit (8, 9) reads as the normal missile.
  static int from_name(const std::string& name);
  // The kind of a template path: read from its own name, the last segment, never the folders
  // (every path holds the "r" of "prefab").
  static int from_path(const std::string& path);
  // "prefab/dediduvuzev/missile_r" for -1 and for unknown kinds, else ".../missile" + inx.
  static std::string template_of(int inx);
};

}  // namespace pv
