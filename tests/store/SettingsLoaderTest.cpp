/*
 * Checks how settings are put together from three layers: built-in defaults, the JSON file over
 * them, and environment values on top. A test writes a file into a temporary folder, loads it with
 * a given environment map and compares the whole result. Damage is handled at two levels: a file
 * that is no JSON object is moved aside, while a single bad value costs just that field. The log
 * must name what was wrong without quoting the value.
 */
#include "platform/store/SettingsLoader.h"

#include <fstream>
#include <tuple>

#include <gtest/gtest.h>

#include "platform/store/TextFile.h"
#include "store/LogCapture.h"
#include "store/TempDir.h"

namespace pv {
namespace {

// Ties the fields together so that one comparison covers them all and an unexpected change in any
// of them fails the test. A new setting has to be added here to be covered. The tuple holds
// references, so it must not outlive its Settings.
auto fields(const Settings& s) {
  return std::tie(s.db_url, s.db_auth, s.ad_id, s.store_link, s.web_link, s.frame_rate,
                  s.dev_keys, s.sound, s.ads, s.window_width, s.window_height, s.gpu);
}

class SettingsFile : public testing::Test {
protected:
  // Declared before path, which is built from it.
  test::TempDir dir;
  std::string path = dir.file("settings.json");
  // The temporary stream closes at the end of the statement, so the content is on disk before
  // load() runs. Writing again replaces the earlier content.
  void write(const std::string& content) { std::ofstream(path) << content; }
  // The environment is passed in as a map, so the variables of the machine running the tests have
  // no effect.
  Settings load(const std::map<std::string, std::string>& env = {}) {
    return SettingsLoader::load(path, env);
  }
};

TEST_F(SettingsFile, MissingFileGivesTheDefaultsSilently) {
  test::LogCapture log;
  EXPECT_EQ(fields(load()), fields(Settings{}));
  EXPECT_EQ(log.text(), "");
}

TEST_F(SettingsFile, EveryKeyIsRead) {
  write(R"({"db_url":"https://db.example/x","db_auth":"tok","ad_id":"ad","store_link":"s",
            "web_link":"w","frame_rate":30,"dev_keys":true,"sound":false,"ads":false,
            "window_width":720,"window_height":1280,"gpu":false})");
  Settings s = load();
  // gpu is optional: a written false differs from a key that is absent.
  EXPECT_EQ(fields(s), std::make_tuple("https://db.example/x", "tok", "ad", "s", "w", 30, true,
                                       false, false, 720, 1280, std::optional<bool>(false)));
}

// Overriding works per key, so ad_id, which the environment does not set, still comes from the
// file.
TEST_F(SettingsFile, EnvironmentOverridesTheFile) {
  write(R"({"db_url":"https://file.example","db_auth":"from-file","ad_id":"ad"})");
  Settings s = load({{"PARVELLO_DB_URL", "http://127.0.0.1:9000"},
                     {"PARVELLO_DB_AUTH", "from-env"}});
  EXPECT_EQ(s.db_url, "http://127.0.0.1:9000");
  EXPECT_EQ(s.db_auth, "from-env");
  EXPECT_EQ(s.ad_id, "ad");
}

// A rejected override falls back to the file's address and not to the default. The log names the
// variable but leaves out its value.
TEST_F(SettingsFile, InvalidEnvironmentAddressIsIgnored) {
  write(R"({"db_url":"https://file.example"})");
  test::LogCapture log;
  Settings s = load({{"PARVELLO_DB_URL", "file:///etc/passwd"}});
  EXPECT_EQ(s.db_url, "https://file.example");
  EXPECT_TRUE(log.contains("PARVELLO_DB_URL"));
  EXPECT_FALSE(log.contains("/etc/passwd"));
}

class SettingsCorrupt : public SettingsFile, public testing::WithParamInterface<std::string> {};

// Moving the file aside keeps its content for the user. The log may name the file but not repeat
// what was in it, since that can be a token.
TEST_P(SettingsCorrupt, IsMovedAsideAndGivesTheDefaults) {
  write(GetParam());
  test::LogCapture log;
  Settings s = load({{"PARVELLO_DB_AUTH", "env-token"}});
  Settings expected;
  expected.db_auth = "env-token";  // the environment still applies
  EXPECT_EQ(fields(s), fields(expected));
  EXPECT_FALSE(TextFile::exists(path));
  EXPECT_NE(dir.listing().find("settings.json.corrupt-"), std::string::npos) << dir.listing();
  EXPECT_TRUE(log.contains("settings.json"));
  EXPECT_FALSE(log.contains("TOKEN-123"));
}

// The contents are an object cut short, a value without quotes, valid JSON that is an array
// instead of an object, and an empty file.
INSTANTIATE_TEST_SUITE_P(Contents, SettingsCorrupt,
                         testing::Values(R"({"db_auth":"TOKEN-123",)", R"({"db_auth":TOKEN-123})",
                                         R"(["TOKEN-123"])", ""));

// json is one key and value without braces, which the test wraps into an object. name becomes part
// of the test's name, so it must be unique and use just letters, digits and underscores.
struct FieldCase {
  const char* name;
  std::string json;
  std::string logged;  // the field the log line must name
};

class SettingsBadField : public SettingsFile, public testing::WithParamInterface<FieldCase> {};

TEST_P(SettingsBadField, KeepsThatFieldsDefaultAndTheOthers) {
  const auto& c = GetParam();
  // For sound_number this writes {"sound":0, "ad_id":"kept"}. The good key comes after the bad
  // one, which shows that reading goes on past the error.
  write("{" + c.json + R"(, "ad_id":"kept"})");
  test::LogCapture log;
  Settings s = load();
  Settings expected;
  expected.ad_id = "kept";
  EXPECT_EQ(fields(s), fields(expected));
  EXPECT_TRUE(log.contains(c.logged)) << log.text();
  EXPECT_FALSE(log.contains("TOKEN-123"));
  EXPECT_TRUE(TextFile::exists(path));  // a readable file is never moved
}

// 241 lies one past the upper limit and 0 one below the lower. 18446744073709551615 is the largest
// unsigned 64-bit number and must be refused rather than cut down to an int. Types are strict too:
// 0 is no boolean and "60" is no number.
INSTANTIATE_TEST_SUITE_P(
    Fields, SettingsBadField,
    testing::Values(FieldCase{"frame_rate_text", R"("frame_rate":"60")", "frame_rate"},
                    FieldCase{"frame_rate_fraction", R"("frame_rate":59.5)", "frame_rate"},
                    FieldCase{"frame_rate_zero", R"("frame_rate":0)", "frame_rate"},
                    FieldCase{"frame_rate_241", R"("frame_rate":241)", "frame_rate"},
                    FieldCase{"frame_rate_negative", R"("frame_rate":-5)", "frame_rate"},
                    FieldCase{"frame_rate_huge", R"("frame_rate":18446744073709551615)",
                              "frame_rate"},
                    FieldCase{"window_width_zero", R"("window_width":0)", "window_width"},
                    FieldCase{"sound_number", R"("sound":0)", "sound"},
                    FieldCase{"dev_keys_text", R"("dev_keys":"true")", "dev_keys"},
                    FieldCase{"gpu_text", R"("gpu":"auto")", "gpu"},
                    FieldCase{"db_auth_number", R"("db_auth":123)", "db_auth"},
                    FieldCase{"db_auth_object", R"("db_auth":{"t":"TOKEN-123"})", "db_auth"},
                    FieldCase{"db_url_null", R"("db_url":null)", "db_url"},
                    FieldCase{"db_url_ftp", R"("db_url":"ftp://TOKEN-123")", "db_url"},
                    FieldCase{"db_url_bare_scheme", R"("db_url":"https://")", "db_url"},
                    FieldCase{"db_url_space", R"("db_url":"https://a b")", "db_url"},
                    FieldCase{"db_url_Embedded", R"("db_url":"Embedded")", "db_url"}),
    [](const auto& info) { return std::string(info.param.name); });

// Both ends of the range from 1 to 240 are valid, the counterpart of the refused 0 and 241.
TEST_F(SettingsFile, FrameRateLimitsAreAccepted) {
  for (int rate : {1, 240}) {
    write(R"({"frame_rate":)" + std::to_string(rate) + "}");
    EXPECT_EQ(load().frame_rate, rate);
  }
}

}  // namespace
}  // namespace pv
