#include <sys/stat.h>

#include <gtest/gtest.h>

#include "common_ShellAssets.h"
#include "platform/store/PreferenceStore.h"
#include "platform/store/TextFile.h"
#include "shell/storage/GameData.h"
#include "shell/storage/c_file.h"

namespace pv::test {
namespace {

class FileStoreTest : public ::testing::Test {
protected:
  FileStoreTest() {
    assets.screen("files", {{{"name", "cfile"}, {"behaviours", {"c_file"}}}});
    app = std::make_unique<TestApp>(assets.path());
    app->engine().open_screen("files");
    store = app->find("cfile")->get<c_file>();
    store->f_start();
  }
  std::string path(const std::string& name) { return app->data_dir() + "/" + name + ".qdx"; }
  std::string content(const std::string& name) {
    std::string out;
    return TextFile::read(path(name), out) ? out : "<missing>";
  }
  PreferenceStore& prefs() { return *app->engine().services().prefs; }

  ShellAssets assets;
  std::unique_ptr<TestApp> app;
  c_file* store = nullptr;
};

TEST_F(FileStoreTest, FolderIsTheDataFolderWithATrailingSlash) {
  EXPECT_EQ(store->fpath, app->engine().services().data_dir);
  ASSERT_FALSE(store->fpath.empty());
  EXPECT_EQ(store->fpath.back(), '/');
  EXPECT_EQ(store->st_filetype, ".qdx");
}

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

TEST_F(FileStoreTest, AFieldThatIsNoNumberReadsZeroAndTheFileStaysUntilTheNextSave) {
  store->f_createfile("zk7_da", "lots,40");
  logged(*app, "");
  EXPECT_EQ(GameData::load(*store), (std::vector<int>{0, 40}));
  EXPECT_TRUE(logged(*app, "\"lots\" is not a whole number"));
  EXPECT_EQ(content("zk7_da"), "lots,40");
}

TEST_F(FileStoreTest, AShortRecordGetsZeroCoins) {
  store->f_createfile("zk7_da", "5");
  EXPECT_EQ(GameData::load(*store), (std::vector<int>{5, 0}));
  EXPECT_EQ(content("zk7_da"), "5");
}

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
    EXPECT_EQ(GameData::f_gamedata_convert({c.text, "0"})[0], c.value) << "\"" << c.text << "\"";
  }
}

TEST(GameDataConvert, IntegersBackToPlainDecimal) {
  EXPECT_EQ(GameData::f_gamedata_convert2({-1, 0, 150, 2147483647}),
            (std::vector<std::string>{"-1", "0", "150", "2147483647"}));
}

}  // namespace
}  // namespace pv::test
