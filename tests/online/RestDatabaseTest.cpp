/*
 * Runs RestDatabase against small HTTP servers and checks the requests it sends, what it makes of
 * good and bad answers, and the order in which answers arrive. A test typically gives
 * TestHttpServer a handler that plays the hosted database, issues requests with callbacks taken
 * from Answers, blocks in wait_all, and then looks at the results, the targets the server saw and
 * the debug log. Handlers run while the test thread is busy elsewhere, so the stores they use keep
 * their maps behind a mutex. Without cpp-httplib all of this is replaced by one skipped test.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <random>

#include "Answers.h"
#include "OnlineTestSupport.h"
#include "TestHttpServer.h"
#include "platform/online/RestDatabase.h"

namespace pv {
namespace {

#ifndef PARVELLO_HAVE_HTTPLIB
// Keeps a build without the HTTP library visible in the test report as a skip, rather than as a
// suite with no tests in it.
TEST(RestDatabaseTest, NeedsTheTestServer) {
  GTEST_SKIP() << "test_online is built without cpp-httplib (PARVELLO_HAVE_HTTPLIB)";
}
#else

using nlohmann::json;
using test::Answers;
using test::TestHttpServer;

// Keeps PUT bodies by path and gives them back on GET, "null" for what was never written.
class MemoryStore {
public:
  void serve(const httplib::Request& req, httplib::Response& res) {
    std::lock_guard lock(mutex_);
    if (req.method == "PUT") {
      bodies_[req.path] = req.body;
      res.set_content(req.body, "application/json");
    } else {
      // Looks the path up with find, because operator[] would add an empty body for a path that
      // was only read, and the next GET would then return that instead of "null".
      auto it = bodies_.find(req.path);
      res.set_content(it == bodies_.end() ? "null" : it->second, "application/json");
    }
  }

private:
  std::mutex mutex_;
  // Keyed by the request path as sent, so the ".json" ending is part of the key.
  std::map<std::string, std::string> bodies_;
};

// Empties the debug log before and after each test, so that the tests counting "failed" lines see
// only those their own requests caused.
class RestDatabaseTest : public ::testing::Test {
protected:
  void SetUp() override { test::drain_log(); }
  void TearDown() override { test::drain_log(); }

  // Limits short enough that a broken connection fails a test in seconds. Tests that need a
  // tighter time or size limit start from these and change one field.
  static RestLimits quick() {
    RestLimits limits;
    limits.connect_timeout_ms = 2000;
    limits.total_timeout_ms = 5000;
    return limits;
  }
  // One request through a threaded client, waited for.
  static DbResult get_one(RestDatabase& db, const std::vector<std::string>& path) {
    Answers answers;
    db.get(path, answers.next());
    EXPECT_TRUE(answers.wait_all());
    // Falls back to a default DbResult unless exactly one answer came, so a timeout is reported by
    // the check above and not by reading a result that isn't there.
    return answers.count() == 1 ? answers.result(0) : DbResult{};
  }
};

TEST_F(RestDatabaseTest, WritesAndReadsBackJsonAtPathDotJson) {
  MemoryStore store;
  TestHttpServer server([&](const auto& req, auto& res) { store.serve(req, res); });
  // The base address is given with a trailing slash here, and the targets expected below still
  // have a single slash before the first segment.
  RestDatabase db(server.base() + "/", "", false, quick());
  Answers answers;
  db.root().child("quorvel").child("num").set("3", answers.next());
  db.root().child("quorvel").child("num").get(answers.next());
  db.root().child("quorvel").child("notice1").get(answers.next());
  db.root().child("quorvel_user").child("kim").set_raw(R"({"pw":"1","pid":"d"})", answers.next());
  ASSERT_TRUE(answers.wait_all());
  EXPECT_TRUE(answers.result(0).ok);
  EXPECT_EQ(answers.result(1).text(), "3");
  EXPECT_TRUE(answers.result(2).ok);
  // A path never written is a successful request whose value is absent: the store answers "null",
  // which gives ok true and exists false.
  EXPECT_FALSE(answers.result(2).exists);
  EXPECT_TRUE(answers.result(3).ok);
  EXPECT_EQ(server.targets(), (std::vector<std::string>{
                                  "PUT /quorvel/num.json", "GET /quorvel/num.json",
                                  "GET /quorvel/notice1.json", "PUT /quorvel_user/kim.json"}));
  json out;
  ASSERT_TRUE(db.read_now("quorvel_user/kim", out));
  // The raw text travels as written, key order included.
  EXPECT_EQ(out.dump(), R"({"pid":"d","pw":"1"})");
}

// A server with conditional writes: it gives each value's ETag when asked and refuses (412,
// with the value it holds) a PUT whose if-match is not the value's ETag any more.
class ETagStore {
public:
  void serve(const httplib::Request& req, httplib::Response& res) {
    std::lock_guard lock(mutex_);
    // The first request for a path, read or write, creates its entry as "null", so an absent value
    // has an ETag too and a client can make its write depend on the absence.
    std::string& value = values_.try_emplace(req.path, "null").first->second;
    // The tag is computed from the content, so it changes when the text does, and writing the same
    // text again gives the same tag.
    const std::string etag = "\"v" + std::to_string(std::hash<std::string>{}(value)) + "\"";
    if (req.method == "GET") {
      if (req.get_header_value("X-Firebase-ETag") == "true") res.set_header("ETag", etag);
      res.set_content(value, "application/json");
      return;
    }
    // Recorded before the check, so refused PUTs are listed too; a PUT without the header adds an
    // empty string.
    if_matches_.push_back(req.get_header_value("if-match"));
    // A PUT with no if-match header skips this check and is written unconditionally.
    if (req.has_header("if-match") && req.get_header_value("if-match") != etag) {
      res.status = 412;
      res.set_content(value, "application/json");
      return;
    }
    value = req.body;
    res.set_content(req.body, "application/json");
  }
  // Another client's write, between this client's GET and PUT.
  void overwrite(const std::string& path, const std::string& value) {
    std::lock_guard lock(mutex_);
    values_[path] = value;
  }
  std::vector<std::string> if_matches() {
    std::lock_guard lock(mutex_);
    return if_matches_;
  }

private:
  std::mutex mutex_;
  std::map<std::string, std::string> values_;
  std::vector<std::string> if_matches_;
};

TEST_F(RestDatabaseTest, AConditionalWriteSendsTheValuesETagBackAndAChangeMeanwhileIsAConflict) {
  ETagStore store;
  bool race = false;
  TestHttpServer server([&](const httplib::Request& req, httplib::Response& res) {
    // The overwrite comes before serve, so the tag the client got from its GET is already stale
    // when its PUT is checked. For "lee", the GET returned the tag of "null", the value is now
    // {"pid":"other"}, and the PUT is answered with 412 and that value. overwrite releases the
    // store's mutex before serve locks it again.
    if (race && req.method == "PUT") store.overwrite(req.path, R"({"pid":"other"})");
    store.serve(req, res);
  });
  RestDatabase db(server.base(), "", false, quick());
  Answers first;
  // A null expected value means "write only if nothing is there". The store holds "null" for this
  // path, so the tags match and the write goes through.
  db.root().child("quorvel_user").child("kim").set_raw_if(nullptr, R"({"pid":"me"})", first.next());
  ASSERT_TRUE(first.wait_all());
  EXPECT_TRUE(first.result(0).ok);
  EXPECT_FALSE(first.result(0).conflict);

  Answers taken;  // the ID exists now: nothing is sent but the GET
  db.root().child("quorvel_user").child("kim").set_raw_if(nullptr, R"({"pid":"you"})", taken.next());
  ASSERT_TRUE(taken.wait_all());
  EXPECT_TRUE(taken.result(0).conflict);
  EXPECT_EQ(taken.result(0).value, (json{{"pid", "me"}}));

  race = true;  // another client writes between the GET and the PUT: the server refuses ours
  Answers raced;
  db.root().child("quorvel_user").child("lee").set_raw_if(nullptr, R"({"pid":"me"})", raced.next());
  ASSERT_TRUE(raced.wait_all());
  // A conflict is still an answered request: ok stays true, conflict is set, and value carries
  // what the server holds instead of ours.
  EXPECT_TRUE(raced.result(0).ok);
  EXPECT_TRUE(raced.result(0).conflict);
  EXPECT_EQ(raced.result(0).value, (json{{"pid", "other"}}));
  // Two PUTs reached the store, the first write and the raced one. The attempt on the taken ID
  // stopped after its GET, so it left no entry.
  ASSERT_EQ(store.if_matches().size(), 2u);
  for (const std::string& tag : store.if_matches()) EXPECT_FALSE(tag.empty());
}

TEST_F(RestDatabaseTest, EachClientAnswersInOrderUnderConcurrentRequests) {
  std::atomic<int> seed{1};
  TestHttpServer server([&](const httplib::Request& req, httplib::Response& res) {
    // Earlier requests are made slower at random, so a client that did not keep order would
    // answer out of it.
    std::mt19937 rng(seed++);
    std::this_thread::sleep_for(std::chrono::milliseconds(rng() % 8));
    // Drops the leading slash and the five characters of ".json": "/c0_3.json" has 10 characters,
    // so 4 are taken from index 1, giving "c0_3". Each answer thus names the request it belongs
    // to.
    std::string name = req.path.substr(1, req.path.size() - 6);  // "/<name>.json"
    res.set_content(json(name).dump(), "application/json");
  });
  const int clients = 3, each = 25;
  std::vector<std::unique_ptr<RestDatabase>> dbs;
  // Sized before the threads start and not resized afterwards, so each caller can use its own
  // element without a lock.
  std::vector<Answers> answers(clients);
  for (int c = 0; c < clients; ++c) dbs.push_back(std::make_unique<RestDatabase>(server.base(), "", false, quick()));
  std::vector<std::thread> callers;
  for (int c = 0; c < clients; ++c) {
    // c is captured by value because the loop goes on changing it while the thread runs; the rest
    // is shared by reference and outlives the join below.
    callers.emplace_back([&, c] {
      for (int i = 0; i < each; ++i) dbs[c]->root().child("c" + std::to_string(c) + "_" + std::to_string(i)).get(answers[c].next());
    });
  }
  // Joined first, so that every request has been issued before wait_all is asked whether all are
  // answered.
  for (auto& t : callers) t.join();
  for (int c = 0; c < clients; ++c) {
    ASSERT_TRUE(answers[c].wait_all());
    for (int i = 0; i < each; ++i) {
      EXPECT_EQ(answers[c].request_of(i), static_cast<size_t>(i));
      EXPECT_EQ(answers[c].result(i).text(), "c" + std::to_string(c) + "_" + std::to_string(i));
    }
  }
}

TEST_F(RestDatabaseTest, BadAnswersAreFailures) {
  struct Case {
    const char* name;
    int status;
    std::string body;
    bool chunked;
    bool write_ok;  // the answer to a write is not read as a value, only its status and size
  };
  // 3000 characters and two quotes make 3002 bytes, above the 2048 allowed below, while the JSON
  // itself is valid: only the size can make it fail.
  const std::string big = json(std::string(3000, 'x')).dump();
  const Case cases[] = {
      {"server error", 500, "null", false, false},
      {"not found", 404, "\"x\"", false, false},
      {"refused auth", 401, R"({"error":"Permission denied"})", false, false},
      {"malformed JSON", 200, "{\"a\": ", false, true},
      {"empty body", 200, "", false, true},
      {"too large", 200, big, false, false},
      {"too large without a length", 200, big, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestHttpServer server([&](const httplib::Request&, httplib::Response& res) {
      res.status = c.status;
      if (c.chunked) {
        // A chunked answer carries no Content-Length, so the client can find out that it is too
        // large only while reading the body.
        res.set_chunked_content_provider("application/json", [&](size_t, httplib::DataSink& sink) {
          sink.write(c.body.data(), c.body.size());
          sink.done();
          return true;
        });
      } else {
        res.set_content(c.body, "application/json");
      }
    });
    RestLimits limits = quick();
    limits.max_body = 2048;
    RestDatabase db(server.base(), "", false, limits);
    Answers answers;
    db.root().child("a").get(answers.next());
    db.root().child("a").set("v", answers.next());
    ASSERT_TRUE(answers.wait_all());
    EXPECT_FALSE(answers.result(0).ok);
    EXPECT_EQ(answers.result(0).text(), "");
    EXPECT_EQ(answers.result(1).ok, c.write_ok);
    // Draining also empties the log for the next case. The read fails in each case, giving one
    // line; a failed write gives the second. An empty body with status 200, for example, fails the
    // read but not the write, so one line is expected.
    EXPECT_EQ(test::count_lines(test::drain_log(), "failed"), c.write_ok ? 1 : 2);
  }
}

TEST_F(RestDatabaseTest, AnAnswerWithinTheSizeLimitIsRead) {
  // 1002 bytes with the quotes, under the limit of 2048: the counterpart to the "too large" cases
  // above.
  const std::string body = json(std::string(1000, 'x')).dump();
  TestHttpServer server([&](const auto&, auto& res) { res.set_content(body, "application/json"); });
  RestLimits limits = quick();
  limits.max_body = 2048;
  RestDatabase db(server.base(), "", false, limits);
  EXPECT_EQ(get_one(db, {"a"}).text(), std::string(1000, 'x'));
}

TEST_F(RestDatabaseTest, ASlowServerTimesOut) {
  std::atomic<bool> release{false};
  TestHttpServer server([&](const auto&, auto& res) {
    // Holds the answer back until the test has its result, far beyond the client's 200 ms;
    // wait_for gives up after 20 seconds if release is never set.
    test::wait_for([&] { return release.load(); });
    res.set_content("1", "application/json");
  });
  RestLimits limits = quick();
  limits.total_timeout_ms = 200;
  RestDatabase db(server.base(), "", false, limits);
  DbResult r = get_one(db, {"a"});
  // Set before the checks, so the handler can finish and the server needn't sit out the 20 seconds
  // when it is torn down.
  release = true;
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(test::count_lines(test::drain_log(), "failed"), 1);
}

TEST_F(RestDatabaseTest, NoServerIsAFailure) {
  RestDatabase db("http://127.0.0.1:" + std::to_string(test::unused_port()), "", false, quick());
  EXPECT_FALSE(get_one(db, {"a"}).ok);
}

TEST_F(RestDatabaseTest, RefusedSegmentsSendNoRequest) {
  MemoryStore store;
  TestHttpServer server([&](const auto& req, auto& res) { store.serve(req, res); });
  RestDatabase db(server.base(), "", false, quick());
  const char* refused[] = {"", ".", "..", "a.b", "$x", "a#b", "[0]", "kim/pw", "a\nb", "\x1f"};
  Answers answers;
  for (const char* s : refused) {
    db.root().child("quorvel_user").child(s).get(answers.next());
    db.root().child("quorvel_user").child(s).set("x", answers.next());
    db.root().child("quorvel_user").child(s).set_raw("\"x\"", answers.next());
  }
  // Keys inside a written value are held to the path rules as well: "a/b" is refused although the
  // path itself is fine.
  db.root().child("quorvel_user").set(json::parse(R"({"a/b":1})"), answers.next());
  ASSERT_TRUE(answers.wait_all());
  // Ten segments with three requests each, plus the write above, make 31 answers. A refused
  // request still gets its callback, with ok false.
  for (size_t i = 0; i < answers.count(); ++i) EXPECT_FALSE(answers.result(i).ok) << i;
  json out;
  EXPECT_FALSE(db.read_now("quorvel_user/a.b", out));
  // The doubled slash makes an empty segment, which the blocking calls refuse just as child("") is
  // refused above.
  EXPECT_FALSE(db.write_now("quorvel_user//pw", "x"));
  EXPECT_TRUE(server.targets().empty());
}

TEST_F(RestDatabaseTest, SegmentsArePercentEncoded) {
  MemoryStore store;
  TestHttpServer server([&](const auto& req, auto& res) { store.serve(req, res); });
  RestDatabase db(server.base(), "", false, quick());
  get_one(db, {"quorvel_user", "김 철수", "a?b&c=d"});
  ASSERT_EQ(server.targets().size(), 1u);
  // Each UTF-8 byte outside the plain set is escaped on its own, so one Korean syllable becomes
  // three escapes. The "?", "&" and "=" must be escaped too, or the server would take the rest of
  // the segment for a query.
  EXPECT_EQ(server.targets()[0], "GET /quorvel_user/%EA%B9%80%20%EC%B2%A0%EC%88%98/a%3Fb%26c%3Dd.json");
}

TEST_F(RestDatabaseTest, AuthTokenIsSentButNeverLogged) {
  const std::string token = "s3cr3t/tok+en=";
  std::mutex mutex;
  std::vector<std::string> seen;
  int calls = 0;
  TestHttpServer server([&](const httplib::Request& req, httplib::Response& res) {
    std::lock_guard lock(mutex);
    seen.push_back(req.get_param_value("auth"));
    // The first read succeeds; the second read and the write get 500, which accounts for the two
    // "failed" lines expected below.
    res.status = ++calls == 1 ? 200 : 500;  // a failure makes the client log
    res.set_content("\"v\"", "application/json");
  });
  RestDatabase db(server.base(), token, false, quick());
  Answers answers;
  db.root().child("a").get(answers.next());
  db.root().child("a").get(answers.next());
  db.root().child("a").set("x", answers.next());
  ASSERT_TRUE(answers.wait_all());
  EXPECT_TRUE(answers.result(0).ok);
  EXPECT_FALSE(answers.result(1).ok);
  {
    std::lock_guard lock(mutex);
    // The server decodes the parameter, so the token must come back exactly as given; the check on
    // the target below covers its encoded form.
    EXPECT_EQ(seen, std::vector<std::string>(3, token));
  }
  EXPECT_NE(server.targets()[0].find("?auth=s3cr3t%2Ftok%2Ben%3D"), std::string::npos);

  auto log = test::drain_log();
  EXPECT_EQ(test::count_lines(log, "failed"), 2);
  for (const auto& line : log) {
    // Searches for the start of the token, which percent-encoding leaves unchanged, so both the
    // plain and the encoded form would be found.
    EXPECT_EQ(line.find("s3cr3t"), std::string::npos) << line;
  }
}

TEST_F(RestDatabaseTest, OfflineSendsNothing) {
  MemoryStore store;
  TestHttpServer server([&](const auto& req, auto& res) { store.serve(req, res); });
  RestDatabase db(server.base(), "", false, quick());
  db.set_offline(true);
  EXPECT_FALSE(get_one(db, {"a"}).ok);
  json out;
  // Offline applies to the blocking call as well as to the queued one; the empty target list below
  // shows that neither reached the server.
  EXPECT_FALSE(db.read_now("a", out));
  EXPECT_TRUE(server.targets().empty());
}

TEST_F(RestDatabaseTest, DeterministicAnswersWaitForPump) {
  MemoryStore store;
  TestHttpServer server([&](const auto& req, auto& res) { store.serve(req, res); });
  RestDatabase db(server.base(), "", true, quick());
  std::vector<std::string> seen;
  // Written without a callback; the read after it must still see the 7, so the two have to be
  // carried out in order.
  db.root().child("n").set(7);
  db.root().child("n").get([&](const DbResult& r) { seen.push_back(r.text()); });
  // With the third constructor argument true, no answer is delivered until pump is called, and a
  // single pump then delivers the read's answer before it returns.
  EXPECT_TRUE(seen.empty());
  db.pump();
  EXPECT_EQ(seen, std::vector<std::string>{"7"});
}

#endif  // PARVELLO_HAVE_HTTPLIB

}  // namespace
}  // namespace pv
