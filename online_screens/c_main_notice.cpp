/*
 * Walks the player through the reader's notices one press at a time. update polls until the menu
 * answers and the notices are read, then shows the first unconfirmed one; from there each press
 * confirms the current notice and picks the next. bo_notice stays true once a notice has been
 * shown, even after the last is hidden, so polling does not resume until start runs again.
 */
#include "online_screens/c_main_notice.h"

#include "online_screens/NoticeReward.h"
#include "online_screens/c_database.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/store/PreferenceStore.h"
#include "kit/language/Label.h"
#include "kit/language/Language.h"
#include "shell/menu/MenuNotices.h"

namespace pv {

c_main_notice::c_main_notice() {
  field("in_noticenum", in_noticenum);
  field("bo_notice", bo_notice);
  handler("f_press_notice", [this] { f_press_notice(); });
}

void c_main_notice::start() {
  menu_ = object().get<MenuNotices>();
  SceneObject* cdata = find("cdata");
  reader_ = cdata ? cdata->get<c_database>() : nullptr;
  if (!menu_ || !reader_) log_line("notices: no main menu or no notice reader on \"cdata\"; no notice is shown");
  bo_notice = false;
}

void c_main_notice::update() {
  // Until a language is chosen the menu answers nothing but the language panel.
  if (bo_notice || !menu_ || !reader_ || !menu_->answering() || !reader_->bo_read) return;
  for (int i = 0; i < reader_->in_datanum && !bo_notice; ++i) {
    // Set before f_notice so it names the notice on show when the loop stops. If none is shown it
    // ends on the last index, which is confirmed, so a press does nothing.
    in_noticenum = i;
    bo_notice = f_notice(i);
  }
}

// Repeats update's own conditions without showing anything; the two must stay in step, or update
// could miss the frame in which a notice falls due.
bool c_main_notice::wants_frames() const {
  if (bo_notice || !menu_ || !reader_ || !menu_->answering() || !reader_->bo_read) return false;
  for (int i = 0; i < reader_->in_datanum; ++i)
    if (!confirmed(i)) return true;
  return false;
}

// A notice is known by its date alone, so two notices with the same date are confirmed together.
// Callers check menu_ and reader_ first.
bool c_main_notice::confirmed(int i) const {
  return menu_->notice_confirmed(NoticeReward::file_date(reader_->st_date[i]));
}

bool c_main_notice::f_notice(int i) {
  if (confirmed(i)) return false;
  // A notice shown in frame 200 ignores presses in frame 200 and takes them from 201.
  shown_in_frame_ = engine().frame_count();
  bool kor = Language::korean(prefs());
  menu_->show_notice(NoticeReward::paragraphs(kor ? reader_->st_notice[i] : reader_->st_notice_eng[i]));
  return true;
}

void c_main_notice::f_press_notice() {
  // A notice is paid once: a second confirm of the same one (a double tap) does nothing.
  if (!menu_ || !reader_ || in_noticenum >= reader_->in_datanum || confirmed(in_noticenum)) return;
  // Not drawn yet: the player cannot have seen it.
  if (engine().frame_count() <= shown_in_frame_) return;
  NoticeReward reward = NoticeReward::of(reader_->st_process[in_noticenum]);
  // Recording the date comes before the search below, so a later notice with the same date is
  // skipped.
  menu_->confirm_notice(NoticeReward::file_date(reader_->st_date[in_noticenum]), reward.hearts, reward.coins);
  for (int i = in_noticenum + 1; i < reader_->in_datanum; ++i)
    if (f_notice(i)) {
      in_noticenum = i;
      return;
    }
  menu_->hide_notice();
}

}  // namespace pv
