/*
 * Sends the same key press to a behaviour before and after the dev_keys command, and counts how
 * often dev_key() reports it.
 */
#include <gtest/gtest.h>

#include "support/TestApp.h"

namespace pv::test {
namespace {

class t_cheat : public Behaviour {
public:
  // Adds 1 for a frame in which the key is reported, so a key seen on both frames would give 2.
  void update() override { hits += dev_key("k"); }
  int hits = 0;
};

TEST(DevKeys, AShortcutKeyDoesNothingUntilTheSettingIsOn) {
  TestApp t;
  auto* cheat = static_cast<t_cheat*>(t.engine().create("g_0")->add_behaviour(std::make_unique<t_cheat>()));
  EXPECT_FALSE(cheat->dev_keys()) << "off by default";
  t.cmd({{"cmd", "key"}, {"key", "k"}});
  t.frames(2);
  EXPECT_EQ(cheat->hits, 0);

  EXPECT_TRUE(t.cmd({{"cmd", "dev_keys"}, {"value", true}})["ok"]);
  t.cmd({{"cmd", "key"}, {"key", "k"}});
  t.frames(2);
  EXPECT_EQ(cheat->hits, 1) << "seen on the one frame the key went down";
}

}  // namespace
}  // namespace pv::test
