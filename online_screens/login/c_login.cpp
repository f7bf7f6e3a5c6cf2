/*
 * Connects the login screen's fields, keyboard and account controller. Ids live in the field
 * labels and are read back from there, while passwords live in this object's strings because their
 * fields show only asterisks. The keyboard edits whichever of the two it was opened on, and the
 * login and create actions check the result before passing it on.
 */
#include "online_screens/login/c_login.h"

#include "online_screens/account/AccountRules.h"
#include "online_screens/account/c_database_id.h"
#include "online_screens/keyboard/c_keyboard_con.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/online/Device.h"
#include "platform/store/PreferenceStore.h"
#include "kit/language/Label.h"
#include "kit/storage/PrefKeys.h"

namespace pv {

c_login::c_login() {
  field("c_baseid", c_baseid);
  field("c_key", c_key);
  handler("f_press_b_existid", [this] { type_into("b_existid"); });
  // The keyboard keeps this pointer and edits the string in place, so the string must outlive its
  // use there.
  handler("f_press_b_existpw", [this] { type_into("b_existpw", &existpw_); });
  handler("f_press_b_newid", [this] { type_into("b_newid"); });
  handler("f_press_b_newpw0", [this] { type_into("b_newpw0", &newpw0_); });
  handler("f_press_b_newpw1", [this] { type_into("b_newpw1", &newpw1_); });
  handler("f_press_login", [this] { f_press_login(); });
  handler("f_press_create", [this] { f_press_create(); });
  // Anything but a boolean true counts as off.
  handler_arg("f_press_to", [this](const nlohmann::json& on) { f_press_to(on.is_boolean() && on.get<bool>()); });
  handler("f_press_back", [this] { engine().open_screen_at_frame_end("main"); });
}

void c_login::start() {
  if (!accounts()) log_line("c_login: no c_database_id on c_baseid; logging in does nothing");
  if (!keyboard()) log_line("c_login: no keyboard on c_key; the fields cannot be typed into");
  // Only slot 0 is filled in from stored data; otherwise the fields stay as they are.
  if (!AccountRules::logged_in(prefs(), 0)) return;
  // Kept in full here because f_press_login sends this string, not the masked label. creds must be
  // set by this point.
  existpw_ = AccountRules::slot_password(*engine().services().creds, prefs(), 0);
  Label::set(find("b_existid"), prefs().get_text(keys::id(0)));
  Label::set(find("b_existpw"), masked(existpw_));
}

void c_login::update() {
  if (input().key_down("escape")) engine().open_screen_at_frame_end("main");
}

// A null secret makes the keyboard edit the field's own text. Without the field or the keyboard
// nothing opens.
void c_login::type_into(const char* field, std::string* secret) {
  SceneObject* target = find(field);
  if (c_keyboard_con* k = keyboard(); k && target) k->open(target, secret);
}

std::string c_login::text_of(const char* field) const {
  SceneObject* object = find(field);
  return object ? object->display_text() : std::string();
}

void c_login::f_press_login() {
  const std::string id = text_of("b_existid");
  if (c_database_id* a = accounts(); a && AccountRules::acceptable(id, existpw_)) a->f_login(id, existpw_);
}

void c_login::f_press_create() {
  const std::string id = text_of("b_newid");
  // Checking newpw0_ is enough, since newpw1_ has to equal it. A refusal changes nothing on
  // screen.
  if (!AccountRules::acceptable(id, newpw0_) || newpw0_ != newpw1_) return;
  c_database_id* a = accounts();
  Device* device = engine().services().device;
  if (!a) return;
  // Without a device the install id and the date go out as empty texts.
  a->f_write_new_ready(id, newpw0_, device ? device->install_id() : std::string(),
                       device ? device->datetime_text() : std::string(), "0", "0/0");
}

void c_login::f_press_to(bool on) { prefs().set_text(keys::auto0, on ? "1" : "0"); }

c_database_id* c_login::accounts() const { return c_baseid ? c_baseid->get<c_database_id>() : nullptr; }

c_keyboard_con* c_login::keyboard() const { return c_key ? c_key->get<c_keyboard_con>() : nullptr; }

}  // namespace pv
