/*
 * Wraps a preference store so that the recorder is told of a key before the call goes on to the
 * store. Asking for a key's kind counts as a read too.
 */
#include "platform/engine/PreferenceTap.h"

#include "platform/engine/Recorder.h"

namespace pv {

// The inner store is passed, so the recorder's own look-ups do not come back through this tap.
void PreferenceTap::read(const std::string& key) { recorder_.pref_read(key, *inner_); }

void PreferenceTap::written(const std::string& key) { recorder_.pref_written(key); }

int PreferenceTap::get_int(const std::string& key) {
  read(key);
  return inner_->get_int(key);
}

float PreferenceTap::get_float(const std::string& key) {
  read(key);
  return inner_->get_float(key);
}

std::string PreferenceTap::get_text(const std::string& key) {
  read(key);
  return inner_->get_text(key);
}

PrefKind PreferenceTap::kind(const std::string& key) {
  read(key);
  return inner_->kind(key);
}

void PreferenceTap::set_int(const std::string& key, int value) {
  written(key);
  inner_->set_int(key, value);
}

void PreferenceTap::set_float(const std::string& key, float value) {
  written(key);
  inner_->set_float(key, value);
}

void PreferenceTap::set_text(const std::string& key, const std::string& value) {
  written(key);
  inner_->set_text(key, value);
}

}  // namespace pv
