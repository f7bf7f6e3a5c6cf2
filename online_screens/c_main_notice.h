#pragma once
#include <string>

#include "platform/engine/Behaviour.h"

namespace pv {

class c_database;
class MenuNotices;

// The main menu's notice steps, beside the main menu (MenuNotices) on its object: once the notice reader on
// "cdata" has read everything, the first notice not yet confirmed is shown; confirming pays
// its reward, records its date in the notice file and shows the next unconfirmed one. A tap
// confirms only a notice that has been drawn: two taps in one frame confirm the one shown.
class c_main_notice : public Behaviour {
public:
  c_main_notice();
  void start() override;
  void update() override;
  // Only while a notice is read and not confirmed yet is there one to show.
  bool wants_frames() const override;

  bool f_notice(int i);
  void f_press_notice();

  int in_noticenum = 0;
  bool bo_notice = false;

private:
  bool confirmed(int i) const;

  long shown_in_frame_ = -1;  // the frame whose end first draws the notice shown
  MenuNotices* menu_ = nullptr;
  c_database* reader_ = nullptr;
};

}  // namespace pv
