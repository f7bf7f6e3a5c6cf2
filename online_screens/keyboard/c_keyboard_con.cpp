#include "online_screens/keyboard/c_keyboard_con.h"

#include <cctype>

#include "online_screens/account/AccountRules.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "kit/language/Label.h"

namespace pv {

namespace {

constexpr float kStep = 0.2f;
constexpr int kLetterKeys = 26;
constexpr int kRowKeys = 10;
constexpr char kTopRow[] = "qwertyuiop";

std::string with_case(std::string text, bool upper) {
  for (char& c : text) c = static_cast<char>(upper ? std::toupper(static_cast<unsigned char>(c))
                                                   : std::tolower(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

c_keyboard_con::c_keyboard_con() {
  unscaled = true;
  field("t_input", t_input);
  field("t_preview", t_preview);
  field("b_keyshow", b_keyshow);
  field("b_shift", b_shift);
  handler("f_show_key", [this] { f_show_key(); });
  handler("f_press_i_x", [this] { f_press_i_x(); });
  handler("f_shift", [this] { f_shift(); });
  handler("f_123", [this] { f_123(); });
  handler("f_deletetext", [this] { f_deletetext(); });
}

void c_keyboard_con::start() {
  object().scale = {1, 0, 1};
  t_preview = object().find("t_preview");
  if (!t_preview) log_line("c_keyboard_con on \"" + object().name + "\": no \"t_preview\"");
}

void c_keyboard_con::update() {
  take_typing();
  float& height = object().scale.y;
  if (b_keyshow && height < 1) height += kStep;
  if (!b_keyshow && height > 0) height -= kStep;
  // Five steps of 0.2 end a hair off the ends in floats; they end at the ends.
  if (height > 1 - kStep / 2) height = 1;
  if (height < kStep / 2) height = 0;
}

// On a desktop the real keyboard types too, the letters and digits the keys on screen have.
void c_keyboard_con::take_typing() {
  bool typing = b_keyshow && t_input;
  // Another keyboard of the screen (the shop has one a player) may hold the typing.
  if (typing != took_typing_) engine().widgets().key_focus().set_typing(typing);
  took_typing_ = typing;
  if (!typing) return;
  std::string letters;
  for (char c : input().typed())
    if (std::isalnum(static_cast<unsigned char>(c))) letters += c;
  if (!letters.empty()) f_filltext(letters);
  if (input().key_down("backspace")) f_deletetext();
  if (input().key_down("return")) f_press_i_x();
}

void c_keyboard_con::open(SceneObject* field, std::string* secret) {
  mark(false);
  t_input = field;
  secret_ = secret;
  mark(true);
  f_show_key();
}

void c_keyboard_con::mark(bool on) {
  // Only the field being typed into stands out, so a player sees where the keys go.
  if (!t_input || !t_input->widget) return;
  Color& c = t_input->widget->color;
  if (on && !marked_) {
    unmarked_ = c;
    c = {kMarked.r, kMarked.g, kMarked.b, c.a};
  } else if (!on && marked_) {
    c = unmarked_;
  }
  marked_ = on;
}

void c_keyboard_con::f_show_key() {
  b_keyshow = true;
  set_text(text());
}

void c_keyboard_con::f_press_i_x() {
  b_keyshow = false;
  mark(false);
}

void c_keyboard_con::f_filltext(const std::string& st) { set_text(text() + st); }

void c_keyboard_con::f_deletetext() {
  std::string current = text();
  if (!current.empty()) set_text(without_last(current));
}

void c_keyboard_con::f_shift() {
  if (digits_shown()) return;
  for (int i = 0; i < kLetterKeys; ++i) {
    if (SceneObject* k = key(i)) Label::set(k, with_case(k->display_text(), !b_shift));
  }
  b_shift = !b_shift;
}

void c_keyboard_con::f_123() {
  const bool digits = digits_shown();
  for (int i = 0; i < kRowKeys; ++i) {
    if (SceneObject* k = key(i)) Label::set(k, digits ? f_123toqwe(i, b_shift) : std::to_string((i + 1) % 10));
  }
}

std::string c_keyboard_con::f_123toqwe(int n, bool shift) {
  if (n < 0 || n >= kRowKeys) return {};
  return with_case(std::string(1, kTopRow[n]), shift);
}

std::string c_keyboard_con::text() const {
  if (secret_) return *secret_;
  return t_input ? t_input->display_text() : std::string();
}

// The field shows the text, masked when it is a password; the preview repeats the field.
void c_keyboard_con::set_text(const std::string& text) {
  if (secret_) *secret_ = text;
  const std::string shown = secret_ ? masked(text) : text;
  Label::set(t_input, shown);
  Label::set(t_preview, shown);
}

bool c_keyboard_con::digits_shown() {
  SceneObject* first = key(0);
  return first && first->display_text() == "1";
}

SceneObject* c_keyboard_con::key(int i) const { return object().find("k_" + std::to_string(i)); }

}  // namespace pv
