#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/engine/Log.h"
#include "support/TestApp.h"

namespace pv::fuzz {

inline std::string bytes(const uint8_t* data, size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

// The log grows with every input otherwise; its lines are of no interest here.
inline void quiet() {
  Log::get().set_echo(false);
  Log::get().drain();
}

}  // namespace pv::fuzz
