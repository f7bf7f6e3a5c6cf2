/*
 * Checks what the SQLite store does beyond the shared contract: keeping values on disk, file
 * permissions, and recovery from damage or failed writes. Each test opens stores on the fixture's
 * folder, often closing one in an inner scope so that the next has to read the file. A corrupt
 * database is moved aside and replaced, after which the store is still persistent. When the file
 * cannot be used or written at all, the store carries on in memory and persistent() turns false.
 */
#include "platform/store/SqlitePreferenceStore.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "platform/store/TextFile.h"
#include "store/FileSizeLimit.h"
#include "store/LogCapture.h"
#include "store/TempDir.h"

namespace pv {
namespace {

class SqlitePrefs : public testing::Test {
protected:
  test::TempDir dir;
  std::string db_path() const { return dir.file(SqlitePreferenceStore::file_name); }

  // Returns the full path of the first entry whose name starts with the database name plus
  // ".corrupt-", or an empty string if there is none. Calling rfind with position 0 tests only the
  // start of the name.
  std::string moved_aside() const {
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
      std::string name = e.path().filename().string();
      if (name.rfind(std::string(SqlitePreferenceStore::file_name) + ".corrupt-", 0) == 0) {
        return e.path().string();
      }
    }
    return {};
  }
};

TEST_F(SqlitePrefs, ValuesSurviveReopening) {
  {
    SqlitePreferenceStore s(dir.path());
    // A store that had fallen back to memory would make the checks after reopening meaningless.
    ASSERT_TRUE(s.persistent());
    s.set_int("gametype", 3);
    s.set_float("jewel_single_reward_coin", 1.5f);
    s.set_text("nametogo", "jewel");
  }
  SqlitePreferenceStore s(dir.path());
  EXPECT_EQ(s.get_int("gametype"), 3);
  EXPECT_EQ(s.get_float("jewel_single_reward_coin"), 1.5f);
  EXPECT_EQ(s.get_text("nametogo"), "jewel");
  EXPECT_EQ(s.kind("nametogo"), PrefKind::text);
}

TEST_F(SqlitePrefs, TheDatabaseIsPrivateAndALinkInItsPlaceIsNotFollowed) {
  { SqlitePreferenceStore s(dir.path()); }
  struct stat st {};
  ASSERT_EQ(::stat(db_path().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);

  std::filesystem::remove(db_path());
  std::ofstream(dir.file("elsewhere")) << "not a database";
  // The link sits exactly where the database belongs. Following it would let the store treat
  // another file as its own, so it must fall back to memory and leave the target unchanged.
  ASSERT_EQ(::symlink(dir.file("elsewhere").c_str(), db_path().c_str()), 0);
  test::LogCapture log;
  SqlitePreferenceStore s(dir.path());
  EXPECT_FALSE(s.persistent());
  std::string target;
  ASSERT_TRUE(TextFile::read(dir.file("elsewhere"), target));
  EXPECT_EQ(target, "not a database");
}

TEST_F(SqlitePrefs, CorruptDatabaseIsMovedAsideAndReplacedByAFreshOne) {
  // 8192 bytes of 'Z' lack the header that a non-empty SQLite file starts with.
  const std::string garbage(8192, '\x5a');
  std::ofstream(db_path(), std::ios::binary) << garbage;
  test::LogCapture log;
  {
    SqlitePreferenceStore s(dir.path());
    EXPECT_TRUE(s.persistent());
    EXPECT_EQ(s.get_int("gametype"), 0);
    EXPECT_EQ(s.kind("gametype"), PrefKind::none);
    s.set_int("gametype", 2);
  }
  std::string moved = moved_aside();
  ASSERT_FALSE(moved.empty()) << dir.listing();
  std::string kept;
  ASSERT_TRUE(TextFile::read(moved, kept));
  // The damaged file is kept byte for byte, not repaired or cut short.
  EXPECT_EQ(kept, garbage);
  EXPECT_TRUE(log.contains("is corrupt"));
  EXPECT_TRUE(log.contains(moved));

  // Reading 2 through a second store shows that the replacement is a real file and not just
  // memory.
  SqlitePreferenceStore reopened(dir.path());
  EXPECT_EQ(reopened.get_int("gametype"), 2);
}

TEST_F(SqlitePrefs, DatabaseWithADamagedPageIsMovedAside) {
  {
    SqlitePreferenceStore s(dir.path());
    // 200 values of 100 bytes are about 20,000 bytes, so the table spreads over several pages.
    for (int i = 0; i < 200; ++i) s.set_text("key" + std::to_string(i), std::string(100, 'v'));
  }
  {
    // Keep the valid header, scribble over a page of the table.
    std::fstream f(db_path(), std::ios::in | std::ios::out | std::ios::binary);
    // With SQLite's default page size of 4096, offset 4112 lies 16 bytes into the second page, and
    // 2000 bytes end at 6112, still inside it. The header on the first page stays valid, so
    // checking that alone would not notice the damage.
    f.seekp(4096 + 16);
    f << std::string(2000, '\xff');
  }
  test::LogCapture log;
  SqlitePreferenceStore s(dir.path());
  EXPECT_TRUE(s.persistent());
  EXPECT_FALSE(moved_aside().empty()) << dir.listing();
  EXPECT_EQ(s.get_text("key5"), "");
  EXPECT_TRUE(log.contains("is corrupt"));
}

TEST_F(SqlitePrefs, UnusableFolderFallsBackToMemory) {
  // A regular file stands where the folder should be, so no database can be made below it, even by
  // root.
  std::ofstream(dir.file("blocker")) << "x";
  test::LogCapture log;
  SqlitePreferenceStore s(dir.file("blocker"));
  EXPECT_FALSE(s.persistent());
  EXPECT_TRUE(log.contains("kept in memory"));
  s.set_int("winner", 1);
  s.set_text("lang", "eng");
  EXPECT_EQ(s.get_int("winner"), 1);
  EXPECT_EQ(s.get_text("lang"), "eng");
  EXPECT_EQ(s.kind("lang"), PrefKind::text);
}

TEST_F(SqlitePrefs, FailedWriteFallsBackToMemoryKeepingEveryValue) {
  SqlitePreferenceStore s(dir.path());
  s.set_int("gametype", 4);
  s.set_text("lang", "Korean");
  test::LogCapture log;
  // 1,048,576 bytes against a limit of 65,536, so the write must fail part way.
  const std::string big(1 << 20, 'm');
  {
    test::FileSizeLimit limit(64 * 1024);
    s.set_text("zezaduduvo_single_mission", big);
  }
  // The limit has ended with its scope, yet the store stays in memory. It must hold the value that
  // failed to save as well as the two saved before it, with their kinds.
  EXPECT_FALSE(s.persistent());
  EXPECT_TRUE(log.contains("cannot save key 'zezaduduvo_single_mission'"));
  EXPECT_EQ(s.get_text("zezaduduvo_single_mission"), big);
  EXPECT_EQ(s.get_int("gametype"), 4);
  EXPECT_EQ(s.get_text("lang"), "Korean");
  EXPECT_EQ(s.kind("gametype"), PrefKind::int_);
}

}  // namespace
}  // namespace pv
