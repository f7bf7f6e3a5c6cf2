#pragma once
#include <map>
#include <string>

#include "platform/store/CredentialStore.h"

namespace pv {

// Credentials in a JSON object file of their own in the data folder, readable and writable
// only by the user (0600) and replaced atomically on every change. Log lines name keys,
// never values. A value that cannot be saved is still kept for the session.
class FileCredentialStore : public CredentialStore {
public:
  static constexpr const char* file_name = "credentials.json";

  explicit FileCredentialStore(const std::string& dir);

  const std::string& path() const { return path_; }

  std::string get(const std::string& key) override;
  void set(const std::string& key, const std::string& value) override;
  void remove(const std::string& key) override;

private:
  void load();
  void restrict_permissions();
  void save(const std::string& changed_key);

  std::string path_;
  std::map<std::string, std::string> values_;
  bool session_only_ = false;
};

}  // namespace pv
