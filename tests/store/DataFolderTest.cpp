/*
 * Checks how the data folder is chosen, joined to file names, created and cleared of unfinished
 * saves. The choice runs as a table of command line value, environment map and expected path. The
 * other disk tests each work inside a fresh TempDir and judge the outcome by stat, a directory
 * listing or the captured log.
 */
#include "platform/store/DataFolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "store/LogCapture.h"
#include "store/TempDir.h"

namespace pv {
namespace {

struct ResolveCase {
  const char* name;
  std::string cli;
  std::map<std::string, std::string> env;
  std::string expected;
};

class DataFolderResolve : public testing::TestWithParam<ResolveCase> {};

TEST_P(DataFolderResolve, PicksTheFirstUsableSource) {
  const auto& c = GetParam();
  EXPECT_EQ(DataFolder::resolve(c.cli, c.env), c.expected);
}

// A command line value is used as it stands, while the variables get a suffix: XDG_DATA_HOME=/x
// gives /x/parvello. An empty or relative XDG_DATA_HOME counts as unset, so "rel" with HOME=/h
// falls through to /h/.local/share/parvello.
INSTANTIATE_TEST_SUITE_P(
    Sources, DataFolderResolve,
    testing::Values(
        ResolveCase{"cli_wins", "/srv/pv", {{"XDG_DATA_HOME", "/x"}, {"HOME", "/h"}}, "/srv/pv"},
        ResolveCase{"xdg", "", {{"XDG_DATA_HOME", "/x"}, {"HOME", "/h"}}, "/x/parvello"},
        ResolveCase{"home", "", {{"HOME", "/h"}}, "/h/.local/share/parvello"},
        ResolveCase{"empty_xdg", "", {{"XDG_DATA_HOME", ""}, {"HOME", "/h"}},
                    "/h/.local/share/parvello"},
        ResolveCase{"relative_xdg", "", {{"XDG_DATA_HOME", "rel"}, {"HOME", "/h"}},
                    "/h/.local/share/parvello"},
        ResolveCase{"nothing", "", {}, "parvello-data"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DataFolderFile, JoinsWithOneSlash) {
  EXPECT_EQ(DataFolder::file("/d", "prefs.sqlite"), "/d/prefs.sqlite");
  EXPECT_EQ(DataFolder::file("/d/", "prefs.sqlite"), "/d/prefs.sqlite");
}

TEST(DataFolderEnsure, CreatesMissingParents) {
  test::TempDir tmp;
  std::string dir = tmp.file("a/b/parvello");
  EXPECT_TRUE(DataFolder::ensure(dir));
  EXPECT_TRUE(std::filesystem::is_directory(dir));
  EXPECT_TRUE(DataFolder::ensure(dir));  // already there
}

TEST(DataFolderEnsure, MakesTheFolderPrivate) {
  test::TempDir tmp;
  // A trailing slash leaves an empty last component, which must not keep the real folder from
  // getting its mode.
  for (std::string dir : {tmp.file("plain"), tmp.file("slashed/")}) {
    ASSERT_TRUE(DataFolder::ensure(dir));
    struct stat st {};
    ASSERT_EQ(::stat(dir.c_str(), &st), 0);
    // The mask drops the file type bits that st_mode also carries.
    EXPECT_EQ(st.st_mode & 0777, 0700u) << dir;
  }
}

TEST(DataFolderLeftovers, RemovesOnlyUnfinishedSaves) {
  test::TempDir tmp;
  // The two names to go have six characters after ".tmp-"; notes.tmp-1 has one and stays.
  for (const char* name : {"zk7_da.qdx", "zk7_da.qdx.tmp-Ab12Cd", "database.json.tmp-zzzzzz", "notes.tmp-1"})
    std::ofstream(tmp.file(name)) << "x";
  // The folder and the link below have six-character endings too, so only their file type can
  // spare them.
  ASSERT_EQ(::mkdir(tmp.file("prefs.tmp-folder").c_str(), 0700), 0);
  std::ofstream(tmp.file("outside")) << "keep me";
  ASSERT_EQ(::symlink(tmp.file("outside").c_str(), tmp.file("link.tmp-linked").c_str()), 0);
  EXPECT_EQ(DataFolder::remove_leftovers(tmp.path()), 2);
  EXPECT_EQ(tmp.listing(), "link.tmp-linked notes.tmp-1 outside prefs.tmp-folder zk7_da.qdx");
}

TEST(DataFolderEnsure, FailsWithALogLineWhenAFileIsInTheWay) {
  test::TempDir tmp;
  std::ofstream(tmp.file("blocker")) << "x";
  test::LogCapture log;
  EXPECT_FALSE(DataFolder::ensure(tmp.file("blocker/parvello")));
  EXPECT_TRUE(log.contains(tmp.file("blocker/parvello")));
}

}  // namespace
}  // namespace pv
