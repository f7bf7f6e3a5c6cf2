/*
 * Supplies an installation identifier, an online state and the date. The identifier is looked for
 * in memory, then in the file, then made from random bytes, and one that comes from outside passes
 * usable_id() before sanitized(). The online state combines the offline switch with an optional
 * ReachabilityProbe. A fixed date replaces the day but leaves the clock running.
 */
#include "platform/online/SystemDevice.h"

#include <sodium.h>

#include <cctype>
#include <ctime>
#include <filesystem>

#include "platform/engine/Log.h"
#include "platform/online/DatabaseFactory.h"
#include "platform/online/ReachabilityProbe.h"
#include "platform/store/TextFile.h"

namespace pv {

namespace {

std::string local_time(const char* format) {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, format, &local);
  return text;
}

}  // namespace

SystemDevice::SystemDevice(const std::string& data_dir, const std::string& db_url)
    : id_path_((std::filesystem::path(data_dir) / id_file).string()) {
  if (DatabaseFactory::is_rest_url(db_url)) probe_ = std::make_unique<ReachabilityProbe>(db_url);
}

// Defined here, where ReachabilityProbe is a complete type, as unique_ptr needs to delete it.
SystemDevice::~SystemDevice() = default;

bool SystemDevice::usable_id(const std::string& id) {
  if (id.empty()) return false;
  // Unsigned, so bytes from 0x80 up are not taken for negative control codes; they pass here and
  // sanitized() turns them into _.
  for (unsigned char c : id) {
    if (c < 0x20 || c == 0x7f) return false;
  }
  return true;
}

std::string SystemDevice::sanitized(const std::string& id) {
  std::string out = id;
  // Works byte by byte, so a two-byte UTF-8 letter becomes two underscores.
  for (char& c : out) {
    const bool plain = std::isalnum(static_cast<unsigned char>(c)) && static_cast<unsigned char>(c) < 0x80;
    if (!plain && c != '-' && c != '_') c = '_';
  }
  if (out != id) log_line("device: the identifier's characters other than letters, digits, - and _ read as _");
  return out;
}

std::string SystemDevice::random_id() {
  if (sodium_init() < 0) {
    log_line("device: the random source is not available");
    return {};
  }
  unsigned char bytes[16];
  randombytes_buf(bytes, sizeof bytes);
  // 16 bytes make 32 hex digits, plus the terminator.
  char hex[2 * sizeof bytes + 1];
  sodium_bin2hex(hex, sizeof hex, bytes, sizeof bytes);
  return hex;
}

void SystemDevice::save_id() {
  if (!TextFile::write_atomic(id_path_, id_ + "\n")) {
    log_line("device: the installation identifier could not be saved; it holds for this run only");
  }
}

std::string SystemDevice::install_id() {
  if (!id_.empty()) return id_;
  std::string text;
  if (TextFile::read(id_path_, text)) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    if (usable_id(text)) return id_ = sanitized(text);
    log_line("device: " + id_path_ + " holds no usable identifier; making a new one");
  }
  id_ = random_id();
  // An empty id means no random source; it is not saved, and the next call tries again.
  if (!id_.empty()) save_id();
  return id_;
}

void SystemDevice::set_install_id(const std::string& id) {
  if (!usable_id(id)) {
    log_line("device: refused an empty identifier or one with control characters");
    return;
  }
  id_ = sanitized(id);
  save_id();
}

bool SystemDevice::reachable() {
  if (offline_) return false;
  return probe_ == nullptr || probe_->reachable();
}

bool SystemDevice::refresh_reachability() {
  if (probe_ != nullptr) probe_->check_now();
  // Goes through reachable() so that the offline switch still wins over a good check.
  return reachable();
}

std::string SystemDevice::date_text() {
  return fixed_date_.empty() ? local_time("%Y%m%d") : fixed_date_;
}

std::string SystemDevice::datetime_text() {
  if (fixed_date_.empty()) return local_time("%Y-%m-%d %H:%M:%S");
  // fix_date() lets in only eight digits or nothing, so these substr() calls stay in range; the
  // time of day is the real one.
  return fixed_date_.substr(0, 4) + "-" + fixed_date_.substr(4, 2) + "-" + fixed_date_.substr(6, 2) +
         local_time(" %H:%M:%S");
}

void SystemDevice::fix_date(const std::string& yyyymmdd) {
  bool digits = yyyymmdd.size() == 8 && yyyymmdd.find_first_not_of("0123456789") == std::string::npos;
  if (!yyyymmdd.empty() && !digits) {
    log_line("device: refused the date \"" + yyyymmdd + "\" (eight digits, year month day)");
    return;
  }
  fixed_date_ = yyyymmdd;
}

}  // namespace pv
