#pragma once
#include <string>

#include "platform/store/PreferenceStore.h"

namespace pv {

class Recorder;

// The engine's view of the preference store: every call goes to the store behind it, and the
// recorder hears of each key as it is first read or written, so that a match keeps the keys
// it started from.
class PreferenceTap : public PreferenceStore {
public:
  PreferenceTap(PreferenceStore* inner, Recorder& recorder) : inner_(inner), recorder_(recorder) {}
  PreferenceStore* inner() const { return inner_; }

  int get_int(const std::string& key) override;
  float get_float(const std::string& key) override;
  std::string get_text(const std::string& key) override;
  void set_int(const std::string& key, int value) override;
  void set_float(const std::string& key, float value) override;
  void set_text(const std::string& key, const std::string& value) override;
  PrefKind kind(const std::string& key) override;

private:
  void read(const std::string& key);
  void written(const std::string& key);

  PreferenceStore* inner_;
  Recorder& recorder_;
};

}  // namespace pv
