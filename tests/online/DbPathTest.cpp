/*
 * These tests fix the rules for database paths: which keys are accepted, how a path is encoded for
 * a URL, and how slash-separated text is split into keys.
 */
#include <gtest/gtest.h>

#include "platform/online/DbPath.h"

namespace pv {
namespace {

TEST(DbPath, RefusesSegmentsThatCouldAddressAnotherNode) {
  const char* refused[] = {"", ".", "a.b", "$key", "a#b", "[", "a]", "a/b", "..",
                           "tab\there", "new\nline", "\x01", "del\x7f"};
  for (const char* s : refused) EXPECT_FALSE(DbPath::valid_segment(s)) << '"' << s << '"';
  // Spaces, percent signs, question marks and ampersands are fine in a key because encode escapes
  // them.
  const char* accepted[] = {"quorvel", "notice1", "ztest0", "한글아이디", "a b", "100%",
                            "a?b", "x&auth=y", "-_~", "0"};
  for (const char* s : accepted) EXPECT_TRUE(DbPath::valid_segment(s)) << '"' << s << '"';
}

// 768 is the last length accepted, and one key over it makes the whole path invalid.
TEST(DbPath, RefusesKeysLongerThanTheDatabaseAllows) {
  EXPECT_TRUE(DbPath::valid_segment(std::string(768, 'k')));
  EXPECT_FALSE(DbPath::valid_segment(std::string(769, 'k')));
  EXPECT_FALSE(DbPath::valid({"quorvel_user", std::string(5000, 'k')}));
}

// Escaping works on UTF-8 bytes, so one Korean letter becomes three escapes. The slashes in the
// result are just the separators between keys.
TEST(DbPath, EncodesEverythingButUnreservedCharacters) {
  EXPECT_EQ(DbPath::encode({"quorvel_user", "a b", "한", "x?y&z=1", "%", "A-z_0~"}),
            "quorvel_user/a%20b/%ED%95%9C/x%3Fy%26z%3D1/%25/A-z_0~");
  EXPECT_EQ(DbPath::encode({}), "");
}

TEST(DbPath, SplitsSlashPaths) {
  struct Case {
    const char* text;
    bool ok;
    std::vector<std::string> path;
  };
  const Case cases[] = {
      {"quorvel/num", true, {"quorvel", "num"}},
      {"/quorvel/notice1/", true, {"quorvel", "notice1"}},
      {"", true, {}},
      {"/", true, {}},
      {"a//b", false, {}},
      {"a/b.c", false, {}},
      {"a/$b", false, {}},
  };
  for (const auto& c : cases) {
    // Filled beforehand to show that a failed split leaves the output alone and a good one
    // replaces it instead of appending.
    std::vector<std::string> out{"unchanged"};
    EXPECT_EQ(DbPath::split(c.text, out), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(out, c.path) << c.text;
    } else {
      EXPECT_EQ(out, std::vector<std::string>{"unchanged"}) << c.text;
    }
  }
}

}  // namespace
}  // namespace pv
