#pragma once
#include <string>

namespace pv {

// What the main menu lends the notice steps that stand beside it on its object (the online
// screens' c_main_notice): whether it answers yet, its notice panel, and the record of the
// notices confirmed with the reward each pays.
class MenuNotices {
public:
  virtual ~MenuNotices() = default;
  // A language is chosen: until then the menu answers nothing but the language panel.
  virtual bool answering() const = 0;
  // The notice of this file date was confirmed before (it is in the notice file).
  virtual bool notice_confirmed(const std::string& date) const = 0;
  virtual void show_notice(const std::string& text) = 0;
  virtual void hide_notice() = 0;
  // Records the notice of `date` in the notice file and pays its hearts and coins.
  virtual void confirm_notice(const std::string& date, int hearts, int coins) = 0;
};

}  // namespace pv
