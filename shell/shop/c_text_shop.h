#pragma once
#include <string>

#include "platform/engine/Behaviour.h"

namespace pv {

// The shop's item descriptions in the chosen language (on the shop's "c_file" object).
class c_text_shop : public Behaviour {
public:
  // Item n of the game, in Korean when "lang" is "Korean"; the game name when unknown.
  std::string f_item_info(const std::string& nametogo, int n);
};

}  // namespace pv
