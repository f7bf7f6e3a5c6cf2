#include "platform/render/LookRules.h"

#include <climits>

namespace pv {

const LookRules& LookRules::standard() {
  static const LookRules rules = [] {
    LookRules r;
    // Specific families first: a card must not fall to a generic digit rule.
    add_effect_looks(r);
    add_card_looks(r);
    add_block_looks(r);
    add_hud_looks(r);
    add_item_looks(r);
    add_face_looks(r);
    add_icon_looks(r);
    add_frame_looks(r);
    return r;
  }();
  return rules;
}

LookRules& LookRules::games() {
  static LookRules rules;
  return rules;
}

const LookRules::Rule* LookRules::find(const std::string& name, std::vector<int>& numbers) {
  // A game's own pictures come before the shared digit rules ("item/GAME/item3" before "item3").
  if (const Rule* rule = games().match(name, numbers)) return rule;
  return standard().match(name, numbers);
}

// The pattern ignores case and is compiled here; a malformed one throws std::regex_error.
void LookRules::add(std::string family, const std::string& pattern, int width, int height, Paint paint) {
  rules_.push_back({std::move(family), std::regex(pattern, std::regex::icase), width, height, std::move(paint)});
}

// A pattern may match anywhere in the name unless it is anchored. The pointer refers into
// `rules_`, so a later add() can invalidate it.
const LookRules::Rule* LookRules::match(const std::string& name, std::vector<int>& numbers) const {
  for (const auto& rule : rules_) {
    std::smatch m;
    if (!std::regex_search(name, m, rule.pattern)) continue;
    numbers.clear();
    for (size_t i = 1; i < m.size(); ++i) {
      if (!m[i].matched || m[i].length() == 0) {
        // A group that captured nothing still takes its place as 0, so later numbers keep their
        // index.
        numbers.push_back(0);
        continue;
      }
      // Captures are digit runs; very long ones are clamped rather than overflowing.
      long long v = 0;
      for (char c : m[i].str())
        if (c >= '0' && c <= '9') v = std::min<long long>(v * 10 + (c - '0'), INT_MAX);
      numbers.push_back(static_cast<int>(v));
    }
    return &rule;
  }
  return nullptr;
}

}  // namespace pv
