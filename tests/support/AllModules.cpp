// Compiled into every test program: the app's modules are registered before the first test,
// as the app registers them before its first screen, so a test may read the game table or
// make a behaviour before it builds a TestApp.
#include <gtest/gtest.h>

#include "app/Modules.h"

namespace {

class AllModules : public ::testing::Environment {
public:
  void SetUp() override { pv::register_modules(); }
};

[[maybe_unused]] ::testing::Environment* const kAllModules = ::testing::AddGlobalTestEnvironment(new AllModules);

}  // namespace
