#pragma once
#include <string>

#include "platform/engine/Behaviour.h"

namespace pv {

class SceneObject;
class c_database_id;
class c_keyboard_con;

// The login screen's buttons: each field's button points the keyboard at it, the two actions
// hand the typed texts to the account controller on `c_baseid`. Passwords are kept here and
// shown masked. The back key returns to the main menu.
class c_login : public Behaviour {
public:
  c_login();
  void start() override;
  void update() override;

  void f_press_login();
  void f_press_create();
  void f_press_to(bool on);

  SceneObject* c_baseid = nullptr;  // "ctext", with its c_database_id
  SceneObject* c_key = nullptr;     // the keyboard "key0"

private:
  void type_into(const char* field, std::string* secret = nullptr);
  std::string text_of(const char* field) const;
  c_database_id* accounts() const;
  c_keyboard_con* keyboard() const;

  std::string existpw_, newpw0_, newpw1_;
};

}  // namespace pv
