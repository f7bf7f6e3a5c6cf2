/*
 * These tests cover the two advert providers, which share one contract: show starts an advert and
 * takes a callback, and the result is handed over by a later pump, never inside show. The headless
 * provider answers with a result chosen beforehand, while the house provider runs a countdown on a
 * clock the test supplies. Results collects the answers so that their order and number can be
 * checked.
 */
#include <gtest/gtest.h>

#include "platform/online/HeadlessAdverts.h"
#include "platform/online/HouseAdverts.h"

namespace pv {
namespace {

// The callbacks point back to this object, so it must still exist at any pump that delivers a
// result.
class Results {
public:
  std::function<void(AdResult)> next() {
    return [this](AdResult r) { got.push_back(r); };
  }
  std::vector<AdResult> got;
};

TEST(HeadlessAdverts, ResultArrivesAtThePumpAfterTheShow) {
  HeadlessAdverts ads;
  EXPECT_FALSE(ads.is_initialised());
  ads.initialise("parvello-house", true);
  EXPECT_TRUE(ads.is_initialised());
  Results results;
  ads.show(results.next());
  EXPECT_TRUE(results.got.empty());
  EXPECT_EQ(ads.shown_count(), 1);
  ads.pump();
  EXPECT_EQ(results.got, std::vector<AdResult>{AdResult::finished});
  ads.pump();
  EXPECT_EQ(results.got.size(), 1u);
}

// A preset result is used up by one show: the second advert, with no preset, falls back to
// finished. An advert preset to fail still counts as shown.
TEST(HeadlessAdverts, SetNextAppliesToOneAdvert) {
  HeadlessAdverts ads;
  ads.initialise("id", true);
  Results results;
  ads.set_next(AdResult::skipped);
  ads.show(results.next());
  ads.pump();
  ads.show(results.next());
  ads.pump();
  ads.set_next(AdResult::failed);
  ads.show(results.next());
  ads.pump();
  EXPECT_EQ(results.got, (std::vector<AdResult>{AdResult::skipped, AdResult::finished, AdResult::failed}));
  EXPECT_EQ(ads.shown_count(), 3);
}

// A show refused for not being ready neither counts as shown nor uses up the preset, so the skip
// chosen earlier turns up on the first advert that does run.
TEST(HeadlessAdverts, NotReadyFailsWithoutShowing) {
  HeadlessAdverts ads;
  ads.set_ready(false);
  ads.initialise("id", true);
  EXPECT_FALSE(ads.is_initialised());
  Results results;
  ads.set_next(AdResult::skipped);
  ads.show(results.next());
  ads.pump();
  EXPECT_EQ(results.got, std::vector<AdResult>{AdResult::failed});
  EXPECT_EQ(ads.shown_count(), 0);
  ads.set_ready(true);
  ads.show(results.next());
  ads.pump();
  EXPECT_EQ(results.got.back(), AdResult::skipped);  // still the next one shown
}

class HouseAdvertsTest : public ::testing::Test {
protected:
  HouseAdverts make(bool enabled) {
    // The clock reads the fixture's now, so a test moves time by adding to it and needs no
    // waiting.
    HouseAdverts ads(enabled, [this] { return now; });
    ads.initialise("parvello-house", true);
    return ads;
  }
  double now = 100.0;
  Results results;
};

TEST_F(HouseAdvertsTest, WatchedToTheEndIsFinished) {
  HouseAdverts ads = make(true);
  ASSERT_TRUE(ads.is_initialised());
  ads.show(results.next());
  EXPECT_TRUE(ads.overlay().visible);
  EXPECT_EQ(ads.overlay().seconds_left, 5);
  now += 2.2;
  // 2.8 seconds remain and the overlay rounds up to 3, so it reaches 0 just when the countdown is
  // over.
  EXPECT_EQ(ads.overlay().seconds_left, 3);
  ads.pump();
  EXPECT_TRUE(results.got.empty());
  now += 2.8;
  EXPECT_EQ(ads.overlay().seconds_left, 0);
  ads.pump();
  EXPECT_EQ(results.got, std::vector<AdResult>{AdResult::finished});
  EXPECT_FALSE(ads.overlay().visible);
}

TEST_F(HouseAdvertsTest, ClosedEarlyIsSkipped) {
  HouseAdverts ads = make(true);
  ads.show(results.next());
  now += 4.9;
  ads.close();
  EXPECT_FALSE(ads.overlay().visible);
  EXPECT_TRUE(results.got.empty());  // delivered on the main thread's pump
  ads.pump();
  EXPECT_EQ(results.got, std::vector<AdResult>{AdResult::skipped});
  // Well past the five seconds, a further pump must not add a finished result to the skip already
  // given.
  now += 10;
  ads.pump();
  EXPECT_EQ(results.got.size(), 1u);
}

// Elapsed time decides the result, not the way it ended: closing at 5.0 seconds counts as watched
// even though no pump came before.
TEST_F(HouseAdvertsTest, ClosedAfterTheCountdownIsFinished) {
  HouseAdverts ads = make(true);
  ads.show(results.next());
  now += 5.0;
  ads.close();
  ads.pump();
  EXPECT_EQ(results.got, std::vector<AdResult>{AdResult::finished});
}

TEST_F(HouseAdvertsTest, FailsWhenTurnedOffOrAlreadyShowing) {
  HouseAdverts off = make(false);
  EXPECT_FALSE(off.is_initialised());
  off.show(results.next());
  EXPECT_FALSE(off.overlay().visible);
  off.pump();
  EXPECT_EQ(results.got, std::vector<AdResult>{AdResult::failed});

  HouseAdverts ads = make(true);
  ads.show(results.next());
  ads.show(results.next());
  ads.pump();
  // One failure comes from the provider that is turned off, the other from the second show. The
  // first advert has no result yet and stays on screen.
  EXPECT_EQ(results.got, (std::vector<AdResult>{AdResult::failed, AdResult::failed}));
  EXPECT_TRUE(ads.overlay().visible);

  // Built without make, so that initialise is never called.
  HouseAdverts fresh(true, [this] { return now; });
  fresh.show(results.next());
  fresh.pump();
  EXPECT_EQ(results.got.back(), AdResult::failed);
}

}  // namespace
}  // namespace pv
