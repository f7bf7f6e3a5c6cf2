#pragma once
#include <map>
#include <string>

#include "platform/store/CredentialStore.h"

namespace pv {

// Credentials held only for the process's lifetime (tests, headless runs).
class MemoryCredentialStore : public CredentialStore {
public:
  std::string get(const std::string& key) override;
  void set(const std::string& key, const std::string& value) override;
  void remove(const std::string& key) override;

private:
  std::map<std::string, std::string> values_;
};

}  // namespace pv
