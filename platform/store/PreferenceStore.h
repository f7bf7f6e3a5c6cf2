#pragma once
#include <string>

namespace pv {

enum class PrefKind { none, int_, float_, text };

// The persistent key-value store. A key holds one value of one kind; reading a key that was
// never written, or was written with another kind, gives the asked kind's default.
class PreferenceStore {
public:
  virtual ~PreferenceStore() = default;
  virtual int get_int(const std::string& key) = 0;
  virtual float get_float(const std::string& key) = 0;
  virtual std::string get_text(const std::string& key) = 0;
  virtual void set_int(const std::string& key, int value) = 0;
  virtual void set_float(const std::string& key, float value) = 0;
  virtual void set_text(const std::string& key, const std::string& value) = 0;
  virtual PrefKind kind(const std::string& key) = 0;
};

}  // namespace pv
