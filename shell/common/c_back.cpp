#include "shell/common/c_back.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Registry.h"
#include "shell/common/Label.h"
#include "shell/common/Language.h"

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
  if (Language::korean(prefs())) {
    Label::set(g->find("t_back_title"), "메인메뉴로 돌아가기");
    Label::set(g->find("b_ok"), "확인");
    Label::set(g->find("b_cancel"), "취소");
  }
  g->set_active(false);
}

void c_back::update() {
  bool back = input().key_down("escape") || (!input().is_phone() && input().mouse_down(1));
  if (!back || !g) return;
  show(!b_active);
  engine().set_time_scale(b_active ? kPausedScale : 1);
}

void c_back::f_press_ok() {
  engine().set_time_scale(1);
  engine().open_screen_at_frame_end("main");
}

void c_back::f_press_cancel() {
  engine().set_time_scale(1);
  show(false);
}

void c_back::show(bool on) {
  if (g) g->set_active(on);
  b_active = on;
}

PV_REGISTER_BEHAVIOUR(c_back)

}  // namespace pv
