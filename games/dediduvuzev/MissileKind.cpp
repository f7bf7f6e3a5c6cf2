/*
 * Converts between missile kind numbers, object names and template paths, and holds the blast
 * table, where row k must describe kind k because of() indexes it by the number itself.
 */
#include "games/dediduvuzev/MissileKind.h"

#include <array>

namespace pv {

namespace {

const char* const kE2 = "particle/p_exp02";
const char* const kE3 = "particle/p_exp03";
const char* const kE4 = "particle/p_exp04";
const char* const kE5 = "particle/p_exp05";

const MissileKind kNormal{MissileKind::normal, 40, 120, {kE2}};
const std::array<MissileKind, 8> kSpecial = {{
    {0, 40, 200, {kE2}},
    {1, 40, 120, {kE2}},
    {2, 40, 120, {kE2}},
    {3, 50, 120, {kE2}},
    {4, 65, 120, {kE2, kE3}},
    {5, 80, 120, {kE2, kE3, kE4}},
    {6, 50, 120, {kE2}},
    {7, 100, 80, {kE2, kE3, kE4, kE5}},
}};

}  // namespace

const MissileKind& MissileKind::of(int inx) { return is_special(inx) ? kSpecial[inx] : kNormal; }

int MissileKind::from_name(const std::string& name) {
  // The letter test comes first, so "missile_r" never reaches the digit. For "missile3" the
  // character after the stem gives '3' - '0' = 3; a character outside 0 to 7 fails is_special and
  // yields normal.
  if (name.find('r') != std::string::npos) return normal;
  const std::string stem = "missile";
  size_t at = name.find(stem);
  if (at == std::string::npos || at + stem.size() >= name.size()) return normal;
  int digit = name[at + stem.size()] - '0';
  return is_special(digit) ? digit : normal;
}

int MissileKind::from_path(const std::string& path) {
  size_t slash = path.rfind('/');
  return from_name(slash == std::string::npos ? path : path.substr(slash + 1));
}

std::string MissileKind::template_of(int inx) {
  return is_special(inx) ? "prefab/dediduvuzev/missile" + std::to_string(inx) : normal_template;
}

}  // namespace pv
