/*
 * Builds the settings in layers: the defaults of the struct, then the JSON file, then two
 * environment variables, each layer writing over the one before. Tables pair a JSON name with a
 * pointer to a member, so one loop per type checks and stores the plain fields. A bad value is
 * logged by name and skipped, which leaves what the earlier layer put there. Loading therefore
 * ends with a usable result even when the file is missing or damaged.
 */
#include "platform/store/SettingsLoader.h"

#include <cstdlib>

#include <nlohmann/json.hpp>

#include "platform/engine/Log.h"
#include "platform/store/CorruptFile.h"
#include "platform/store/TextFile.h"

namespace pv {

namespace {

using nlohmann::json;

struct TextField {
  const char* name;
  std::string Settings::*member;
};

// Both bounds are allowed values: a frame_rate of 240 is taken, 241 is not.
struct IntField {
  const char* name;
  int Settings::*member;
  int low, high;
};

struct FlagField {
  const char* name;
  bool Settings::*member;
};

const TextField text_fields[] = {
    {"db_url", &Settings::db_url},         {"db_auth", &Settings::db_auth},
    {"ad_id", &Settings::ad_id},           {"store_link", &Settings::store_link},
    {"web_link", &Settings::web_link},
};

const IntField int_fields[] = {
    {"frame_rate", &Settings::frame_rate, 1, 240},
    {"window_width", &Settings::window_width, 1, 16384},
    {"window_height", &Settings::window_height, 1, 16384},
    {"pw_hash_ops", &Settings::pw_hash_ops, 1, 20},
    {"pw_hash_mem_kib", &Settings::pw_hash_mem_kib, 8, 1048576},
};

const FlagField flag_fields[] = {
    {"dev_keys", &Settings::dev_keys},
    {"db_allow_plain_http", &Settings::db_allow_plain_http},
    {"sound", &Settings::sound},
    {"ads", &Settings::ads},
    {"frame_readout", &Settings::frame_readout},
};

bool has_prefix(const std::string& text, const std::string& prefix) {
  return text.size() > prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

// "embedded", or an http(s) address with a host part and no spaces or control characters.
bool valid_db_url(const std::string& url) {
  if (url == "embedded") return true;
  if (!has_prefix(url, "http://") && !has_prefix(url, "https://")) return false;
  // Unsigned, because a byte from 0x80 up could be negative as a plain char and be refused as a
  // control character.
  for (unsigned char c : url) {
    if (c <= ' ' || c == 0x7f) return false;
  }
  return true;
}

// Takes the field's name but not its value, so a mistyped db_auth cannot reach the log.
void wrong_type(const char* name, const char* expected) {
  log_line(std::string("settings: ") + name + " must be " + expected + "; using the default");
}

// Keys that are in none of the tables are ignored, and an absent key is no error.
void read_fields(const json& doc, Settings& s) {
  const Settings defaults;
  for (const auto& f : text_fields) {
    auto it = doc.find(f.name);
    if (it == doc.end()) continue;
    if (it->is_string()) s.*f.member = it->get<std::string>();
    else wrong_type(f.name, "a text");
  }
  for (const auto& f : int_fields) {
    auto it = doc.find(f.name);
    if (it == doc.end()) continue;
    // A number written as 60.0 is parsed as floating point and is refused here.
    if (!it->is_number_integer()) {
      // Compared as a double, before narrowing to int. Read as an int, 4294967297 could wrap to 1
      // and pass as a frame rate.
      wrong_type(f.name, "a whole number");
    } else if (double v = it->get<double>(); v < f.low || v > f.high) {
      log_line(std::string("settings: ") + f.name + " must be from " + std::to_string(f.low) +
               " to " + std::to_string(f.high) + "; using the default");
    } else {
      s.*f.member = it->get<int>();
    }
  }
  for (const auto& f : flag_fields) {
    auto it = doc.find(f.name);
    if (it == doc.end()) continue;
    if (it->is_boolean()) s.*f.member = it->get<bool>();
    else wrong_type(f.name, "true or false");
  }
  // Outside the flag table because its member is an optional: absent or mistyped, it stays unset,
  // which differs from false.
  if (auto it = doc.find("gpu"); it != doc.end()) {
    if (it->is_boolean()) s.gpu = it->get<bool>();
    else wrong_type("gpu", "true or false");
  }
  // Needs a second check because the loop above tests only that it is a text. The log line leaves
  // out the refused address.
  if (!valid_db_url(s.db_url)) {
    log_line("settings: db_url must be \"embedded\" or an http(s):// address; using \"" +
             defaults.db_url + "\"");
    s.db_url = defaults.db_url;
  }
}

void read_file(const std::string& path, Settings& s) {
  std::string content;
  // With no file to read, the defaults in s stand.
  if (!TextFile::read(path, content)) return;
  // Parsed without exceptions: a parser message could quote the auth token.
  json doc = json::parse(content, nullptr, false);
  // A failed parse yields a discarded value, which is not an object either, so broken text, an
  // empty file and a valid "[]" all end here.
  if (!doc.is_object()) {
    std::string moved = CorruptFile::move_aside(path);
    log_line("settings: " + path + " is not a JSON object" +
             (moved.empty() ? std::string() : "; moved to " + moved) + ", using the defaults");
    return;
  }
  read_fields(doc, s);
}

// A refused address keeps the one from the file, not the default. The token is taken unchecked, so
// a variable set to nothing clears the file's token.
void apply_env(const std::map<std::string, std::string>& env, Settings& s) {
  if (auto it = env.find("PARVELLO_DB_URL"); it != env.end()) {
    if (valid_db_url(it->second)) s.db_url = it->second;
    else log_line("settings: PARVELLO_DB_URL must be \"embedded\" or an http(s):// address; ignored");
  }
  if (auto it = env.find("PARVELLO_DB_AUTH"); it != env.end()) s.db_auth = it->second;
}

}  // namespace

Settings SettingsLoader::load(const std::string& path,
                              const std::map<std::string, std::string>& env) {
  Settings s;
  // The order gives the environment the last word.
  read_file(path, s);
  apply_env(env, s);
  return s;
}

Settings SettingsLoader::load(const std::string& path) {
  std::map<std::string, std::string> env;
  for (const char* name : {"PARVELLO_DB_URL", "PARVELLO_DB_AUTH"}) {
    // An unset variable gives null, which must not become a string; leaving it out of the map
    // means no override.
    if (const char* value = std::getenv(name)) env[name] = value;
  }
  return load(path, env);
}

}  // namespace pv
