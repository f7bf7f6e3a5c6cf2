// Run under ThreadSanitizer too: cmake -B build-tsan -DPARVELLO_TSAN=ON (see docs).
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "OnlineTestSupport.h"
#include "platform/online/DbHandlers.h"
#include "platform/online/EmbeddedDatabase.h"
#include "platform/online/Handover.h"
#include "platform/online/HandoverList.h"

namespace pv {
namespace {

// Each value is 4096 copies of one letter, so a mix of two values would show up as a second letter
// or a wrong length. The reader may miss values, since set replaces one not yet taken.
TEST(Handover, AValueFromAnotherThreadArrivesWhole) {
  Handover<std::string> slot;
  std::atomic<bool> finished{false};
  std::thread writer([slot, &finished] {
    for (int i = 0; i < 300; ++i) slot.set(std::string(4096, static_cast<char>('a' + i % 26)));
    finished = true;
  });
  int taken = 0;
  std::string value;
  auto check = [&] {
    ++taken;
    ASSERT_EQ(value.size(), 4096u);
    ASSERT_EQ(value.find_first_not_of(value[0]), std::string::npos);
  };
  // The writer sets finished after its last value, so the loop can end with that value still in
  // the slot; the take after join picks it up. If the loop already took it, value still holds it:
  // 299 % 26 is 13, the letter n.
  while (!finished) {
    if (slot.take(value)) check();
  }
  writer.join();
  if (slot.take(value)) check();
  EXPECT_GT(taken, 0);
  EXPECT_EQ(value, std::string(4096, 'a' + 299 % 26));  // the last value set is the last taken
}

TEST(Handover, TakeGivesAValueOnce) {
  Handover<int> slot;
  int out = -1;
  EXPECT_FALSE(slot.take(out));
  slot.set(4);
  EXPECT_TRUE(slot.has_value());
  EXPECT_TRUE(slot.take(out));
  EXPECT_EQ(out, 4);
  EXPECT_FALSE(slot.take(out));
  slot.set(5);
  // A cleared value counts as never set, so the next take must return false.
  slot.clear();
  EXPECT_FALSE(slot.take(out));
}

// The thread's copy shares the slot's state and keeps it alive after field is destroyed. There is
// no expectation: the test passes if the late set touches no freed memory, which a sanitizer build
// can detect.
TEST(Handover, AHandlerMayOutliveTheFieldItWasGivenFor) {
  std::thread late;
  {
    Handover<std::string> field;
    late = std::thread([copy = field] {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      copy.set("answer after the screen changed");
    });
  }
  late.join();
}

// Entries of different threads may interleave freely, but those of one thread must arrive complete
// and in order. The main thread drains the list while the writers are still appending.
TEST(HandoverList, AppendsFromManyThreadsKeepEachThreadsOrder) {
  HandoverList list;
  const int threads = 4, each = 500;
  std::vector<std::thread> writers;
  for (int t = 0; t < threads; ++t) {
    writers.emplace_back([list, t] {
      for (int i = 0; i < each; ++i) list.append(std::to_string(t) + ":" + std::to_string(i));
    });
  }
  std::vector<std::string> got;
  while (got.size() < static_cast<size_t>(threads * each)) {
    for (auto& s : list.take_all()) got.push_back(std::move(s));
    std::this_thread::yield();
  }
  for (auto& w : writers) w.join();
  EXPECT_EQ(list.size(), 0u);
  // Starting at -1 makes 0 the first number accepted from each thread. An entry "2:17" is then
  // right only if last[2] is 16, so lost, repeated and swapped entries all fail.
  std::vector<int> last(threads, -1);
  for (const auto& s : got) {
    int t = std::stoi(s.substr(0, s.find(':')));
    int i = std::stoi(s.substr(s.find(':') + 1));
    ASSERT_EQ(i, last[t] + 1) << s;
    last[t] = i;
  }
}

// The way behaviours use it: a worker-thread answer handed to the main thread's poll.
TEST(DbHandlers, HandOverAnswersFromTheWorker) {
  // Empties the log so that the count of "failed" lines at the end covers this test alone.
  test::drain_log();
  test::TempDir dir;
  EmbeddedDatabase db(dir.path(), false);
  ASSERT_TRUE(db.write_now("quorvel/num", 3));
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(db.write_now("r/rank/" + std::to_string(i), "e" + std::to_string(i)));

  Handover<std::string> num, missing;
  HandoverList entries;
  db.root().child("quorvel").child("num").get(DbHandlers::store_text(num));
  db.root().child("quorvel").child("none").get(DbHandlers::store_text(missing));
  for (int i = 0; i < 3; ++i) {
    db.root().child("r").child("rank").child(std::to_string(i)).get(DbHandlers::append_text(entries));
  }
  // The dot makes this key invalid, so the request fails: it appends nothing to entries and
  // accounts for the one "failed" line expected below. The missing value above is no failure and
  // logs none.
  db.root().child("r").child("bad.key").get(DbHandlers::append_text(entries));
  Handover<bool> done;
  // Requested last, so its answer marks the point where the earlier ones have been handed over and
  // the slots can be checked without further waiting.
  db.root().get([done](const DbResult&) { done.set(true); });

  std::string text;
  std::vector<std::string> got;
  bool finished = false;
  ASSERT_TRUE(test::wait_for([&] { return done.take(finished); }));
  ASSERT_TRUE(num.take(text));
  EXPECT_EQ(text, "3");
  EXPECT_FALSE(missing.has_value());
  EXPECT_EQ(entries.take_all(), (std::vector<std::string>{"e0", "e1", "e2"}));
  EXPECT_EQ(test::count_lines(test::drain_log(), "failed"), 1);
}

}  // namespace
}  // namespace pv
