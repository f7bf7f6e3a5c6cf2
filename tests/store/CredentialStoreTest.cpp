/*
 * Checks the credential stores: a shared contract for the memory and file versions, then the file
 * version's handling of permissions, damaged content and failed saves. The contract tests run once
 * for each maker type. The file tests reopen the store on the same temporary folder, since only a
 * second store shows what really reached the disk. Several also capture the log to confirm that it
 * names the key or the problem without the stored value.
 */
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include <gtest/gtest.h>

#include "platform/store/FileCredentialStore.h"
#include "platform/store/MemoryCredentialStore.h"
#include "platform/store/TextFile.h"
#include "store/FileSizeLimit.h"
#include "store/LogCapture.h"
#include "store/TempDir.h"

namespace pv {
namespace {

// The text is distinctive enough to search for in the log, and its Korean part takes non-ASCII
// text through saving and loading.
const std::string secret = "s3cr3t-비밀";

// Keeps only the permission bits. If stat fails, the zeroed struct gives 0, which cannot pass for
// 0600.
mode_t mode_of(const std::string& path) {
  struct stat st {};
  stat(path.c_str(), &st);
  return st.st_mode & 0777;
}

struct MemoryMaker {
  std::unique_ptr<CredentialStore> make() { return std::make_unique<MemoryCredentialStore>(); }
};

// Owns the folder, so the maker must live as long as the store it makes.
struct FileMaker {
  test::TempDir dir;
  std::unique_ptr<CredentialStore> make() {
    return std::make_unique<FileCredentialStore>(dir.path());
  }
};

template <class Maker>
class CredentialStoreContract : public testing::Test {
protected:
  // Declared before store: the store is made from it and destroyed before it, while the folder
  // still exists.
  Maker maker;
  std::unique_ptr<CredentialStore> store = maker.make();
};

using Makers = testing::Types<MemoryMaker, FileMaker>;
TYPED_TEST_SUITE(CredentialStoreContract, Makers);

TYPED_TEST(CredentialStoreContract, SetGetRemove) {
  // The base class depends on the type parameter, so its members are reached through this->.
  auto& s = *this->store;
  EXPECT_EQ(s.get("pw0"), "");
  s.set("pw0", secret);
  s.set("pw1", "other");
  EXPECT_EQ(s.get("pw0"), secret);
  s.remove("pw0");
  s.remove("pw0");  // absent: no effect
  EXPECT_EQ(s.get("pw0"), "");
  EXPECT_EQ(s.get("pw1"), "other");
}

class FileCredentials : public testing::Test {
protected:
  test::TempDir dir;
  std::string path() const { return dir.file(FileCredentialStore::file_name); }
};

TEST_F(FileCredentials, ValuesSurviveReopening) {
  {
    // The inner scope ends this store before the next one opens, so the later values can only come
    // from the file.
    FileCredentialStore s(dir.path());
    s.set("pw0", secret);
    s.set("pw1", "x\"y\\z");
    s.remove("pw1");
    s.set("pw1", "again");
  }
  FileCredentialStore s(dir.path());
  EXPECT_EQ(s.get("pw0"), secret);
  EXPECT_EQ(s.get("pw1"), "again");
}

TEST_F(FileCredentials, FileIsOwnerOnlyEvenWithAnOpenUmask) {
  // With no umask the system removes no permissions, so 0600 must come from the store itself. The
  // old mask is restored before the check because it applies to the whole process.
  mode_t old = umask(0);
  {
    FileCredentialStore s(dir.path());
    s.set("pw0", secret);
  }
  umask(old);
  EXPECT_EQ(mode_of(path()), 0600u);
}

TEST_F(FileCredentials, WiderExistingFileIsRestricted) {
  // The temporary stream closes at the end of the statement, so the content is on disk before the
  // store opens.
  std::ofstream(path()) << R"({"pw0":"old"})";
  chmod(path().c_str(), 0644);
  test::LogCapture log;
  FileCredentialStore s(dir.path());
  // Checked before any get or set: opening alone narrows 0644 to 0600, and the existing value
  // stays readable.
  EXPECT_EQ(mode_of(path()), 0600u);
  EXPECT_EQ(s.get("pw0"), "old");
  EXPECT_TRUE(log.contains("restricted to the owner"));
}

class FileCredentialsCorrupt : public FileCredentials,
                               public testing::WithParamInterface<std::string> {};

TEST_P(FileCredentialsCorrupt, IsMovedAsideWithoutLoggingItsContent) {
  std::ofstream(path()) << GetParam();
  // Capturing starts before the store is built, because the damaged file is found and reported
  // during construction.
  test::LogCapture log;
  FileCredentialStore s(dir.path());
  EXPECT_EQ(s.get("pw0"), "");
  EXPECT_FALSE(TextFile::exists(path()));
  EXPECT_TRUE(log.contains("is corrupt"));
  EXPECT_FALSE(log.contains(secret));

  s.set("pw0", "new");  // the fresh file does not touch the kept one
  auto listing = dir.listing();
  EXPECT_NE(listing.find(std::string(FileCredentialStore::file_name) + ".corrupt-"),
            std::string::npos) << listing;
}

// Besides broken JSON, valid JSON of the wrong shape counts as corrupt: a number as a value, an
// array instead of an object. An empty file does too.
INSTANTIATE_TEST_SUITE_P(Contents, FileCredentialsCorrupt,
                         testing::Values(R"({"pw0":")" + secret,       // cut short
                                         R"({"pw0":)" + secret + "}",  // unquoted
                                         R"({"pw0":5,"pw1":")" + secret + "\"}",
                                         "[\"" + secret + "\"]", ""));

TEST_F(FileCredentials, ValuesNeverReachTheLogEvenWhenSavingFails) {
  test::LogCapture log;
  // The folder does not exist, so each save fails; the value lives on in memory and the log names
  // only the key.
  FileCredentialStore s(dir.file("missing-folder"));
  s.set("pw0", secret);
  EXPECT_EQ(s.get("pw0"), secret);  // kept for the session
  EXPECT_TRUE(log.contains("cannot save 'pw0'"));
  EXPECT_FALSE(log.contains(secret));
}

TEST_F(FileCredentials, FailedSaveKeepsThePreviousFile) {
  {
    FileCredentialStore s(dir.path());
    s.set("pw0", secret);
  }
  FileCredentialStore s(dir.path());
  {
    // The 100000-byte value cannot fit under the 4096-byte limit, so this save fails. The limit
    // ends with the scope, before the folder is examined.
    test::FileSizeLimit limit(4096);
    s.set("pw1", std::string(100000, 'p'));
  }
  FileCredentialStore reopened(dir.path());
  EXPECT_EQ(reopened.get("pw0"), secret);
  EXPECT_EQ(reopened.get("pw1"), "");
  // The listing holds just the credential file, so the failed save left no partial file behind.
  EXPECT_EQ(dir.listing(), FileCredentialStore::file_name);
}

TEST_F(FileCredentials, UnreadableFileIsNeverOverwritten) {
  std::filesystem::create_directory(path());  // exists, but cannot be read as a file
  std::ofstream(path() + "/keep") << "x";
  FileCredentialStore s(dir.path());
  s.set("pw0", secret);
  EXPECT_EQ(s.get("pw0"), secret);
  // The file inside still exists, so saving did not replace the folder.
  EXPECT_TRUE(TextFile::exists(path() + "/keep"));
}

TEST_F(FileCredentials, InvalidUtf8ValueIsKeptForTheSessionWithoutLosingTheOthers) {
  // The bytes FF and FE never occur in valid UTF-8, so this value cannot be written as JSON text.
  const std::string broken = "\xff\xfe";
  test::LogCapture log;
  {
    FileCredentialStore s(dir.path());
    s.set("pw0", secret);
    s.set("pw1", broken);
    EXPECT_EQ(s.get("pw1"), broken);
  }
  EXPECT_TRUE(log.contains("'pw1' is not valid UTF-8"));
  FileCredentialStore reopened(dir.path());
  // Only the invalid value is left out of the file; pw0 is still there after reopening.
  EXPECT_EQ(reopened.get("pw0"), secret);
  EXPECT_EQ(reopened.get("pw1"), "");
}

}  // namespace
}  // namespace pv
