#pragma once
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "platform/render/LookPainter.h"

namespace pv {

// Drawing rules for looks that are not shipped as image files, matched against the full name
// ("texture/GAME/card/b_3", "s_item5"). The first rule whose pattern is found wins; the
// numbers it captured reach the painter. The platform draws the shared families (cards,
// blocks, the head-up display, items, faces, icons, frames, effects); each game adds its own
// pictures from its registration function to games(), which is read first.
class LookRules {
public:
  using Paint = std::function<void(LookPainter& p, const std::vector<int>& numbers)>;
  struct Rule {
    std::string family;
    std::regex pattern;
    int width, height;
    Paint paint;
  };

  // The platform's shared families.
  static const LookRules& standard();
  // The games' families, filled by the game modules before the first picture is drawn.
  static LookRules& games();
  // The games' rule for the name, else the platform's; null when none draws it.
  static const Rule* find(const std::string& name, std::vector<int>& numbers);

  void add(std::string family, const std::string& pattern, int width, int height, Paint paint);
  // Null when no rule draws the name.
  const Rule* match(const std::string& name, std::vector<int>& numbers) const;

private:
  std::vector<Rule> rules_;
};

// The shared look families, one file each under looks/.
void add_card_looks(LookRules& rules);
void add_block_looks(LookRules& rules);
void add_icon_looks(LookRules& rules);
void add_item_looks(LookRules& rules);
void add_face_looks(LookRules& rules);
void add_frame_looks(LookRules& rules);
void add_hud_looks(LookRules& rules);
void add_effect_looks(LookRules& rules);

}  // namespace pv
