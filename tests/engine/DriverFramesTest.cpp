/*
 * Runs five frames, one of them slow, through the driver's frames command and checks the times it
 * reports.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "support/TestApp.h"

namespace pv::test {
namespace {

// Takes a while on one frame, as a heavy moment would.
class t_slow_frame : public Behaviour {
public:
  void update() override {
    // The third of the five frames sleeps. sleep_for waits at least the time given, so 5 ms is a
    // firm lower bound but no upper one.
    if (++frames == 3) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  int frames = 0;
};

TEST(DriverFrames, TheAnswerCarriesTheLogicTimeOfTheFramesItRan) {
  TestApp t;
  t.engine().create("g_0")->add_behaviour(std::make_unique<t_slow_frame>());
  nlohmann::json a = t.cmd({{"cmd", "frames"}, {"n", 5}});
  ASSERT_TRUE(a["ok"]);
  EXPECT_GE(a["slowest_ms"].get<double>(), 5.0) << "the frame that slept";
  EXPECT_GE(a["logic_ms"].get<double>(), a["slowest_ms"].get<double>()) << "the total holds every frame";
  // Zero frames is a valid request and reports zero times.
  nlohmann::json none = t.cmd({{"cmd", "frames"}, {"n", 0}});
  EXPECT_EQ(none["logic_ms"], 0.0);
  EXPECT_EQ(none["slowest_ms"], 0.0);
}

}  // namespace
}  // namespace pv::test
