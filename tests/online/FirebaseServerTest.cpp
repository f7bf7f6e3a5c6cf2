// Integration with a real server of the hosted database's REST protocol, run from npm
// (tests/online/server; scripts/install-deps.sh installs it). Skipped where node or the
// package is missing.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "Answers.h"
#include "OnlineTestSupport.h"
#include "platform/online/RestDatabase.h"

// POSIX leaves the declaration of this variable to the program. The constructor below hands it to
// posix_spawn, so node starts with the same environment as the test.
extern char** environ;

namespace pv {
namespace {

using nlohmann::json;
using test::Answers;

// Walks PATH from left to right and returns the first "node" this process may execute, or an empty
// string when there is none. An empty entry stands for the current folder: "/a::/b" tries /a/node,
// ./node and /b/node.
std::string find_node() {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/bin:/bin";
  size_t start = 0;
  // The "<=" gives a trailing colon its empty entry: for "/a:" start becomes 3, equal to the size,
  // and ./node is tried before the loop breaks.
  while (start <= dirs.size()) {
    size_t colon = dirs.find(':', start);
    std::string dir = dirs.substr(start, colon == std::string::npos ? std::string::npos : colon - start);
    std::string candidate = (dir.empty() ? "." : dir) + "/node";
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
    if (colon == std::string::npos) break;
    start = colon + 1;
  }
  return {};
}

bool port_open(int port) {
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = htons(static_cast<uint16_t>(port));
  bool ok = connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
  close(fd);
  return ok;
}

// `firebase-server -e` (REST enabled) on a loopback port, for the lifetime of the object.
class NodeDbServer {
public:
  // Leaves why_not_ empty only when the server accepts connections. Any other outcome stores a
  // reason there, which SetUp turns into a skip message rather than a failure.
  NodeDbServer() {
    std::string script = std::string(PARVELLO_TEST_DIR) + "/online/server/node_modules/.bin/firebase-server";
    std::string node = find_node();
    if (node.empty()) {
      why_not_ = "node is not installed";
      return;
    }
    if (!std::filesystem::exists(script)) {
      why_not_ = "firebase-server is not installed (npm ci in tests/online/server)";
      return;
    }
    // The port is already released when this returns, which lets node bind it itself.
    port_ = test::unused_port();
    std::string port = std::to_string(port_);
    std::vector<std::string> args{node, script, "-p", port, "-a", "127.0.0.1", "-e"};
    // posix_spawn wants mutable char pointers ended by a null. They point into the strings of
    // args, so args must stay unchanged until the spawn call has returned.
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    int rc = posix_spawn(&pid_, node.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
      // After a failed spawn the pid has no defined value; -1 makes the destructor leave without
      // signalling anything.
      pid_ = -1;
      why_not_ = "node could not be started";
      return;
    }
    // Checking exited() as well ends the wait at once when node dies during startup, instead of
    // polling a dead port for the full 20 seconds of wait_for.
    bool up = test::wait_for([this] { return port_open(port_) || exited(); });
    if (!up || exited()) why_not_ = "firebase-server did not start";
  }
  // Asks the process to stop with SIGTERM and polls until it is gone; if that times out, SIGKILL
  // and a blocking waitpid follow, so no zombie stays behind. A process that never started or has
  // already exited is not signalled.
  ~NodeDbServer() {
    if (pid_ <= 0 || exited()) return;
    kill(pid_, SIGTERM);
    if (!test::wait_for([this] { return exited(); })) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }

  const std::string& why_not() const { return why_not_; }
  std::string base() const { return "http://127.0.0.1:" + std::to_string(port_); }

private:
  // Polls without blocking. The result is kept in done_ because a successful waitpid reaps the
  // child: a second call could not report it again, and the pid might by then belong to another
  // process.
  bool exited() {
    if (done_) return true;
    done_ = waitpid(pid_, nullptr, WNOHANG) == pid_;
    return done_;
  }

  pid_t pid_ = -1;
  int port_ = 0;
  bool done_ = false;
  std::string why_not_;
};

class FirebaseServerTest : public ::testing::Test {
protected:
  void SetUp() override {
    test::drain_log();
    if (!server.why_not().empty()) GTEST_SKIP() << server.why_not();
  }
  void TearDown() override { test::drain_log(); }

  // Sends the requests made by the callback through a new client and returns once they are
  // answered. Results are copied out, so they stay usable after the client is gone; tests index
  // them in the order of their next() calls.
  std::vector<DbResult> run(const std::function<void(RestDatabase&, Answers&)>& requests) {
    RestDatabase db(server.base(), "test-token", false);
    Answers answers;
    requests(db, answers);
    EXPECT_TRUE(answers.wait_all());
    std::vector<DbResult> out;
    for (size_t i = 0; i < answers.count(); ++i) out.push_back(answers.result(i));
    return out;
  }

  // GoogleTest builds a new fixture for each test, so each one starts and stops its own server
  // process.
  NodeDbServer server;
};

TEST_F(FirebaseServerTest, NestedRecordWrittenAndReadBack) {
  auto r = run([](RestDatabase& db, Answers& a) {
    DbRef kim = db.root().child("quorvel_user").child("kim");
    kim.set_raw(R"({"pw":"1234","pid":"d1","date":"2020-03-05 10:00:00","coin":"0","win":"0/0"})", a.next());
    // Writing one child must replace only that field: the whole record read back as r[4] has coin
    // "70" and its other four fields as first written.
    kim.child("coin").set("70", a.next());
    kim.child("pw").get(a.next());
    kim.child("coin").get(a.next());
    kim.get(a.next());
    // Nothing is written for lee, so r[5] must be a success whose value does not exist, not a
    // failure.
    db.root().child("quorvel_user").child("lee").child("pw").get(a.next());
  });
  ASSERT_EQ(r.size(), 6u);
  for (const auto& x : r) EXPECT_TRUE(x.ok);
  EXPECT_EQ(r[2].text(), "1234");
  EXPECT_EQ(r[3].text(), "70");
  EXPECT_EQ(r[4].value, json::parse(R"({"pw":"1234","pid":"d1","date":"2020-03-05 10:00:00","coin":"70","win":"0/0"})"));
  EXPECT_FALSE(r[5].exists);
}

TEST_F(FirebaseServerTest, ListsNumbersDeletesAndEncodedSegments) {
  auto r = run([](RestDatabase& db, Answers& a) {
    DbRef game = db.root().child("quorvel_rank").child("jewel");
    game.child("z_rank").set_raw(R"({"rank":["900;100;a;20200305;20200301;d1","800;200;b;20200305;20200301;d2"]})", a.next());
    game.child("max").set(2, a.next());
    // List entries are addressed by their zero-based index as a path segment, so "1" is the entry
    // starting with 800.
    game.child("z_rank").child("rank").child("1").get(a.next());
    game.child("max").get(a.next());
    // Writing null deletes the value: r[3] still reads "2", while r[5], the same read after this
    // write, finds nothing.
    game.child("max").set(nullptr, a.next());
    game.child("max").get(a.next());
    // A name with a space and non-ASCII letters has to survive the encoding in the URL on both the
    // write and the read.
    db.root().child("quorvel_user").child("김 철수").child("pw").set("비밀", a.next());
    db.root().child("quorvel_user").child("김 철수").child("pw").get(a.next());
  });
  ASSERT_EQ(r.size(), 8u);
  for (const auto& x : r) EXPECT_TRUE(x.ok);
  EXPECT_EQ(r[2].text(), "800;200;b;20200305;20200301;d2");
  EXPECT_EQ(r[3].text(), "2");
  EXPECT_FALSE(r[5].exists);
  EXPECT_EQ(r[7].text(), "비밀");
}

}  // namespace
}  // namespace pv
