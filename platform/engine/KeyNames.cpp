/*
 * Maps the many spellings of a key to one name, or to an empty string if none fits. canonical()
 * normalises case and underscores, swaps aliases, rewrites number pad prefixes, and last looks the
 * result up in the fixed set of names.
 */
#include "platform/engine/KeyNames.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

namespace pv {

namespace {

const std::set<std::string>& named_keys() {
  // Built once, on the first call, and shared from then on.
  static const std::set<std::string> keys = [] {
    std::set<std::string> k = {"space", "return", "escape", "backspace", "tab", "delete", "insert", "home", "end",
                               "pageup", "pagedown", "up", "down", "left", "right", "keypad enter", "keypad +",
                               "keypad -", "keypad *", "keypad /", "keypad .", "left shift", "right shift",
                               "left ctrl", "right ctrl", "left alt", "right alt", "capslock", ";", "'", ",", ".",
                               "/", "\\", "[", "]", "-", "=", "`"};
    for (char c = 'a'; c <= 'z'; ++c) k.insert(std::string(1, c));
    for (char c = '0'; c <= '9'; ++c) {
      k.insert(std::string(1, c));
      k.insert(std::string("keypad ") + c);
    }
    for (int f = 1; f <= 12; ++f) k.insert("f" + std::to_string(f));
    return k;
  }();
  return keys;
}

const std::map<std::string, std::string>& aliases() {
  static const std::map<std::string, std::string> a = {
      {"enter", "return"}, {"esc", "escape"},        {"back", "escape"},        {"lshift", "left shift"},
      {"rshift", "right shift"}, {"lctrl", "left ctrl"}, {"rctrl", "right ctrl"}, {"lalt", "left alt"},
      {"ralt", "right alt"}};
  return a;
}

}  // namespace

std::string KeyNames::canonical(const std::string& written) {
  std::string name = written;
  // The unsigned char parameter matters: tolower() is undefined for negative values, which a plain
  // char may hold.
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  std::replace(name.begin(), name.end(), '_', ' ');
  // Aliases match the whole name only, so "kp enter" passes through here unchanged.
  if (auto it = aliases().find(name); it != aliases().end()) name = it->second;
  // "kp 8", "kp8" and "numpad 8" are the number pad's 8.
  for (const char* pad : {"kp ", "kp", "numpad ", "numpad"}) {
    // The prefixes with a space are tried first; otherwise "kp 8" would become "keypad" with two
    // spaces and match nothing. "KP_8" goes to "kp 8", then "keypad 8".
    std::string p = pad;
    if (name.size() > p.size() && name.compare(0, p.size(), p) == 0 && name.find("keypad") != 0) {
      name = "keypad " + name.substr(p.size());
      break;
    }
  }
  if (name == "keypad return") name = "keypad enter";
  return named_keys().count(name) ? name : std::string();
}

}  // namespace pv
