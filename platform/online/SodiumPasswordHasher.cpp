/*
 * Starts a detached thread for each request and at once returns a task that shares its state with
 * that thread. The thread works on its own copies and not on the hasher, so the hasher may go away
 * while work is still running.
 */
#include "platform/online/SodiumPasswordHasher.h"

#include <sodium.h>

#include <algorithm>
#include <thread>

#include "platform/engine/Log.h"

namespace pv {

SodiumPasswordHasher::SodiumPasswordHasher(int ops, int mem_kib, bool deterministic)
    : ops_(std::max<unsigned long long>(ops, crypto_pwhash_OPSLIMIT_MIN)),
      mem_bytes_(std::max<size_t>(static_cast<size_t>(mem_kib) * 1024, crypto_pwhash_MEMLIMIT_MIN)),
      deterministic_(deterministic) {
  // A positive result means the library was already started, so only a negative one is a failure.
  if (sodium_init() < 0) log_line("passwords: libsodium could not start; hashing will fail");
}

PasswordTask<std::string> SodiumPasswordHasher::hash(const std::string& password) {
  PasswordTask<std::string> task(deterministic_);
  // Detached, so a screen that closes never waits for it; the task outlives the caller.
  std::thread([task, password = std::string(password), ops = ops_, mem = mem_bytes_]() mutable {
    char out[crypto_pwhash_STRBYTES];
    std::string result;
    if (crypto_pwhash_str(out, password.data(), password.size(), ops, mem) == 0) result = out;
    else log_line("passwords: hashing failed (out of memory)");
    // Wipes the thread's own copy, which is why the lambda is mutable; the caller's string is
    // untouched.
    sodium_memzero(password.data(), password.size());
    task.set(std::move(result));
  }).detach();
  return task;
}

PasswordTask<bool> SodiumPasswordHasher::verify(const std::string& stored, const std::string& password) {
  PasswordTask<bool> task(deterministic_);
  std::thread([task, stored, password = std::string(password)]() mutable {
    // Text too long to be a hash is refused unread. The cost comes from the stored text, so hashes
    // made under other settings still verify.
    bool same = stored.size() < crypto_pwhash_STRBYTES &&
                crypto_pwhash_str_verify(stored.c_str(), password.data(), password.size()) == 0;
    sodium_memzero(password.data(), password.size());
    task.set(same);
  }).detach();
  return task;
}

}  // namespace pv
