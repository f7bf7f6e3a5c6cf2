#pragma once
#include <string>

#include "platform/store/Settings.h"

namespace pv {

class Adverts;
class Audio;
class CredentialStore;
class Database;
class Device;
class Links;
class PasswordHasher;
class Physics;
class PreferenceStore;
class Sandbox;

// The device services the logic reaches through the engine. Owned by the app (or a test);
// prefs, creds, audio and links are always set; the others may be null where not built.
struct Services {
  PreferenceStore* prefs = nullptr;
  CredentialStore* creds = nullptr;
  Settings settings;
  std::string data_dir;  // with a trailing "/"
  Audio* audio = nullptr;
  Links* links = nullptr;
  Physics* physics = nullptr;
  Database* db = nullptr;
  Adverts* ads = nullptr;
  Device* device = nullptr;
  PasswordHasher* passwords = nullptr;
  Sandbox* sandbox = nullptr;  // where replays run
};

}  // namespace pv
