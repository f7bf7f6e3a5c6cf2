/*
 * Drives the app from a test as a player would, through taps on its widgets, and reads back the
 * text on screen. type spells a string by pressing one key after another, so the keyboard's own
 * code runs in the test too. Database records are seeded and read with the app's own commands. The
 * engine's services point to the fixture's hasher, so the screens and verifies work with the same
 * object.
 */
#include "AccountFixture.h"

#include <cctype>

#include "platform/engine/SceneObject.h"
#include "platform/store/CredentialStore.h"
#include "platform/store/PreferenceStore.h"

namespace pv::test {

namespace {

constexpr char kLetters[] = "qwertyuiopasdfghjklzxcvbnm";

}  // namespace

AccountFixture::AccountFixture(bool memory_stores) : t(PARVELLO_ASSETS_DIR, memory_stores) {
  t.engine().services().passwords = &hasher;
}

void AccountFixture::open(const std::string& screen) {
  ASSERT_TRUE(t.cmd({{"cmd", "open"}, {"screen", screen}})["ok"].get<bool>()) << screen;
  frames(2);
}

// A failed assertion here ends this helper, not the test that called it.
void AccountFixture::press(const std::string& path) {
  SceneObject* o = t.find(path);
  ASSERT_NE(o, nullptr) << path;
  ASSERT_TRUE(t.engine().widgets().press(*o)) << path;
}

void AccountFixture::type(const std::string& field, const std::string& text, const std::string& pad) {
  press(field);
  // The keyboard takes five frames to open fully.
  frames(5);
  // Assumes the keyboard starts in lower case; the last line of the function restores that for the
  // next call.
  bool upper = false;
  for (char c : text) {
    if (std::isdigit(static_cast<unsigned char>(c))) {
      press(pad + "/k_123");
      // The digit row runs from 1 to 9 and then 0: '7' is k_6 and '0' is k_9. The "123" key before
      // and after brings the letters back for the next character.
      press(pad + "/k_" + std::to_string(c == '0' ? 9 : c - '1'));
      press(pad + "/k_123");
      continue;
    }
    bool want_upper = std::isupper(static_cast<unsigned char>(c)) != 0;
    if (want_upper != upper) {
      press(pad + "/k_shift");
      upper = want_upper;
    }
    // The length 26 leaves out the closing zero byte. Anything but a letter or digit is not found
    // and stops the typing.
    const char* at = std::char_traits<char>::find(kLetters, 26, static_cast<char>(std::tolower(c)));
    ASSERT_NE(at, nullptr) << c;
    press(pad + "/k_" + std::to_string(at - kLetters));
  }
  if (upper) press(pad + "/k_shift");
}

std::string AccountFixture::text(const std::string& path) {
  SceneObject* o = t.find(path);
  // The marker puts the missing path into the failed comparison's output.
  return o ? o->display_text() : "(missing " + path + ")";
}

bool AccountFixture::shown(const std::string& path) {
  SceneObject* o = t.find(path);
  return o && o->active_in_hierarchy();
}

nlohmann::json AccountFixture::db(const std::string& path) {
  return t.cmd({{"cmd", "db_get"}, {"path", path}})["value"];
}

void AccountFixture::db_put(const std::string& path, const nlohmann::json& value) {
  ASSERT_TRUE(t.cmd({{"cmd", "db_put"}, {"path", path}, {"value", value}})["ok"].get<bool>());
}

void AccountFixture::put_account(const std::string& id, const std::string& pw, const std::string& coin,
                                 const std::string& win) {
  // The date is fixed, so a test can tell whether the app has rewritten it.
  db_put("quorvel_user/" + id, {{"pw", pw}, {"pid", "other-phone"}, {"date", "2026-12-01 10:00:00"},
                                {"coin", coin}, {"win", win}});
}

bool AccountFixture::verifies(const std::string& stored, const std::string& password) {
  auto task = hasher.verify(stored, password);
  return task.ready() && task.value();
}

}  // namespace pv::test
