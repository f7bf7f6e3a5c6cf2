#pragma once
#include "platform/online/PasswordHasher.h"

namespace pv {

// libsodium's crypto_pwhash_str on a thread of its own per request. The cost is a setting:
// `ops` passes over `mem_kib` KiB of memory.
class SodiumPasswordHasher : public PasswordHasher {
public:
  SodiumPasswordHasher(int ops, int mem_kib, bool deterministic);
  PasswordTask<std::string> hash(const std::string& password) override;
  PasswordTask<bool> verify(const std::string& stored, const std::string& password) override;

private:
  unsigned long long ops_;
  size_t mem_bytes_;
  bool deterministic_;
};

}  // namespace pv
