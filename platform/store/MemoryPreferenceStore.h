#pragma once
#include <map>
#include <string>
#include <variant>

#include "platform/store/PreferenceStore.h"

namespace pv {

// Preferences that live only as long as the process: tests, and the fallback when the
// database cannot be used.
class MemoryPreferenceStore : public PreferenceStore {
public:
  int get_int(const std::string& key) override;
  float get_float(const std::string& key) override;
  std::string get_text(const std::string& key) override;
  void set_int(const std::string& key, int value) override;
  void set_float(const std::string& key, float value) override;
  void set_text(const std::string& key, const std::string& value) override;
  PrefKind kind(const std::string& key) override;

private:
  // Index order matches PrefKind's int_, float_, text.
  using Value = std::variant<int, float, std::string>;

  template <class T>
  T get(const std::string& key) const;

  std::map<std::string, Value> values_;
};

}  // namespace pv
