// The typed password is found nowhere but in the credential file: not in the data folder's
// other files (preferences, database, game data), not in the log, not in what inspect shows.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "AccountFixture.h"
#include "platform/engine/Log.h"

namespace pv::test {
namespace {

constexpr char kPassword[] = "Zq7wXe9";

std::string read_file(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

class PasswordSecrecy : public AccountFixture {
protected:
  PasswordSecrecy() : AccountFixture(/*memory_stores=*/false) {}
};

TEST_F(PasswordSecrecy, TheTypedPasswordIsOnlyInTheCredentialFile) {
  Log::get().drain();
  open("login");
  type("b_newid", "kim");
  type("b_newpw0", kPassword);
  type("b_newpw1", kPassword);
  press("b_create");
  frames();
  type("b_existid", "kim");
  type("b_existpw", kPassword);
  press("b_login");
  frames();
  ASSERT_EQ(t.cmd({{"cmd", "pref_get"}, {"key", "win0"}})["value"], "0/0");
  std::string seen;
  for (const char* o : {"clogin", "ctext", "b_existpw", "key0"}) seen += t.cmd({{"cmd", "inspect"}, {"object", o}}).dump();
  open("main");
  frames();
  for (const std::string& line : Log::get().drain()) seen += line + "\n";
  EXPECT_EQ(seen.find(kPassword), std::string::npos);

  bool in_credentials = false;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(t.data_dir())) {
    if (!entry.is_regular_file()) continue;
    const bool found = read_file(entry.path()).find(kPassword) != std::string::npos;
    if (entry.path().filename() == "credentials.json") in_credentials = found;
    else EXPECT_FALSE(found) << entry.path();
  }
  EXPECT_TRUE(in_credentials);
}

}  // namespace
}  // namespace pv::test
