/*
 * Checks that a SystemDevice keeps one install id per directory, cleans or refuses bad ids and
 * dates, and tells whether its host can be reached. The tests build devices over temporary
 * directories, and a second device over the same directory shows what was really saved, as it
 * shares nothing else with the first. Log lines are drained before and after each test, so a count
 * of lines covers just the calls made in that test.
 */
#include <gtest/gtest.h>

#include "OnlineTestSupport.h"
#include "platform/online/SystemDevice.h"
#include "platform/store/TextFile.h"

namespace pv {
namespace {

class SystemDeviceTest : public ::testing::Test {
protected:
  void SetUp() override { test::drain_log(); }
  void TearDown() override { test::drain_log(); }
  test::TempDir dir;
};

bool is_hex_id(const std::string& id) {
  // Capital hex digits fail too, so a made id has one spelling.
  return id.size() == 32 && id.find_first_not_of("0123456789abcdef") == std::string::npos;
}

TEST_F(SystemDeviceTest, InstallIdIsMadeOnceAndKept) {
  std::string first;
  {
    SystemDevice device(dir.path(), "embedded");
    first = device.install_id();
    EXPECT_TRUE(is_hex_id(first)) << first;
    EXPECT_EQ(device.install_id(), first);
  }
  // The first device is gone by now, so an equal id can have come only through the directory.
  SystemDevice again(dir.path(), "embedded");
  EXPECT_EQ(again.install_id(), first);

  test::TempDir other;
  EXPECT_NE(SystemDevice(other.path(), "embedded").install_id(), first);
}

TEST_F(SystemDeviceTest, UnusableIdFileIsReplaced) {
  // The second escape ends at the g, which is no hex digit, so the file holds two control bytes
  // and then the word.
  ASSERT_TRUE(TextFile::write_atomic(dir.file("device_id"), "\x01\x02garbage"));
  SystemDevice device(dir.path(), "embedded");
  std::string id = device.install_id();
  EXPECT_TRUE(is_hex_id(id)) << id;
  std::string saved;
  ASSERT_TRUE(TextFile::read(dir.file("device_id"), saved));
  EXPECT_EQ(saved, id + "\n");
}

TEST_F(SystemDeviceTest, SetInstallIdIsKeptAndBadOnesRefused) {
  {
    SystemDevice device(dir.path(), "embedded");
    device.set_install_id("driver-device-1");
    device.set_install_id("");
    device.set_install_id("two\nlines");
    EXPECT_EQ(device.install_id(), "driver-device-1");
  }
  EXPECT_EQ(SystemDevice(dir.path(), "embedded").install_id(), "driver-device-1");
  // One line each for the empty id and the one with a line break; neither displaced the good id.
  EXPECT_EQ(test::drain_log().size(), 2u);
}

TEST_F(SystemDeviceTest, AnIdentifierIsLettersDigitsDashAndUnderscoreOnly) {
  struct Case {
    const char* stored;
    const char* read;
  };
  // Replacement goes byte by byte: the two Hangul syllables take three UTF-8 bytes each, which
  // makes six underscores.
  const Case cases[] = {
      {"plain-id_9", "plain-id_9"},
      {"a;b;c", "a_b_c"},  // would shift a ranking entry's fields
      {"path/../x", "path____x"},
      {"sp ace\"q", "sp_ace_q"},
      {"기기", "______"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    ASSERT_TRUE(TextFile::write_atomic(dir.file("device_id"), std::string(c.stored) + "\n"));
    EXPECT_EQ(SystemDevice(dir.path(), "embedded").install_id(), c.read);
    // The same text must come out alike whether it was found in the file or handed to the setter.
    SystemDevice device(dir.path(), "embedded");
    device.set_install_id(c.stored);
    EXPECT_EQ(device.install_id(), c.read);
  }
}

TEST_F(SystemDeviceTest, FixedDateDrivesBothTexts) {
  SystemDevice device(dir.path(), "embedded");
  std::string real = device.date_text();
  EXPECT_EQ(real.size(), 8u);
  EXPECT_EQ(real.find_first_not_of("0123456789"), std::string::npos);
  EXPECT_EQ(device.datetime_text().size(), 19u);

  device.fix_date("20200305");
  EXPECT_EQ(device.date_text(), "20200305");
  EXPECT_EQ(device.datetime_text().substr(0, 11), "2020-03-05 ");
  // Seven digits, dashes, letters and nine digits: each is refused with one log line and leaves
  // the earlier fixed date in force.
  for (const char* bad : {"2020035", "2020-03-05", "abcdefgh", "202003051"}) device.fix_date(bad);
  EXPECT_EQ(device.date_text(), "20200305");
  EXPECT_EQ(test::drain_log().size(), 4u);
  device.fix_date("");
  EXPECT_EQ(device.date_text().size(), 8u);
}

TEST_F(SystemDeviceTest, EmbeddedIsReachableUnlessOffline) {
  SystemDevice device(dir.path(), "embedded");
  EXPECT_TRUE(device.reachable());
  device.set_offline(true);
  EXPECT_FALSE(device.reachable());
  device.set_offline(false);
  EXPECT_TRUE(device.reachable());
}

TEST_F(SystemDeviceTest, RestHostReachabilityFollowsTheHost) {
  test::ListeningSocket host;
  SystemDevice up(dir.path(), "http://127.0.0.1:" + std::to_string(host.port()));
  EXPECT_TRUE(up.refresh_reachability());
  EXPECT_TRUE(up.reachable());
  // The host still listens here, so the offline switch alone must turn the answer to false.
  up.set_offline(true);
  EXPECT_FALSE(up.reachable());

  SystemDevice down(dir.path(), "http://127.0.0.1:" + std::to_string(test::unused_port()));
  EXPECT_FALSE(down.refresh_reachability());
  EXPECT_FALSE(down.reachable());
}

}  // namespace
}  // namespace pv
