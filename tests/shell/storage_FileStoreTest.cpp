/*
 * Tests the comma-separated files of the data folder, from raw fields up to hearts and coins as
 * integers. c_file creates, reads and writes the fields, and GameData converts them and repairs
 * damaged records on top of it. The fixture runs a real c_file inside a headless app, so the tests
 * can compare the return value with the file on disk, the "playtime" preference and the log. The
 * conversion and addition rules are tested at the end without an app.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "common_ShellAssets.h"
#include "platform/store/PreferenceStore.h"
#include "platform/store/TextFile.h"
#include "kit/storage/GameData.h"
#include "kit/storage/c_file.h"

namespace pv::test {
namespace {

class FileStoreTest : public ::testing::Test {
protected:
  FileStoreTest() {
    assets.screen("files", {{{"name", "cfile"}, {"behaviours", {"c_file"}}}});
    app = std::make_unique<TestApp>(assets.path());
    app->engine().open_screen_now("files");
    store = app->find("cfile")->get<c_file>();
    // Called by hand so that the store is set up before a test uses it, without having to run a
    // frame.
    store->f_start();
  }
  std::string path(const std::string& name) { return app->data_dir() + "/" + name + ".qdx"; }
  std::string content(const std::string& name) {
    std::string out;
    // A file that cannot be read gives "<missing>", which keeps it apart from an empty file, whose
    // content is "".
    return TextFile::read(path(name), out) ? out : "<missing>";
  }
  PreferenceStore& prefs() { return *app->engine().services().prefs; }
  std::vector<std::string> copies(const std::string& prefix) {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(app->data_dir()))
      if (e.path().filename().string().rfind(prefix, 0) == 0) out.push_back(e.path().string());
    return out;
  }

  ShellAssets assets;
  // Declared after assets, so it is destroyed first and the asset folder outlives the app that was
  // opened on it.
  std::unique_ptr<TestApp> app;
  c_file* store = nullptr;
};

TEST_F(FileStoreTest, FolderIsTheDataFolderWithATrailingSlash) {
  EXPECT_EQ(store->fpath, app->engine().services().data_dir);
  ASSERT_FALSE(store->fpath.empty());
  EXPECT_EQ(store->fpath.back(), '/');
  EXPECT_EQ(store->st_filetype, ".qdx");
}

// A missing game data file counts as a fresh start: the default is written to disk as well as
// returned, and playtime goes back to 0.
TEST_F(FileStoreTest, MissingGameDataIsCreatedWithItsDefaultAndResetsPlaytime) {
  prefs().set_int("playtime", 6512);
  EXPECT_EQ(store->f_load("zk7_da", "3,0"), (std::vector<std::string>{"3", "0"}));
  EXPECT_EQ(content("zk7_da"), "3,0");
  EXPECT_EQ(prefs().get_int("playtime"), 0);

  // Once it exists the file is read, and playtime is left alone.
  prefs().set_int("playtime", 77);
  store->f_createfile("zk7_da", "9,40");
  EXPECT_EQ(store->f_load("zk7_da", "3,0"), (std::vector<std::string>{"9", "40"}));
  EXPECT_EQ(prefs().get_int("playtime"), 77);
}

TEST_F(FileStoreTest, MissingNoticeFileIsCreatedWithoutTouchingPlaytime) {
  prefs().set_int("playtime", 6512);
  EXPECT_EQ(store->f_load("zk7_no", "1"), (std::vector<std::string>{"1"}));
  EXPECT_EQ(content("zk7_no"), "1");
  EXPECT_EQ(prefs().get_int("playtime"), 6512);
}

// A comma at the end yields one more empty field, so three commas always mean four fields and
// positions do not shift.
TEST_F(FileStoreTest, FieldsSplitAtEveryCommaKeepingEmptyOnes) {
  store->f_createfile("zk7_no", "1,,20200305,");
  EXPECT_EQ(store->f_load("zk7_no", "1"), (std::vector<std::string>{"1", "", "20200305", ""}));
}

TEST_F(FileStoreTest, SavingJoinsWithOneCommaAndNoLineEnd) {
  store->f_savecinfo("zk7_no", {"1", "D1", "D2"});
  EXPECT_EQ(content("zk7_no"), "1,D1,D2");
  store->f_savecinfo("zk7_no", {});
  EXPECT_EQ(content("zk7_no"), "");
  GameData::save(*store, {2, 150});
  EXPECT_EQ(content("zk7_da"), "2,150");
}

TEST_F(FileStoreTest, NegativeHeartsRoundTrip) {
  GameData::save(*store, {-1, 0});
  EXPECT_EQ(content("zk7_da"), "-1,0");
  EXPECT_EQ(GameData::load(*store), (std::vector<int>{-1, 0}));
}

// Only the bad field is lost: "lots,40" becomes 0 and 40, and the repaired record replaces the
// file at once. The old text survives in a copy beside it.
TEST_F(FileStoreTest, AFieldThatIsNoNumberReadsZeroAndTheDamagedFileIsKeptAsAPrivateCopy) {
  store->f_createfile("zk7_da", "lots,40");
  logged(*app, "");
  EXPECT_EQ(GameData::load(*store), (std::vector<int>{0, 40}));
  EXPECT_TRUE(logged(*app, "field 0 is not a whole number"));
  EXPECT_EQ(content("zk7_da"), "0,40");
  std::vector<std::string> kept = copies("zk7_da.qdx.corrupt-");
  ASSERT_EQ(kept.size(), 1u);
  std::string old;
  ASSERT_TRUE(TextFile::read(kept[0], old));
  EXPECT_EQ(old, "lots,40");
  struct stat st {};
  ASSERT_EQ(::stat(kept[0].c_str(), &st), 0);
  // The mask keeps the permission bits; 0600 lets the owner alone read and write the copy.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(FileStoreTest, TheLogNeverQuotesADamagedFile) {
  store->f_createfile("zk7_da", "3,secret-token");
  logged(*app, "");
  GameData::load(*store);
  EXPECT_FALSE(logged(*app, "secret-token"));
}

// Loading gives the default 3 and 0 instead of the 9 behind the link. Saving must replace the link
// itself, so the target keeps its text while the game's own path now reads "4,1".
TEST_F(FileStoreTest, AGameDataFileThatIsALinkIsNeitherFollowedNorWrittenThrough) {
  std::string elsewhere = app->data_dir() + "/elsewhere.txt";
  ASSERT_TRUE(TextFile::write_atomic(elsewhere, "9,private words"));
  ASSERT_EQ(::symlink(elsewhere.c_str(), path("zk7_da").c_str()), 0);
  logged(*app, "");
  EXPECT_EQ(GameData::load(*store), (std::vector<int>{3, 0}));
  EXPECT_FALSE(logged(*app, "private words"));
  GameData::save(*store, {4, 1});
  std::string target;
  ASSERT_TRUE(TextFile::read(elsewhere, target));
  EXPECT_EQ(target, "9,private words");
  EXPECT_EQ(content("zk7_da"), "4,1");
}

TEST_F(FileStoreTest, AShortRecordGetsZeroCoinsAndIsKeptAsideLikeAnyDamage) {
  store->f_createfile("zk7_da", "5");
  logged(*app, "");
  EXPECT_EQ(GameData::load(*store), (std::vector<int>{5, 0}));
  EXPECT_TRUE(logged(*app, "1 field(s) instead of hearts and coins"));
  EXPECT_EQ(content("zk7_da"), "5,0");
  std::vector<std::string> kept = copies("zk7_da.qdx.corrupt-");
  ASSERT_EQ(kept.size(), 1u);
  std::string old;
  ASSERT_TRUE(TextFile::read(kept[0], old));
  EXPECT_EQ(old, "5");
}

// Unreadable is not the same as missing. The default is returned for this session, but nothing is
// written and playtime stays at 300, because the real record may still be there. A folder fails to
// read even for root, which file permissions would not ensure.
TEST_F(FileStoreTest, AnUnreadableFileIsNeitherReplacedNorTrusted) {
  // A folder where the file should be: it cannot be read as text.
  ASSERT_EQ(::mkdir(path("zk7_da").c_str(), 0755), 0);
  prefs().set_int("playtime", 300);
  EXPECT_EQ(store->f_load("zk7_da", "3,0"), (std::vector<std::string>{"3", "0"}));
  EXPECT_EQ(prefs().get_int("playtime"), 300);
  struct stat st {};
  ASSERT_EQ(::stat(path("zk7_da").c_str(), &st), 0);
  EXPECT_TRUE(S_ISDIR(st.st_mode));
}

// Surrounding white space, one sign and leading zeros are accepted. Anything else gives 0,
// including a partly numeric "3a" and 2147483648, which is one above the int maximum.
TEST(GameDataConvert, DecimalFields) {
  struct Case {
    std::string text;
    int value;
  };
  const Case cases[] = {
      {"7", 7},          {"-1", -1},    {"0", 0},    {" 12\n", 12}, {"+3", 3},  {"007", 7},
      {"", 0},           {"x", 0},      {"1.5", 0},  {"1 2", 0},    {"--1", 0}, {"+-1", 0},
      {"2147483647", 2147483647},      {"2147483648", 0},          {"-", 0},   {"3a", 0},
  };
  for (const auto& c : cases) {
    // The second field completes the record of hearts and coins; just the first is under test.
    EXPECT_EQ(GameData::f_gamedata_convert({c.text, "0"})[0], c.value) << "\"" << c.text << "\"";
  }
}

// The sum stops at the nearest int limit. 2147483000 + 7000 would be 2147490000, so the result is
// 2147483647. The delta is a long long and may itself lie outside the int range.
TEST(GameDataAdd, HoldsAtTheIntLimitsInsteadOfWrapping) {
  struct Case {
    int count;
    long long delta;
    int sum;
  };
  // The lowest int is written as -2147483647 - 1 because 2147483648 without its sign does not fit
  // an int.
  const Case cases[] = {
      {2147483000, 7000, 2147483647}, {2147483647, 1, 2147483647}, {-2147483000, -7000, -2147483647 - 1},
      {5, -1, 4},                     {0, 2147483648LL, 2147483647}, {-1, 1, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(GameData::add(c.count, c.delta), c.sum) << c.count << " + " << c.delta;
}

TEST(GameDataConvert, IntegersBackToPlainDecimal) {
  EXPECT_EQ(GameData::f_gamedata_convert2({-1, 0, 150, 2147483647}),
            (std::vector<std::string>{"-1", "0", "150", "2147483647"}));
}

}  // namespace
}  // namespace pv::test
