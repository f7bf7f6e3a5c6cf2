#pragma once
#include <string>

#include "platform/online/PasswordTask.h"

namespace pv {

// Salted argon2id hashes of account passwords in their standard self-describing text form
// ("$argon2id$v=19$m=...,t=...,p=1$salt$hash"). Hashing and checking run off the frame thread.
class PasswordHasher {
public:
  virtual ~PasswordHasher() = default;
  // The hash's text form; empty when hashing failed (out of memory).
  virtual PasswordTask<std::string> hash(const std::string& password) = 0;
  // True when `password` is the one `stored` was made from.
  virtual PasswordTask<bool> verify(const std::string& stored, const std::string& password) = 0;

  // Whether a stored value is such a hash (anything else is a password kept in the clear).
  static bool is_hash(const std::string& stored) { return stored.rfind("$argon2id$", 0) == 0; }
};

}  // namespace pv
