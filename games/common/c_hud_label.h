#pragma once
#include <string>

#include "platform/engine/Behaviour.h"

namespace pv {

// A head-up display label in the player's language: when its screen starts, the text on its
// object becomes `st_korean` when "lang" is "Korean" and `st_english` otherwise.
class c_hud_label : public Behaviour {
public:
  c_hud_label();
  void start() override;

  std::string st_english;
  std::string st_korean;
};

}  // namespace pv
