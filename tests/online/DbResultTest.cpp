/*
 * These tests fix the text form of a database answer: strings come without quotes, whole numbers
 * without a fraction even when stored as 5.0, and objects as compact JSON with sorted keys.
 */
#include <gtest/gtest.h>

#include "platform/online/Database.h"

namespace pv {
namespace {

using nlohmann::json;

TEST(DbResult, TextFormOfEachKindOfValue) {
  struct Case {
    json value;
    const char* text;
  };
  const Case cases[] = {
      {"heart+3", "heart+3"},
      {"한국어", "한국어"},
      {5, "5"},
      {-234, "-234"},
      {json::parse("5.0"), "5"},
      {json::parse("-12.0"), "-12"},
      {2.5, "2.5"},
      {true, "true"},
      {false, "false"},
      {json::parse(R"({"pw":"x","coin":"0"})"), R"({"coin":"0","pw":"x"})"},
      {json::parse(R"(["a",1])"), R"(["a",1])"},
  };
  for (const auto& c : cases) {
    DbResult r;
    r.ok = true;
    r.exists = true;
    r.value = c.value;
    EXPECT_EQ(r.text(), c.text) << c.value.dump();
  }
}

// The request succeeded but found nothing, which must read as empty text and not as "null".
TEST(DbResult, AbsentValueHasNoText) {
  DbResult r;
  r.ok = true;
  EXPECT_EQ(r.text(), "");
}

}  // namespace
}  // namespace pv
