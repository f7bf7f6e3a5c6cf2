/*
 * Checks the ranking's rules on plain values, without an app or a database: where RankList::add
 * places an attempt, and how RankEntry reads, writes and cleans its text. The cases are tables,
 * with each `what` used as a test name.
 */
#include <gtest/gtest.h>

#include "online_screens/RankEntry.h"
#include "online_screens/RankList.h"

namespace pv {
namespace {

// The second number is always 1000 - score, so a score of -234 goes with 1234.
RankEntry with(int score, const std::string& device) { return RankEntry{score, 1000 - score, "n", "20200301", "20200301", device}; }

// Keeps the given order and does not sort, so cases must list their scores from high to low.
RankEntries of(std::initializer_list<std::pair<int, const char*>> list) {
  RankEntries out;
  for (auto [score, device] : list) out.push_back(with(score, device));
  return out;
}

std::vector<int> scores(const RankEntries& list) {
  std::vector<int> out;
  for (const RankEntry& e : list) out.push_back(e.score);
  return out;
}

// The attempt always comes from device "me". `query` asks for the rank without entering it, and
// rank 0 means refused.
struct AddCase {
  const char* what;
  RankEntries before;
  int score;
  bool query;
  int rank;
  std::vector<int> after;
};

class RankListAdd : public ::testing::TestWithParam<AddCase> {};

TEST_P(RankListAdd, RanksTheResultAndChangesTheListOnlyWhenEntered) {
  const AddCase& c = GetParam();
  // A copy, because add() changes the list in place and the parameter is const.
  RankEntries list = c.before;
  EXPECT_EQ(RankList::add(list, with(c.score, "me"), c.query), c.rank);
  EXPECT_EQ(scores(list), c.after);
}

// An attempt goes behind equal scores: 500 into 700, 500, 500, 300 ranks 4th. A device keeps one
// entry, replaced only by a better score, so 800 removes its old 500 and the list stays at three.
INSTANTIATE_TEST_SUITE_P(
    Cases, RankListAdd,
    ::testing::Values(
        AddCase{"empty_query", {}, 100, true, 1, {}},
        AddCase{"empty_entered", {}, 100, false, 1, {100}},
        AddCase{"faster_attempt_ranks_above", of({{-234, "other"}}), 100, false, 1, {100, -234}},
        AddCase{"equal_scores_keep_the_older_ahead", of({{700, "a"}, {500, "b"}, {500, "c"}, {300, "d"}}), 500, false,
                4, {700, 500, 500, 500, 300}},
        AddCase{"equal_own_score_is_refused", of({{700, "a"}, {500, "me"}}), 500, false, 0, {700, 500}},
        AddCase{"worse_own_score_is_refused", of({{700, "a"}, {500, "me"}}), 400, false, 0, {700, 500}},
        AddCase{"better_own_score_replaces_the_old", of({{700, "a"}, {500, "me"}, {300, "b"}}), 800, false, 1,
                {800, 700, 300}},
        AddCase{"query_never_removes_the_worse_own_entry", of({{700, "a"}, {500, "me"}}), 600, true, 2, {700, 500}},
        AddCase{"last_place_goes_to_the_end", of({{700, "a"}, {500, "b"}}), 100, false, 3, {700, 500, 100}}),
    [](const auto& info) { return std::string(info.param.what); });

struct ParseCase {
  const char* what;
  const char* text;
  bool ok;
  const char* nick;
  const char* device;
};

class RankEntryParse : public ::testing::TestWithParam<ParseCase> {};

// Two fields are taken from the front and three from the back; what is left is the nickname, so
// "a;b" survives its own semicolon.
TEST_P(RankEntryParse, ReadsTheFixedFieldsFromBothEnds) {
  const ParseCase& c = GetParam();
  RankEntry e;
  ASSERT_EQ(RankEntry::parse(c.text, e), c.ok);
  if (!c.ok) return;
  EXPECT_EQ(e.nick, c.nick);
  EXPECT_EQ(e.device, c.device);
  EXPECT_EQ(e.period, "20200301");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RankEntryParse,
    ::testing::Values(ParseCase{"plain", "-234;1234;kim;20200302;20200301;dev1", true, "kim", "dev1"},
                      ParseCase{"semicolon_in_nickname", "100;900;a;b;20200302;20200301;dev2", true, "a;b", "dev2"},
                      ParseCase{"empty_nickname", "100;900;;20200302;20200301;dev2", true, "", "dev2"},
                      ParseCase{"too_few_fields", "100;900;kim;20200302;dev2", false, "", ""},
                      ParseCase{"score_no_number", "x;900;kim;20200302;20200301;dev2", false, "", ""}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(RankEntryText, StampsThePeriodOfTheWrite) {
  RankEntry e{100, 900, "kim", "20200302", "20190101", "dev"};
  // The period passed in replaces the stored 20190101, while the entry's date stays as it was.
  EXPECT_EQ(e.text("20200301"), "100;900;kim;20200302;20200301;dev");
}

TEST(RankEntryNickname, RemovesSemicolonsAndControlsAndCutsToSixteenLetters) {
  EXPECT_EQ(RankEntry::clean_nickname("a;b\tc\nd"), "abcd");
  EXPECT_EQ(RankEntry::clean_nickname("abcdefghijklmnopqrstu"), "abcdefghijklmnop");
  // The limit counts letters, not bytes: sixteen Korean letters take 48 bytes in UTF-8.
  EXPECT_EQ(RankEntry::clean_nickname("가나다라마바사아자차카타파하가나다라"), "가나다라마바사아자차카타파하가나");
  EXPECT_EQ(RankEntry::clean_nickname(";;\x01"), "");
  EXPECT_EQ(RankEntry::clean_nickname("say \"hi\\\""), "say \"hi\\\"");
  // \xC5 and \xE4 announce longer letters that never come; trusting them would swallow the ";" or
  // the control after them. The literal is split before "c" because c would otherwise be read as
  // another hex digit.
  EXPECT_EQ(RankEntry::clean_nickname("a\xC5;b\xE4\x01\x80" "c"), "abc") << "a broken letter never carries a \";\" or a control";
}

}  // namespace
}  // namespace pv
