#pragma once
#include <string>

namespace pv {

// Protected storage for the player slots' passwords. Values are never logged.
class CredentialStore {
public:
  virtual ~CredentialStore() = default;
  virtual std::string get(const std::string& key) = 0;  // empty when absent
  virtual void set(const std::string& key, const std::string& value) = 0;
  virtual void remove(const std::string& key) = 0;
};

}  // namespace pv
