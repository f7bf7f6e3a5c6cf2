/*
 * Checks the table that games register into: rows stay in the order they were added, lookups point
 * into the table, and a second row with a known name takes over the first one's place.
 */
#include <gtest/gtest.h>

#include "kit/profile/GameTable.h"

namespace pv::test {
namespace {

GameProfile row(const char* name, const char* eng) {
  return {.name = name, .menu_label = {eng, eng}, .picture = "s_x", .title = {eng, eng}, .intro = {eng, eng}};
}

TEST(GameRegistration, RowsKeepTheOrderTheirModulesRegisteredThemIn) {
  GameTable table;
  table.add(row("b", "B"));
  table.add(row("a", "A"));
  ASSERT_EQ(table.all().size(), 2u);
  EXPECT_STREQ(table.all()[0].name, "b");
  EXPECT_STREQ(table.all()[1].name, "a");
  EXPECT_EQ(table.of_screen("a_game"), &table.all()[1]);
  EXPECT_EQ(table.of("c"), nullptr);
}

TEST(GameRegistration, RegisteringAGameAgainReplacesItsRowInPlace) {
  GameTable table;
  table.add(row("b", "B"));
  table.add(row("a", "A"));
  // Same name, new label: the size stays 2 and "B2" appears at index 0, not at the end.
  table.add(row("b", "B2"));
  ASSERT_EQ(table.all().size(), 2u);
  EXPECT_STREQ(table.all()[0].menu_label.eng, "B2");
}

}  // namespace
}  // namespace pv::test
