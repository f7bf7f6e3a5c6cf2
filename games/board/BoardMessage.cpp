/*
 * Shows a fading text by writing it to two widgets, a shadow and a coloured copy. find has to run
 * first, since it looks up the widgets and records the font sizes that show scales from. The
 * shadow's alpha stands for the state of the whole message: opacity reads it, and fade stops once
 * it reaches 0.
 */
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
  if (!t_exp_ || !t_exp_->widget || !t_exp2_ || !t_exp2_->widget) {
    log_line("\"" + controller.name + "\": message texts t_exp and t_exp2 are missing; messages stay unseen");
    return;
  }
  shadow_size_ = t_exp_->widget->font_size;
  size_ = t_exp2_->widget->font_size;
}

// Sixteen Latin letters give 12 / 16 = 0.75; thirty would give 0.4, which is raised to 0.5.
float BoardMessage::size_share(const std::string& text) {
  float units = 0, pending_spaces = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    auto c = static_cast<unsigned char>(text[i]);
    if ((c & 0xC0) == 0x80) continue;  // inside a character
    if (c == ' ') {
      // Spaces wait here until a visible character follows, so trailing ones add no width.
      ++pending_spaces;
      continue;
    }
    units += pending_spaces + (c < 0x80 ? 1 : 2);
    pending_spaces = 0;
  }
  return units <= short_width ? 1.0f : std::max(least_share, short_width / units);
}

void BoardMessage::hide() {
  paint(t_exp_, {0, 0, 0, 0});
  paint(t_exp2_, kHiddenText);
}

void BoardMessage::show(const std::string& text, const Color& c) {
  write(t_exp_, text);
  write(t_exp2_, text);
  // size_ stays 0 when find missed a text, and the unchecked widget accesses below rely on that.
  if (size_ > 0) {
    float share = size_share(text);
    t_exp_->widget->font_size = shadow_size_ * share;
    t_exp2_->widget->font_size = size_ * share;
  }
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
