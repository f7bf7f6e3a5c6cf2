#include "games/board/BoardMessage.h"

#include <algorithm>

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"

namespace pv {

namespace {

constexpr Color kShadow{0, 0, 0, 1};
constexpr Color kHiddenText{0.6f, 0.8f, 1, 0};

void paint(SceneObject* o, const Color& c) {
  if (o && o->widget) o->widget->color = c;
}

void write(SceneObject* o, const std::string& text) {
  if (o && o->widget) o->widget->text = text;
}

}  // namespace

void BoardMessage::find(SceneObject& controller) {
  g_exp_ = controller.find("g_exp");
  t_exp_ = controller.find("t_exp");
  t_exp2_ = controller.find("t_exp2");
  if (!t_exp_ || !t_exp_->widget || !t_exp2_ || !t_exp2_->widget)
    log_line("\"" + controller.name + "\": message texts t_exp and t_exp2 are missing; messages stay unseen");
}

void BoardMessage::hide() {
  paint(t_exp_, {0, 0, 0, 0});
  paint(t_exp2_, kHiddenText);
}

void BoardMessage::show(const std::string& text, const Color& c) {
  write(t_exp_, text);
  write(t_exp2_, text);
  paint(t_exp2_, c);
  paint(t_exp_, kShadow);
}

void BoardMessage::fade(float speed) {
  float a = opacity();
  if (a <= 0) return;
  // Clamped at 0: "faded" means 0 or below, and a negative opacity would draw nothing anyway.
  float next = std::max(0.0f, a - speed);
  if (t_exp2_ && t_exp2_->widget) t_exp2_->widget->color.a = next;
  paint(t_exp_, {0, 0, 0, next});
}

float BoardMessage::opacity() const { return t_exp_ && t_exp_->widget ? t_exp_->widget->color.a : 0; }

std::string BoardMessage::text() const { return t_exp2_ && t_exp2_->widget ? t_exp2_->widget->text : ""; }

}  // namespace pv
