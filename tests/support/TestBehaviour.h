#pragma once
#include "platform/engine/Registry.h"

// Adds a test's own behaviour class to the registry as the test program starts (the modules
// register theirs from the app's list; a test double belongs to no module). The test
// program's own objects are always linked, so the registration is never dropped.
#define PV_TEST_BEHAVIOUR(cls)                                                            \
  namespace {                                                                             \
  [[maybe_unused]] const bool pv_test_registered_##cls = ::pv::Registry::get().add<cls>(#cls); \
  }
