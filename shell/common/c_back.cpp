#include "shell/common/c_back.h"

#include "platform/engine/Canvas.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/store/PreferenceStore.h"
#include "kit/language/Label.h"
#include "kit/language/Language.h"
#include "kit/handoff/PlayMode.h"
#include "kit/profile/GameProfile.h"
#include "kit/storage/PrefKeys.h"

namespace pv {

namespace {

constexpr float kPausedScale = 0.01f;
constexpr Color kBackdrop{0, 0, 0, 0.88f};

}  // namespace

c_back::c_back() {
  unscaled = true;
  field("g", g);
  field("b_active", b_active);
  handler("f_press_ok", [this] { f_press_ok(); });
  handler("f_press_cancel", [this] { f_press_cancel(); });
}

void c_back::start() {
  if (!g) {
    log_line("c_back on \"" + object().name + "\": no dialog object; the back key does nothing");
    return;
  }
  if (SceneObject* black = g->find("i_back_black"); black && black->widget) black->widget->color = kBackdrop;
  SceneObject* lower = g->find("g_back_side0");
  SceneObject* upper = g->find("g_back_side1");
  // Either player may have pressed back, and either may answer: on a screen split between two
  // players the dialog faces both halves; otherwise one copy stands in the middle.
  bool split = both_halves();
  if (lower && !split) lower->position = Vec3{Canvas::kWidth / 2, Canvas::kHeight / 2, 0};
  if (upper) upper->set_active(split);
  // On the main menu the way back leads out of the app: a desktop asks first.
  quits_ = engine().screen().name() == "main";
  bool korean = Language::korean(prefs());
  for (SceneObject* side : {lower ? lower : g, upper}) {
    if (!side) continue;
    if (quits_) Label::set(side->find("t_back_title"), korean ? "Parvello를 종료할까요?" : "Quit Parvello?");
    else if (korean) Label::set(side->find("t_back_title"), "메인메뉴로 돌아가기");
    if (!korean) continue;
    Label::set(side->find("b_ok"), "확인");
    Label::set(side->find("b_cancel"), "취소");
  }
  g->set_active(false);
}

bool c_back::both_halves() {
  const std::string& screen = engine().screen().name();
  // Only the shop and screens with a game profile can be split, and a single-player mission has
  // nobody on the other half.
  bool halves = screen == "shop" || GameProfile::of_screen(screen) != nullptr;
  return halves && prefs().get_int(keys::gametype) != modes::single_mission;
}

void c_back::update() {
  bool back = input().key_down("escape") || (!input().is_phone() && input().mouse_down(1));
  // The phone's back key quits the menu at once (c_main); only a desktop asks.
  if (!back || !g || (quits_ && input().is_phone())) return;
  if (!b_active) scale_before_ = engine().time_scale();
  show(!b_active);
  engine().set_time_scale(b_active ? kPausedScale : scale_before_);
}

void c_back::f_press_ok() {
  engine().set_time_scale(1);
  if (quits_) engine().quit();
  else engine().open_screen_at_frame_end("main");
}

void c_back::f_press_cancel() {
  engine().set_time_scale(scale_before_);
  show(false);
}

void c_back::show(bool on) {
  if (g) g->set_active(on);
  b_active = on;
}

}  // namespace pv
