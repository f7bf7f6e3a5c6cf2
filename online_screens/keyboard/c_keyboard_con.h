#pragma once
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Vec3.h"

namespace pv {

class SceneObject;

// The on-screen keyboard panel ("key0"): opens and closes over five frames by its height,
// types into the field it was opened on, shows what it types in "t_preview", and switches
// its letters between cases and its top row between letters and digits. While it is open the
// real keyboard types into the field too (letters, digits, Backspace; Enter closes it), and the
// keys' focus waits.
//
// A password field is opened with its text held by the opener: the keyboard edits that text
// and the field and preview show one asterisk per character.
class c_keyboard_con : public Behaviour {
public:
  c_keyboard_con();
  void start() override;
  void update() override;

  // Types into `field` from now on (its own text), or into `secret` shown masked on `field`.
  void open(SceneObject* field, std::string* secret = nullptr);

  void f_show_key();
  void f_press_i_x();
  void f_filltext(const std::string& st);
  void f_deletetext();
  void f_shift();
  void f_123();
  static std::string f_123toqwe(int n, bool shift);

  SceneObject* t_input = nullptr;
  SceneObject* t_preview = nullptr;
  bool b_keyshow = false;
  bool b_shift = false;

private:
  void take_typing();
  std::string text() const;
  void set_text(const std::string& text);
  bool digits_shown();
  SceneObject* key(int i) const;
  void mark(bool on);

  static constexpr Color kMarked{1, 0.9f, 0.55f, 1};
  std::string* secret_ = nullptr;
  bool marked_ = false;
  bool took_typing_ = false;
  Color unmarked_{1, 1, 1, 1};
};

}  // namespace pv
