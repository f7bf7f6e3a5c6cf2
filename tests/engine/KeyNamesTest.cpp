/*
 * Checks that key names written in different ways come out as the one name the window reports, and
 * that names of no key give an empty string.
 */
#include <gtest/gtest.h>

#include "platform/engine/KeyNames.h"

using namespace pv;

TEST(KeyNamesTest, WrittenNamesReadAsTheKeysTheWindowReports) {
  const std::pair<const char*, const char*> cases[] = {
      {"W", "w"},           {"Up", "up"},                 {"Enter", "return"},        {"return", "return"},
      {"esc", "escape"},    {"Escape", "escape"},         {"kp_8", "keypad 8"},       {"KP8", "keypad 8"},
      {"keypad 0", "keypad 0"}, {"numpad 5", "keypad 5"}, {"kp_enter", "keypad enter"}, {"Left Shift", "left shift"},
      {"rshift", "right shift"}, {"right_ctrl", "right ctrl"}, {"space", "space"},  {"7", "7"},
      {";", ";"}};
  for (const auto& [written, name] : cases) EXPECT_EQ(KeyNames::canonical(written), name) << written;
}

TEST(KeyNamesTest, NamesOfNoKeyAreRefused) {
  // "kp" lacks its key, "keypad 11" is no single key, and "shift" does not say left or right.
  for (const char* written : {"", "ww", "keypad 11", "kp", "upp", "f13", "shift"}) EXPECT_EQ(KeyNames::canonical(written), "") << written;
}
