/*
 * Exercises atomic writes, reads and the moving aside of a damaged file against real files, links,
 * folders and a fifo. Each test that touches the disk works in its own TempDir, so nothing carries
 * over between tests. Failures are judged by the returned bool together with what is left behind:
 * the caller's string, the folder listing, the old content and the captured log. The log capture
 * starts before the call that is expected to fail.
 */
#include "platform/store/TextFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "platform/store/CorruptFile.h"
#include "store/FileSizeLimit.h"
#include "store/LogCapture.h"
#include "store/TempDir.h"

namespace pv {
namespace {

// Uses stat, which follows links, and masks with 0777 to drop the file type bits, so the result
// compares directly with values such as 0600.
mode_t mode_of(const std::string& path) {
  struct stat st {};
  stat(path.c_str(), &st);
  return st.st_mode & 0777;
}

class TextFileRoundTrip : public testing::TestWithParam<std::string> {};

TEST_P(TextFileRoundTrip, KeepsEveryByte) {
  test::TempDir tmp;
  std::string path = tmp.file("zk7_da.qdx");
  ASSERT_TRUE(TextFile::write_atomic(path, GetParam()));
  // Starts non-empty so that a read which succeeds without replacing the string, or appends to it,
  // fails even for the empty content.
  std::string back = "stale";
  ASSERT_TRUE(TextFile::read(path, back));
  EXPECT_EQ(back, GetParam());
  EXPECT_EQ(tmp.listing(), "zk7_da.qdx");  // no temporary left behind
}

// The length 3 keeps the NUL byte and the "b" after it; built from the bare literal, the string
// would end at "a".
INSTANTIATE_TEST_SUITE_P(Contents, TextFileRoundTrip,
                         testing::Values(std::string(), "3,0", "1,20240101\r\n",
                                         std::string("a\0b", 3), "한국어,eng",
                                         std::string(200000, 'x')));

TEST(TextFile, ReadOfAMissingFileFailsSilentlyAndLeavesOutAlone) {
  test::TempDir tmp;
  test::LogCapture log;
  std::string out = "kept";
  EXPECT_FALSE(TextFile::read(tmp.file("none.qdx"), out));
  EXPECT_FALSE(TextFile::exists(tmp.file("none.qdx")));
  // A caller may preset a default, since a failed read must not clear it.
  EXPECT_EQ(out, "kept");
  EXPECT_EQ(log.text(), "");
}

TEST(TextFile, ReadOfAFolderFailsWithALogLine) {
  test::TempDir tmp;
  test::LogCapture log;
  std::string out = "kept";
  // The path exists here, so existence alone must not count as readable.
  EXPECT_FALSE(TextFile::read(tmp.path(), out));
  EXPECT_EQ(out, "kept");
  EXPECT_TRUE(log.contains(tmp.path()));
}

TEST(TextFile, AFifoIsRefusedWithoutBlocking) {
  test::TempDir tmp;
  // Nothing ever opens the writing end, so a plain blocking open for reading would hang the test
  // instead of failing it.
  ASSERT_EQ(::mkfifo(tmp.file("pipe").c_str(), 0600), 0);
  test::LogCapture log;
  std::string out = "kept";
  EXPECT_FALSE(TextFile::read(tmp.file("pipe"), out));
  EXPECT_EQ(out, "kept");
  EXPECT_TRUE(log.contains("not a regular file"));
}

TEST(TextFile, ALinkIsNotFollowedAndItsTargetNotLogged) {
  test::TempDir tmp;
  ASSERT_TRUE(TextFile::write_atomic(tmp.file("target"), "someone else's words"));
  ASSERT_EQ(::symlink(tmp.file("target").c_str(), tmp.file("link").c_str()), 0);
  test::LogCapture log;
  std::string out;
  EXPECT_FALSE(TextFile::read(tmp.file("link"), out));
  EXPECT_TRUE(TextFile::exists(tmp.file("link")));
  EXPECT_TRUE(log.contains("symbolic link"));
  EXPECT_FALSE(log.contains("someone else"));

  // Replacing the file replaces the link, never the file it points at.
  ASSERT_TRUE(TextFile::write_atomic(tmp.file("link"), "new"));
  // Reading the target first shows that the write did not go through the link; the second read
  // then finds a regular file where the link was.
  ASSERT_TRUE(TextFile::read(tmp.file("target"), out));
  EXPECT_EQ(out, "someone else's words");
  ASSERT_TRUE(TextFile::read(tmp.file("link"), out));
  EXPECT_EQ(out, "new");
}

TEST(TextFile, MovingADamagedLinkAsideNeverTouchesWhatItPointsAt) {
  test::TempDir outside, folder;
  ASSERT_TRUE(TextFile::write_atomic(outside.file("theirs"), "not ours", 0644));
  ASSERT_EQ(::symlink(outside.file("theirs").c_str(), folder.file("database.json").c_str()), 0);
  test::LogCapture log;
  std::string kept = CorruptFile::move_aside(folder.file("database.json"));
  ASSERT_FALSE(kept.empty());
  struct stat st {};
  // lstat describes the link itself; stat would follow it and report the regular file in the other
  // folder.
  ASSERT_EQ(::lstat(kept.c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  ASSERT_EQ(::stat(outside.file("theirs").c_str(), &st), 0);
  // The mode is checked as well as the text, because a chmod through the link would change the
  // target without altering its content.
  EXPECT_EQ(st.st_mode & 0777, 0644u);
  std::string text;
  ASSERT_TRUE(TextFile::read(outside.file("theirs"), text));
  EXPECT_EQ(text, "not ours");
}

TEST(TextFile, TellsItsOwnTemporariesApart) {
  struct Case {
    const char* name;
    bool temporary;
  };
  // The suffix needs exactly six characters after ".tmp-" and a name before it: "a1B2c3" passes,
  // "abc" is too short, ".tmp-abcdef" has no name, and "ab/def" has six characters but one is a
  // slash.
  const Case cases[] = {{"zk7_da.qdx.tmp-a1B2c3", true}, {"database.json.tmp-XXXXXX", true},
                        {"zk7_da.qdx", false},           {"zk7_da.qdx.tmp-abc", false},
                        {".tmp-abcdef", false},          {"x.tmp-ab/def", false}};
  for (const auto& c : cases) EXPECT_EQ(TextFile::is_temporary(c.name), c.temporary) << c.name;
}

TEST(TextFile, WriteReplacesTheOldContent) {
  test::TempDir tmp;
  std::string path = tmp.file("zk7_no.qdx");
  ASSERT_TRUE(TextFile::write_atomic(path, "1,20240101,20240202"));
  // The second content is shorter, so any bytes left over from the first would show.
  ASSERT_TRUE(TextFile::write_atomic(path, "1"));
  std::string back;
  ASSERT_TRUE(TextFile::read(path, back));
  EXPECT_EQ(back, "1");
}

// Folders where no temporary file can be made, even by root.
class TextFileUnwritable : public testing::TestWithParam<const char*> {};

TEST_P(TextFileUnwritable, FailsWithALogLineAndCreatesNothing) {
  test::TempDir tmp;
  // The unnamed stream closes at the end of this statement, so the file is complete before the
  // write is tried.
  std::ofstream(tmp.file("plain")) << "x";
  std::string path = tmp.file(GetParam());
  test::LogCapture log;
  EXPECT_FALSE(TextFile::write_atomic(path, "3,0"));
  EXPECT_FALSE(TextFile::exists(path));
  EXPECT_TRUE(log.contains(path));
  EXPECT_EQ(tmp.listing(), "plain");
}

// The first path lacks its parent folder; the second has a regular file in the parent's place.
INSTANTIATE_TEST_SUITE_P(Paths, TextFileUnwritable,
                         testing::Values("missing/zk7_da.qdx", "plain/zk7_da.qdx"));

TEST(TextFile, FailedWriteKeepsTheOldContentAndLeavesNoTemporary) {
  test::TempDir tmp;
  std::string path = tmp.file("zk7_da.qdx");
  ASSERT_TRUE(TextFile::write_atomic(path, "3,150"));
  test::LogCapture log;
  {
    // The 100000 bytes exceed this limit of 4096, so the write fails for its size and not for its
    // folder. The block ends the limit before the file is read back.
    test::FileSizeLimit limit(4096);
    EXPECT_FALSE(TextFile::write_atomic(path, std::string(100000, '9')));
  }
  std::string back;
  ASSERT_TRUE(TextFile::read(path, back));
  EXPECT_EQ(back, "3,150");
  EXPECT_EQ(tmp.listing(), "zk7_da.qdx");
  EXPECT_TRUE(log.contains("the old content is kept"));
}

TEST(TextFile, RenameOntoAFolderFailsAndLeavesNoTemporary) {
  test::TempDir tmp;
  std::filesystem::create_directory(tmp.file("taken"));
  std::ofstream(tmp.file("taken/inside")) << "x";
  // A regular file cannot be renamed onto a folder, so the failure comes after the temporary has
  // been written beside it.
  EXPECT_FALSE(TextFile::write_atomic(tmp.file("taken"), "3,0"));
  EXPECT_EQ(tmp.listing(), "taken");
}

TEST(TextFile, ModeIsExactWhateverTheUmask) {
  test::TempDir tmp;
  mode_t old = umask(0);
  bool secret = TextFile::write_atomic(tmp.file("secret"), "s", 0600);
  bool plain = TextFile::write_atomic(tmp.file("plain"), "p");
  // The umask belongs to the whole process, so it is restored before the ASSERT, which would
  // return early and leave it at 0 for later tests.
  umask(old);
  ASSERT_TRUE(secret && plain);
  EXPECT_EQ(mode_of(tmp.file("secret")), 0600u);
  EXPECT_EQ(mode_of(tmp.file("plain")), 0644u);
}

}  // namespace
}  // namespace pv
