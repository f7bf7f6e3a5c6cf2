// The hosted database's address: one the settings refuse is never contacted, the reachability
// probe included, and a quit with requests still pending never hangs on the network.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <optional>

#include "Answers.h"
#include "OnlineTestSupport.h"
#include "app/AppServices.h"
#include "platform/online/Device.h"
#include "platform/online/RestDatabase.h"

namespace pv {
namespace {

using Clock = std::chrono::steady_clock;

// A loopback socket standing in as the HTTP proxy: every connection to an address off this
// machine reaches it, so a test sees whether anything tried.
class ProxyTrap {
public:
  ProxyTrap() {
    for (const char* name : {"http_proxy", "HTTP_PROXY", "no_proxy", "NO_PROXY"}) {
      const char* value = std::getenv(name);
      saved_.push_back({name, value ? std::optional<std::string>(value) : std::nullopt});
      unsetenv(name);
    }
    setenv("http_proxy", ("http://127.0.0.1:" + std::to_string(socket_.port())).c_str(), 1);
  }
  ~ProxyTrap() {
    for (const auto& [name, value] : saved_) {
      if (value) setenv(name.c_str(), value->c_str(), 1);
      else unsetenv(name.c_str());
    }
  }
  bool contacted(int ms) const { return socket_.contacted(ms); }

private:
  test::ListeningSocket socket_;
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

class HostedAddress : public ::testing::Test {
protected:
  void SetUp() override { test::drain_log(); }
  void TearDown() override { test::drain_log(); }

  std::unique_ptr<AppServices> app_with(const std::string& settings) {
    std::ofstream(dir.file("settings.json")) << settings;
    AppOptions o;
    o.headless = true;
    o.memory_stores = true;
    o.data_dir = dir.path();
    return std::make_unique<AppServices>(o);
  }

  test::TempDir dir;
};

TEST_F(HostedAddress, ARefusedAddressIsNeverContactedNotEvenByTheReachabilityProbe) {
  ProxyTrap proxy;
  {
    auto app = app_with(R"({"db_url": "http://db.example.org/"})");
    EXPECT_TRUE(app->services().device->reachable());
    EXPECT_FALSE(proxy.contacted(500));
  }
  // The same address allowed is reached, through the trap: the test would see a contact.
  auto allowed = app_with(R"({"db_url": "http://db.example.org/", "db_allow_plain_http": true})");
  allowed->services().device->reachable();
  EXPECT_TRUE(proxy.contacted(5000));
}

TEST_F(HostedAddress, QuittingWithRequestsPendingReturnsWithinASecond) {
  test::ListeningSocket silent;  // takes connections, never answers
  const std::string url = "http://127.0.0.1:" + std::to_string(silent.port());
  for (bool deterministic : {false, true}) {
    SCOPED_TRACE(deterministic ? "headless" : "window");
    auto db = std::make_unique<RestDatabase>(url, "", deterministic);
    test::Answers answers;
    for (int i = 0; i < 3; ++i) db->root().child("quorvel").child("num").get(answers.next());
    db->root().child("quorvel_rank").child("jewel").child("max").set("1", answers.next());
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // the worker is inside its first request
    const auto before = Clock::now();
    db.reset();
    EXPECT_LE(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - before).count(), 1000);
    EXPECT_EQ(answers.count(), 0u);
  }
}

}  // namespace
}  // namespace pv
