/*
 * These tests run the embedded database against a temporary folder and check both its answers and
 * the database.json it saves. Requests made with a callback are answered by a worker thread or, in
 * deterministic mode, by pump on the caller's thread; read_now and write_now answer at once.
 * Clients of one folder share a tree, so a change made through one shows in the others. Tests that
 * look at the file first flush, pump or close the database, because a write may reach the tree
 * before the disk.
 */
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <mutex>
#include <thread>

#include "Answers.h"
#include "OnlineTestSupport.h"
#include "platform/online/EmbeddedDatabase.h"
#include "platform/online/EmbeddedTree.h"
#include "platform/store/TextFile.h"

namespace pv {
namespace {

using nlohmann::json;
using test::Answers;

class EmbeddedDatabaseTest : public ::testing::Test {
protected:
  // The log is emptied before and after each test, so that tests which count log lines see just
  // their own.
  void SetUp() override { test::drain_log(); }
  void TearDown() override { test::drain_log(); }

  json read(Database& db, const std::string& path) {
    // The starting text differs from null, so a read that fails to fill it in cannot pass for an
    // absent value.
    json out = "unread";
    EXPECT_TRUE(db.read_now(path, out)) << path;
    return out;
  }
  // Reads the disk and not the tree; the text stays empty if there is no file.
  std::string saved_file() {
    std::string text;
    TextFile::read(dir.file("database.json"), text);
    return text;
  }

  test::TempDir dir;
};

TEST_F(EmbeddedDatabaseTest, AnswersFromTheWorkerInTheOrderIssued) {
  EmbeddedDatabase db(dir.path(), false);
  Answers answers;
  const int n = 200;
  for (int i = 0; i < n; ++i) {
    db.root().child("k").set(i, answers.next());
    db.root().child("k").get(answers.next());
  }
  // Callbacks point into answers, which is destroyed before db, so all of them must have arrived
  // before the test ends.
  ASSERT_TRUE(answers.wait_all());
  for (int i = 0; i < 2 * n; ++i) {
    ASSERT_EQ(answers.request_of(i), static_cast<size_t>(i));
    ASSERT_TRUE(answers.result(i).ok);
  }
  // Each read sees the write issued just before it.
  for (int i = 0; i < n; ++i) EXPECT_EQ(answers.result(2 * i + 1).text(), std::to_string(i));
}

TEST_F(EmbeddedDatabaseTest, DeterministicAnswersWaitForPumpOnTheCallersThread) {
  EmbeddedDatabase db(dir.path(), true);
  // This write takes effect without a pump, so the get below finds the value.
  db.write_now("quorvel/num", "2");
  std::vector<std::string> seen;
  std::thread::id answered_on;
  db.root().child("quorvel").child("num").get([&](const DbResult& r) {
    seen.push_back(r.text());
    answered_on = std::this_thread::get_id();
    // Asked from inside an answer: waits for the next frame.
    db.root().child("quorvel").child("missing").get([&](const DbResult& r2) {
      seen.push_back(r2.exists ? "value" : "absent");
    });
  });
  // Nothing may be answered before pump, even though the value is already in the tree.
  EXPECT_TRUE(seen.empty());
  db.pump();
  EXPECT_EQ(seen, std::vector<std::string>{"2"});
  EXPECT_EQ(answered_on, std::this_thread::get_id());
  // The nested request was queued while the first pump was running, so a second pump has to answer
  // it.
  db.pump();
  EXPECT_EQ(seen, (std::vector<std::string>{"2", "absent"}));
}

TEST_F(EmbeddedDatabaseTest, KeepsItsTreeAcrossARestart) {
  {
    EmbeddedDatabase db(dir.path(), true);
    db.root().child("quorvel_user").child("kim").set_raw(
        R"({"pw":"1234","pid":"d1","date":"2020-03-05 10:00:00","coin":"0","win":"0/0"})");
    db.pump();
    // Not yet pumped when the client goes: still carried out.
    db.root().child("quorvel_user").child("kim").child("coin").set("70");
  }
  // Reopened in worker mode to show that the saved tree does not depend on the mode that wrote it.
  // The late coin write changed its own field and kept the rest of the record.
  EmbeddedDatabase db(dir.path(), false);
  EXPECT_EQ(read(db, "quorvel_user/kim"),
            json::parse(R"({"pw":"1234","pid":"d1","date":"2020-03-05 10:00:00","coin":"70","win":"0/0"})"));
}

TEST_F(EmbeddedDatabaseTest, ClientsOfOneFolderShareOneTree) {
  EmbeddedDatabase a(dir.path(), true);
  EmbeddedDatabase b(dir.path(), true);
  ASSERT_TRUE(a.write_now("quorvel_rank/1_date", "20200301"));
  EXPECT_EQ(read(b, "quorvel_rank/1_date"), "20200301");
}

TEST_F(EmbeddedDatabaseTest, CorruptFileIsKeptAsideAndTheGameStartsEmpty) {
  const std::string broken = R"({"quorvel": {"num": "2", )";
  ASSERT_TRUE(TextFile::write_atomic(dir.file("database.json"), broken));
  EmbeddedDatabase db(dir.path(), true);
  EXPECT_EQ(read(db, ""), nullptr);

  std::vector<std::string> kept;
  for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
    // Just the start of the name is compared, because the rest of it is not fixed here.
    if (e.path().filename().string().rfind("database.json.corrupt-", 0) == 0) kept.push_back(e.path());
  }
  ASSERT_EQ(kept.size(), 1u);
  std::string content;
  ASSERT_TRUE(TextFile::read(kept[0], content));
  EXPECT_EQ(content, broken);
  auto log = test::drain_log();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log[0].find("unreadable"), std::string::npos);

  // The database must still be usable: the next save makes a new file holding the new value alone.
  ASSERT_TRUE(db.write_now("quorvel/num", "0"));
  ASSERT_TRUE(db.flush());
  EXPECT_EQ(json::parse(saved_file()), json::parse(R"({"quorvel":{"num":"0"}})"));
}

// Empty objects are not stored. Deleting a/b/c also removes b, and once a/keep goes, a itself is
// gone and the file holds an empty object.
TEST_F(EmbeddedDatabaseTest, NullDeletesAndEmptyObjectsVanish) {
  EmbeddedDatabase db(dir.path(), true);
  ASSERT_TRUE(db.write_now("a/b/c", 1));
  ASSERT_TRUE(db.write_now("a/keep", "x"));
  ASSERT_TRUE(db.write_now("a/b/c", nullptr));
  EXPECT_EQ(read(db, "a"), json::parse(R"({"keep":"x"})"));

  ASSERT_TRUE(db.write_now("a/keep", nullptr));
  EXPECT_EQ(read(db, "a"), nullptr);
  ASSERT_TRUE(db.flush());
  EXPECT_EQ(json::parse(saved_file()), json::object());

  // Pruning also works inside a written value: f is empty, which leaves e empty too, so just z
  // survives.
  ASSERT_TRUE(db.write_now("x", json::parse(R"({"y":{},"z":1,"n":null,"e":{"f":{}}})")));
  EXPECT_EQ(read(db, "x"), json::parse(R"({"z":1})"));
  // Writing an empty object therefore has the same effect as deleting.
  ASSERT_TRUE(db.write_now("x", json::object()));
  EXPECT_EQ(read(db, "x"), nullptr);
}

// Lists can be addressed by index, and an object whose keys are all indices may read back as a
// list. Keys 0 and 3 fill two of four places and give a list with nulls in the gaps; keys 0 and 4
// fill two of five and stay an object. A key such as x or 00 is not an index and also keeps the
// object form.
TEST_F(EmbeddedDatabaseTest, ListsReadBackAsArraysAndByIndex) {
  EmbeddedDatabase db(dir.path(), true);
  db.root().child("jewel").child("z_rank").set_raw(R"({"rank":["900;100;a","800;200;b"]})");
  Answers answers;
  db.root().child("jewel").child("z_rank").child("rank").child("1").get(answers.next());
  db.root().child("jewel").child("z_rank").get(answers.next());
  db.pump();
  ASSERT_EQ(answers.count(), 2u);
  EXPECT_EQ(answers.result(0).text(), "800;200;b");
  EXPECT_EQ(answers.result(1).text(), R"({"rank":["900;100;a","800;200;b"]})");

  struct Case {
    const char* stored;
    const char* reads;
  };
  const Case sparse[] = {
      {R"({"0":"a","3":"b"})", R"(["a",null,null,"b"])"},
      {R"({"0":"a","4":"b"})", R"({"0":"a","4":"b"})"},
      {R"({"1":"a","x":"b"})", R"({"1":"a","x":"b"})"},
      {R"({"00":"a","1":"b"})", R"({"00":"a","1":"b"})"},
  };
  for (const auto& c : sparse) {
    ASSERT_TRUE(db.write_now("s", json::parse(c.stored)));
    EXPECT_EQ(read(db, "s"), json::parse(c.reads)) << c.stored;
  }
}

TEST_F(EmbeddedDatabaseTest, WritingUnderALeafReplacesIt) {
  EmbeddedDatabase db(dir.path(), true);
  ASSERT_TRUE(db.write_now("a", "leaf"));
  ASSERT_TRUE(db.write_now("a/b", 2));
  EXPECT_EQ(read(db, "a"), json::parse(R"({"b":2})"));
  // b now holds a number, so a path below it reads as absent instead of failing.
  EXPECT_EQ(read(db, "a/b/c"), nullptr);
}

// Requests with a callback fail at the pump and log one line each. read_now and write_now return
// false at once and add no line, which is why exactly two are expected.
TEST_F(EmbeddedDatabaseTest, OfflineFailsEveryRequestAndLogsFailed) {
  EmbeddedDatabase db(dir.path(), true);
  ASSERT_TRUE(db.write_now("quorvel/num", "1"));
  db.set_offline(true);
  EXPECT_TRUE(db.offline());
  Answers answers;
  db.root().child("quorvel").child("num").get(answers.next());
  db.root().child("quorvel").child("num").set("9", answers.next());
  json out;
  EXPECT_FALSE(db.read_now("quorvel/num", out));
  EXPECT_FALSE(db.write_now("quorvel/num", "9"));
  db.pump();
  ASSERT_EQ(answers.count(), 2u);
  EXPECT_FALSE(answers.result(0).ok);
  EXPECT_FALSE(answers.result(1).ok);
  EXPECT_EQ(answers.result(0).text(), "");
  EXPECT_EQ(test::drain_log(), (std::vector<std::string>{"failed", "failed"}));

  db.set_offline(false);
  // Neither write made while offline was kept for later.
  EXPECT_EQ(read(db, "quorvel/num"), "1");
}

TEST_F(EmbeddedDatabaseTest, RefusedPathOrValueFailsAndChangesNothing) {
  EmbeddedDatabase db(dir.path(), true);
  ASSERT_TRUE(db.write_now("quorvel_user/kim/pw", "1234"));
  Answers answers;
  // A typed ID that tries to reach another record.
  db.root().child("quorvel_user").child("kim/pw").set("hacked", answers.next());
  db.root().child("quorvel_user").child("").get(answers.next());
  db.root().child("quorvel_user").child("lee").set(json::parse(R"({"a.b":1})"), answers.next());
  db.root().child("quorvel_user").child("lee").set_raw("{not json", answers.next());
  db.pump();
  ASSERT_EQ(answers.count(), 4u);
  for (size_t i = 0; i < 4; ++i) EXPECT_FALSE(answers.result(i).ok) << i;
  // Four refusals: a key with a slash, an empty key, a value holding a key with a dot, and text
  // that is not JSON.
  EXPECT_EQ(test::count_lines(test::drain_log(), "failed"), 4);
  EXPECT_EQ(read(db, "quorvel_user"), json::parse(R"({"kim":{"pw":"1234"}})"));

  json out;
  EXPECT_FALSE(db.write_now("quorvel_user/kim.pw", "x"));
  EXPECT_FALSE(db.read_now("a//b", out));
}

// When a write's callback runs, the file must already hold that write. Each callback reads the
// file itself and records what it finds, in both answering modes.
TEST_F(EmbeddedDatabaseTest, AWriteIsAnsweredOnlyOnceTheFileHoldsIt) {
  for (bool deterministic : {false, true}) {
    SCOPED_TRACE(deterministic ? "at the frame boundary" : "from the worker");
    test::TempDir folder;
    EmbeddedDatabase db(folder.path(), deterministic);
    std::mutex mutex;
    std::vector<std::string> on_disk;  // the saved file's value at each answer
    auto check = [&](const std::string& key) {
      return [&, key](const DbResult& r) {
        std::string text;
        TextFile::read(folder.file("database.json"), text);
        // Exceptions are turned off here, so unreadable text gives a value that is not an object
        // and is recorded as empty, which fails the check below.
        json saved = json::parse(text, nullptr, false);
        std::lock_guard lock(mutex);
        on_disk.push_back(r.ok && saved.is_object() && saved.contains(key) ? saved[key].get<std::string>() : "");
      };
    };
    // Fifty writes share five keys: k2 receives v2, v7, v12 and so on, so later writes can
    // overtake earlier ones on disk.
    for (int i = 0; i < 50; ++i) db.root().child("k" + std::to_string(i % 5)).set("v" + std::to_string(i), check("k" + std::to_string(i % 5)));
    if (deterministic) db.pump();
    ASSERT_TRUE(test::wait_for([&] {
      std::lock_guard lock(mutex);
      return on_disk.size() == 50;
    }));
    for (int i = 0; i < 50; ++i) {
      // A later write of the same key may be on disk already, never an earlier one.
      const std::string& seen = on_disk[i];
      ASSERT_FALSE(seen.empty()) << i;
      // The leading v is dropped before comparing. The answer to write 7 may find v7 or v12 under
      // k2, but not v2.
      EXPECT_GE(std::stoi(seen.substr(1)), i) << i;
    }
  }
}

TEST_F(EmbeddedDatabaseTest, TheWholeDatabaseIsNeverWrittenAtOnce) {
  EmbeddedDatabase db(dir.path(), true);
  ASSERT_TRUE(db.write_now("quorvel/num", "2"));
  // Both spellings mean the empty path, which is the root of the tree.
  for (const char* root : {"", "/"}) EXPECT_FALSE(db.write_now(root, json{{"a", 1}})) << '"' << root << '"';
  Answers answers;
  db.put({}, json{{"a", 1}}, answers.next());
  // Null deletes what it is written to, so accepting this at the root would wipe the whole
  // database.
  db.put_raw({}, "null", answers.next());
  db.put_raw_if({}, nullptr, "{}", answers.next());
  db.pump();
  ASSERT_EQ(answers.count(), 3u);
  for (size_t i = 0; i < 3; ++i) EXPECT_FALSE(answers.result(i).ok);
  EXPECT_EQ(read(db, "quorvel/num"), "2");
}

TEST_F(EmbeddedDatabaseTest, ADatabaseFileThatIsALinkIsMovedAsideWithoutTouchingItsTarget) {
  test::TempDir outside;
  ASSERT_TRUE(TextFile::write_atomic(outside.file("theirs.json"), R"({"a":1})", 0644));
  ASSERT_EQ(::symlink(outside.file("theirs.json").c_str(), dir.file("database.json").c_str()), 0);
  {
    EmbeddedDatabase db(dir.path(), true);
    // The linked file's content is not taken over; the database starts empty.
    EXPECT_TRUE(read(db, "a").is_null());
    EXPECT_TRUE(db.write_now("b", 2));
  }
  struct stat st {};
  ASSERT_EQ(::stat(outside.file("theirs.json").c_str(), &st), 0);
  // The target must keep its own permissions as well as its content, though the database saves its
  // own file as 0600.
  EXPECT_EQ(st.st_mode & 0777, 0644u);
  std::string theirs;
  ASSERT_TRUE(TextFile::read(outside.file("theirs.json"), theirs));
  EXPECT_EQ(theirs, R"({"a":1})");
  EXPECT_EQ(json::parse(saved_file()), (json{{"b", 2}}));
}

// A null expectation means the place must be empty. A write whose expectation fails still has ok
// set, but it reports a conflict and carries the value that stands there.
TEST_F(EmbeddedDatabaseTest, AConditionalWriteLandsOnlyWhereTheExpectedValueStands) {
  EmbeddedDatabase db(dir.path(), true);
  ASSERT_TRUE(db.write_now("quorvel_user/kim/coin", "70"));
  Answers answers;
  db.put_raw_if({"quorvel_user", "lee"}, nullptr, R"({"coin":"0"})", answers.next());
  db.put_raw_if({"quorvel_user", "kim"}, nullptr, R"({"coin":"0"})", answers.next());
  db.put_raw_if({"quorvel_user", "kim", "coin"}, "70", R"("100")", answers.next());
  // The write before this one changed 70 to 100, so expecting 70 again conflicts and 130 is not
  // stored.
  db.put_raw_if({"quorvel_user", "kim", "coin"}, "70", R"("130")", answers.next());
  db.pump();
  ASSERT_EQ(answers.count(), 4u);
  EXPECT_TRUE(answers.result(0).ok && !answers.result(0).conflict);
  EXPECT_TRUE(answers.result(1).ok && answers.result(1).conflict);
  EXPECT_EQ(answers.result(1).value, (json{{"coin", "70"}}));
  EXPECT_FALSE(answers.result(2).conflict);
  EXPECT_TRUE(answers.result(3).conflict);
  EXPECT_EQ(answers.result(3).value, "100");
  EXPECT_EQ(read(db, "quorvel_user/kim/coin"), "100");
  EXPECT_EQ(read(db, "quorvel_user/lee/coin"), "0");
}

TEST_F(EmbeddedDatabaseTest, AFailedSaveIsReportedAndLeavesTheTreeAsItWas) {
  // The parent folders do not exist either, so the save cannot succeed.
  std::string missing = dir.file("no/such/folder");
  EmbeddedDatabase db(missing, true);
  Answers answers;
  db.root().child("a").set(1, answers.next());
  db.root().child("a").get(answers.next());
  db.pump();
  ASSERT_EQ(answers.count(), 2u);
  EXPECT_FALSE(answers.result(0).ok);
  EXPECT_TRUE(answers.result(1).ok);
  // The read queued after the failed write succeeds but finds nothing, so the tree does not keep a
  // value the file never received.
  EXPECT_FALSE(answers.result(1).exists);
  EXPECT_EQ(test::count_lines(test::drain_log(), "failed"), 1);
}

TEST_F(EmbeddedDatabaseTest, WritesAreSavedOffTheCallersThreadInFewSavesAndAllReachTheFile) {
  // This is the same shared tree the database below uses, held here so that its save count can be
  // read. It also keeps the tree alive after the database closes.
  auto tree = EmbeddedTree::open(dir.path());
  {
    EmbeddedDatabase db(dir.path(), true);
    for (int i = 0; i < 1000; ++i) db.root().child("quorvel_rank").child("jewel").child("p" + std::to_string(i)).set(i);
    db.pump();  // a thousand writes answered without waiting for a thousand saves
    EXPECT_LT(tree->saves(), 1000);
    db.root().child("quorvel_rank").child("last").set("kim");
    db.pump();
  }
  tree.reset();  // the last client goes: its last write is saved first, as at a quit
  json saved = json::parse(saved_file());
  EXPECT_EQ(saved["quorvel_rank"]["jewel"].size(), 1000u);
  EXPECT_EQ(saved["quorvel_rank"]["last"], "kim");
  EXPECT_EQ(saved["quorvel_rank"]["jewel"]["p999"], 999);
}

// Covers an import before a database is opened, one while it is open, and an export after it has
// closed.
TEST_F(EmbeddedDatabaseTest, ImportsAndExportsTheWholeTree) {
  const std::string tree = R"({"quorvel":{"num":"1","notice1":{"date":"20200305","process":"heart+3"}}})";
  ASSERT_TRUE(TextFile::write_atomic(dir.file("in.json"), tree));
  ASSERT_TRUE(EmbeddedDatabase::import_file(dir.path(), dir.file("in.json")));
  {
    EmbeddedDatabase db(dir.path(), true);
    EXPECT_EQ(read(db, "quorvel/notice1/process"), "heart+3");
    // Import into a folder whose database is open: its clients see the new tree.
    ASSERT_TRUE(TextFile::write_atomic(dir.file("in2.json"), R"({"quorvel":{"num":"0"}})"));
    ASSERT_TRUE(EmbeddedDatabase::import_file(dir.path(), dir.file("in2.json")));
    // The import replaces the tree instead of merging into it: notice1 from the first file is
    // gone.
    EXPECT_EQ(read(db, "quorvel"), json::parse(R"({"num":"0"})"));
  }
  ASSERT_TRUE(EmbeddedDatabase::export_file(dir.path(), dir.file("out.json")));
  std::string out;
  ASSERT_TRUE(TextFile::read(dir.file("out.json"), out));
  EXPECT_EQ(json::parse(out), json::parse(R"({"quorvel":{"num":"0"}})"));
}

TEST_F(EmbeddedDatabaseTest, TheDatabaseAndItsExportsArePrivateFiles) {
  {
    EmbeddedDatabase db(dir.path(), true);
    db.root().child("quorvel_user").child("kim").child("coin").set("70");
    db.pump();
  }
  ASSERT_TRUE(EmbeddedDatabase::export_file(dir.path(), dir.file("out.json")));
  for (const char* name : {"database.json", "out.json"}) {
    struct stat st {};
    ASSERT_EQ(::stat(dir.file(name).c_str(), &st), 0) << name;
    // 0600 lets just the owner read and write; the export needs this as much as the database,
    // since it holds the same records.
    EXPECT_EQ(st.st_mode & 0777, 0600u) << name;
  }
}

TEST_F(EmbeddedDatabaseTest, ImportOfABadFileLeavesTheDatabaseIntact) {
  EmbeddedDatabase db(dir.path(), true);
  ASSERT_TRUE(db.write_now("quorvel/num", "3"));
  // Flushed so that the text kept for comparison already holds the value.
  ASSERT_TRUE(db.flush());
  const std::string before = saved_file();
  ASSERT_TRUE(TextFile::write_atomic(dir.file("bad.json"), R"({"quorvel": )"));
  // This is valid JSON, but its key contains a slash, so the import must check keys as well as
  // syntax.
  ASSERT_TRUE(TextFile::write_atomic(dir.file("badkey.json"), R"({"a/b": 1})"));
  EXPECT_FALSE(EmbeddedDatabase::import_file(dir.path(), dir.file("bad.json")));
  EXPECT_FALSE(EmbeddedDatabase::import_file(dir.path(), dir.file("badkey.json")));
  EXPECT_FALSE(EmbeddedDatabase::import_file(dir.path(), dir.file("missing.json")));
  EXPECT_EQ(read(db, "quorvel/num"), "3");
  EXPECT_EQ(saved_file(), before);
  // One line for each refused import: cut-off JSON, a bad key and an absent file.
  EXPECT_EQ(test::drain_log().size(), 3u);
}

}  // namespace
}  // namespace pv
