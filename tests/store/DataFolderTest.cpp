#include "platform/store/DataFolder.h"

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

TEST(DataFolderEnsure, FailsWithALogLineWhenAFileIsInTheWay) {
  test::TempDir tmp;
  std::ofstream(tmp.file("blocker")) << "x";
  test::LogCapture log;
  EXPECT_FALSE(DataFolder::ensure(tmp.file("blocker/parvello")));
  EXPECT_TRUE(log.contains(tmp.file("blocker/parvello")));
}

}  // namespace
}  // namespace pv
