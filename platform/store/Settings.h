#pragma once
#include <map>
#include <optional>
#include <string>

namespace pv {

// Values that are configuration rather than logic. Loaded by SettingsLoader.
struct Settings {
  std::string db_url = "embedded";  // "embedded" or an http(s):// base URL
  std::string db_auth;              // auth token of the hosted database; never logged
  bool db_allow_plain_http = false; // plain http off the loopback (a private test server only)
  std::string ad_id = "parvello-house";
  std::string store_link = "market://details?id=com.parvello.game";
  std::string web_link = "https://parvello.example/games";
  int frame_rate = 60;
  bool dev_keys = false;  // development shortcuts (cheat keys)
  // Cost of the account passwords' argon2id hashes: passes, and memory in KiB (libsodium's
  // interactive level by default; tests set it low).
  int pw_hash_ops = 2;
  int pw_hash_mem_kib = 65536;
  bool sound = true;
  bool ads = true;        // false: every advert fails
  // Window: true draws through the graphics card, false with the software renderer; unset,
  // the machine decides (RendererChoice).
  std::optional<bool> gpu;
  bool frame_readout = false;  // window: frames a second and the slowest frame in the corner
  int window_width = 540;
  int window_height = 960;
};

}  // namespace pv
