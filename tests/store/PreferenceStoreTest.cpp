// Behaviour every preference store shares, run against each implementation.
#include <cmath>
#include <limits>
#include <memory>

#include <gtest/gtest.h>

#include "platform/store/MemoryPreferenceStore.h"
#include "platform/store/SqlitePreferenceStore.h"
#include "store/TempDir.h"

namespace pv {
namespace {

struct MemoryMaker {
  std::unique_ptr<PreferenceStore> make() { return std::make_unique<MemoryPreferenceStore>(); }
};

// The maker owns the folder, so the database has a place on disk for as long as the maker lives.
struct SqliteMaker {
  test::TempDir dir;
  std::unique_ptr<PreferenceStore> make() {
    return std::make_unique<SqlitePreferenceStore>(dir.path());
  }
};

// The base class depends on the template parameter, which is why the tests reach the store through
// this->store.
template <class Maker>
class PreferenceStoreContract : public testing::Test {
protected:
  // Must stay declared before store: members are built in order and destroyed in reverse, so
  // make() gets a finished maker and the SQLite store closes before its folder is removed.
  Maker maker;
  std::unique_ptr<PreferenceStore> store = maker.make();
};

using Makers = testing::Types<MemoryMaker, SqliteMaker>;
TYPED_TEST_SUITE(PreferenceStoreContract, Makers);

TYPED_TEST(PreferenceStoreContract, NeverWrittenKeysReadAsTheirKindsDefault) {
  auto& s = *this->store;
  EXPECT_EQ(s.kind("jewel_single_stage"), PrefKind::none);
  EXPECT_EQ(s.get_int("jewel_single_stage"), 0);
  EXPECT_EQ(s.get_float("jewel_single_reward_coin"), 0.0f);
  EXPECT_EQ(s.get_text("lang"), "");
}

TYPED_TEST(PreferenceStoreContract, EachKindKeepsItsValue) {
  auto& s = *this->store;
  const int ints[] = {0, -1, 150, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
  // Each turn overwrites the same key, so replacing a value is tested along with storing it.
  for (int v : ints) {
    s.set_int("winner", v);
    EXPECT_EQ(s.get_int("winner"), v);
  }
  // These include the largest finite and the smallest normal float, and the comparison is exact,
  // so a store that rounds would fail.
  const float floats[] = {1.0f, -0.0f, 0.1f, 3.4028235e38f, 1.17549435e-38f};
  for (float v : floats) {
    s.set_float("duck_single_reward_coin", v);
    EXPECT_EQ(s.get_float("duck_single_reward_coin"), v);
    // -0.0f compares equal to 0.0f, so a lost sign shows only here.
    EXPECT_EQ(std::signbit(s.get_float("duck_single_reward_coin")), std::signbit(v));
  }
  // The explicit length 3 keeps the zero byte and the "b" after it; the bare literal would end at
  // "a".
  const std::string texts[] = {"", "Korean", "한국어 미션", std::string("a\0b", 3), "it's \"quoted\""};
  for (const auto& v : texts) {
    s.set_text("lang", v);
    EXPECT_EQ(s.get_text("lang"), v);
  }
  EXPECT_EQ(s.kind("winner"), PrefKind::int_);
  EXPECT_EQ(s.kind("duck_single_reward_coin"), PrefKind::float_);
  EXPECT_EQ(s.kind("lang"), PrefKind::text);
}

TYPED_TEST(PreferenceStoreContract, ReadingAnotherKindGivesThatKindsDefault) {
  auto& s = *this->store;
  s.set_int("coin0", 120);
  // The number 120 is not converted to "120" or 120.0f; a kind mismatch reads like a key that was
  // never written.
  EXPECT_EQ(s.get_text("coin0"), "");
  EXPECT_EQ(s.get_float("coin0"), 0.0f);
  EXPECT_EQ(s.get_int("coin0"), 120);

  // A write of another kind replaces the key, value and kind together.
  s.set_text("coin0", "300");
  EXPECT_EQ(s.kind("coin0"), PrefKind::text);
  EXPECT_EQ(s.get_int("coin0"), 0);
  EXPECT_EQ(s.get_text("coin0"), "300");
}

TYPED_TEST(PreferenceStoreContract, KeysAreOpaqueTexts) {
  auto& s = *this->store;
  // Pasted into an SQL statement, this key would close the string and drop the table. The write to
  // id0 afterwards shows that the store still works.
  const std::string hostile = "x'); DROP TABLE prefs; --";
  s.set_text(hostile, "v");
  s.set_int("id0", 1);
  EXPECT_EQ(s.get_text(hostile), "v");
  EXPECT_EQ(s.get_int("id0"), 1);
  // Similar keys stay apart.
  s.set_int("jewel_heart_0", 1);
  EXPECT_EQ(s.get_int("jewel_heart_1"), 0);
  // A prefix of the stored key jewel_heart_0 must not match it.
  EXPECT_EQ(s.kind("jewel_heart_"), PrefKind::none);
}

}  // namespace
}  // namespace pv
