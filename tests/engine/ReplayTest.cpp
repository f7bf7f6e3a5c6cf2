// The match recorder, its tape and its file, on the engine's fixture screens.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/ReplayFile.h"
#include "platform/engine/StateHash.h"
#include "support/TestApp.h"

namespace pv::test {
namespace {

using json = nlohmann::json;

// Starts each test with the "order" screen open and a match marked on it, so the recorder is
// already taping when the first event is queued.
class RecordedScreen : public testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(t.engine().open_screen_now("order"));
    t.engine().recorder().mark_match("fixture", json::object());
  }
  TestApp t{std::string(PARVELLO_TEST_DIR) + "/fixtures/engine"};
};

TEST_F(RecordedScreen, AThreeMinuteMatchOfFourFingersMovingEveryFrameOnARealClockStaysUnderOneMegabyte) {
  double now = 0;
  // The clock reads now through a reference, so the loop has to move it on before each frame.
  t.engine().set_clock([&] { return now; });
  // Each finger gets one change per frame, so these touches push the moves back by one frame.
  // Frame 0 tapes the four beginnings, and the last four moves are still waiting when the loop
  // ends, which keeps the count at four a frame.
  for (int id = 0; id < 4; ++id) t.engine().input().queue_touch(id, TouchPhase::began, 100.0f * id, 200);
  for (int f = 0; f < 3 * 60 * 60; ++f) {
    for (int id = 0; id < 4; ++id)
      t.engine().input().queue_touch(id, TouchPhase::moved, 100.0f * id + f % 97, 200.0f + f % 389);
    now += 1.0 / 60 + (f % 3) * 1e-4;  // a real clock's uneven steps
    t.engine().frame();
  }
  const Replay& r = t.engine().recorder().current();
  // 3 * 60 * 60 is 10800 frames, and five entries on each make 54000. One megabyte leaves them
  // about 19 bytes each.
  EXPECT_EQ(r.tape.size(), 3u * 60 * 60 * 5);  // four changes and a clock reading a frame
  EXPECT_LT(r.tape.bytes(), 1u << 20);
  // One entry for every 60 frames: 10800 / 60 = 180.
  EXPECT_EQ(r.seconds.size(), 180u);
}

TEST_F(RecordedScreen, TheTapeGivesBackEveryKindOfEntryAsItWasWritten) {
  ReplayTape tape;
  // Frames never go back along the tape, though entries may share one, as at 300 and 70000. The
  // steps between them run from 0 to almost 70000, so short and long gaps are both written.
  std::vector<TapeEntry> written(9);
  written[0].kind = TapeEntry::widget;
  written[0].call = {DirectCall::input, 7, 0, false, "이름"};
  written[1].kind = TapeEntry::input;
  written[1].event = {InputEvent::touch, -3, TouchPhase::ended, false, 1.25f, -7.5f, ""};
  // A negative id has to survive the tape as well as a positive one.
  written[2].kind = TapeEntry::input;
  written[2].frame = 300;
  written[2].event = {InputEvent::key, 0, TouchPhase::began, true, 0, 0, "escape", true};
  written[3].kind = TapeEntry::clock;
  written[3].frame = 300;
  // Compared exactly further down, so the tape must keep the full double and not a rounded time.
  written[3].time = 5.000123456789;
  written[4].kind = TapeEntry::screen;
  written[4].frame = 70000;
  written[4].width = 540;
  written[4].height = 960;
  written[4].phone = false;
  written[5].kind = TapeEntry::input;
  written[5].frame = 70000;
  written[5].event = {InputEvent::pad_plug, 1000, TouchPhase::began, true, 0, 0, ""};
  written[6].kind = TapeEntry::input;
  written[6].frame = 70001;
  written[6].event = {InputEvent::pad_button, 3, TouchPhase::began, true, 0, 0, "", true, static_cast<int>(PadButton::right)};
  written[7].kind = TapeEntry::input;
  written[7].frame = 70001;
  written[7].event = {InputEvent::pad_stick, 3, TouchPhase::began, false, -0.25f, 1, "", false, 1};
  written[8].kind = TapeEntry::skip;
  written[8].frame = 70002;
  written[8].skipped = 599;
  for (const auto& e : written) tape.add(e);
  ReplayTape::Reader reader(tape);
  TapeEntry e;
  for (const auto& w : written) {
    // next_frame only looks ahead to the frame of the coming entry, and next is what moves on. The
    // player of a tape can so tell whether an entry is due yet.
    ASSERT_EQ(reader.next_frame(), w.frame);
    ASSERT_TRUE(reader.next(e));
    EXPECT_EQ(e.kind, w.kind);
    // For the other kinds the text is compared with itself, so this line checks widget entries
    // alone.
    EXPECT_EQ(e.call.text, w.kind == TapeEntry::widget ? w.call.text : e.call.text);
    if (w.kind == TapeEntry::input) {
      EXPECT_EQ(e.event.kind, w.event.kind);
      EXPECT_EQ(e.event.id, w.event.id);
      EXPECT_EQ(e.event.phase, w.event.phase);
      EXPECT_EQ(e.event.down, w.event.down);
      EXPECT_EQ(e.event.x, w.event.x);
      EXPECT_EQ(e.event.y, w.event.y);
      EXPECT_EQ(e.event.text, w.event.text);
      EXPECT_EQ(e.event.tap, w.event.tap) << "a tapped key or button is let go again when replayed";
      EXPECT_EQ(e.event.part, w.event.part) << "which button or stick of the pad";
    }
    if (w.kind == TapeEntry::clock) {
      EXPECT_EQ(e.time, w.time);
    }
    if (w.kind == TapeEntry::screen) {
      EXPECT_EQ(std::tie(e.width, e.height, e.phone), std::tie(w.width, w.height, w.phone));
    }
    if (w.kind == TapeEntry::skip) {
      EXPECT_EQ(e.skipped, w.skipped) << "the frames the window passed over";
    }
  }
  // At the end of the tape next_frame gives -1 and next returns false.
  EXPECT_EQ(reader.next_frame(), -1);
  EXPECT_FALSE(reader.next(e));
}

TEST_F(RecordedScreen, AFileReadBackHoldsTheSameMatch) {
  // A pad plugged in with a button held and a stick pushed as the match opens.
  Pads& pads = t.engine().input().pads();
  pads.queue_connect(4, true);
  pads.queue_button(4, PadButton::start, true);
  pads.queue_stick(4, PadStick::right, -0.5f, 1);
  // Runs a frame so that the pad is plugged in and its button held before the match is marked.
  // That state then belongs to the start of the match and not to its tape.
  t.frames(1);
  ASSERT_TRUE(t.engine().open_screen_now("order"));
  t.engine().recorder().mark_match("fixture", json::object());
  t.engine().input().queue_touch(1, TouchPhase::began, 10, 20);
  t.engine().input().queue_key_press("escape");
  pads.queue_connect(9, true);
  pads.queue_button_press(4, PadButton::a);
  // 70 frames here and 55 below make the 125 written into the replay.
  t.frames(70);
  t.engine().input().queue_mouse_button(0, true, 5.5f, 6.25f);
  t.engine().input().queue_text("가a");
  pads.queue_stick(4, PadStick::left, 0.25f, -0.75f);
  pads.queue_button(4, PadButton::start, false);
  pads.queue_connect(9, false);
  t.frames(55);
  // A copy of the match still being recorded, so the frame count and end hash are filled in by
  // hand.
  Replay r = t.engine().recorder().current();
  r.frames = 125;
  r.end_hash = 0x0123456789abcdefull;
  std::string text = ReplayFile::text(r);
  Replay back;
  std::string error;
  ASSERT_TRUE(ReplayFile::parse(text, back, error)) << error;
  // Writing the parsed replay again must give the same text, which catches anything written out
  // but not read back.
  EXPECT_EQ(ReplayFile::text(back), text);
  EXPECT_EQ(back.seconds, r.seconds);
  // The start state is compared with the generator as it stands now, which matches only because
  // nothing drew a random number during the 125 frames.
  EXPECT_EQ(back.start.random, t.engine().random_source().state());
  ASSERT_EQ(back.start.input.pads.size(), 1u);
  EXPECT_TRUE(back.start.input.pads[0].held[static_cast<int>(PadButton::start)]);
  // The first index is the stick, 1 for the right one, and the second is the axis, 0 for x.
  EXPECT_EQ(back.start.input.pads[0].stick[1][0], -0.5f);
  for (const char* entry : {R"({"key":["escape",true,true]})", R"({"plug":[9,true]})", R"({"button":[4,"a",true,true]})", R"({"stick":[4,"left",0.25,-0.75]})",
                            R"({"button":[4,"start",false,false]})", R"({"plug":[9,false]})"})
    EXPECT_NE(text.find(entry), std::string::npos) << entry;
  // The hash is padded to 16 digits, so the leading zero must stay.
  EXPECT_EQ(text.substr(text.rfind("{\"end\"")), "{\"end\":{\"frame\":125,\"hash\":\"0123456789abcdef\"}}\n");
}

TEST_F(RecordedScreen, ADamagedFileIsRefusedNamingItsLineAndWhatIsWrong) {
  t.engine().input().queue_touch(1, TouchPhase::began, 10, 20);
  // 130 frames hold two whole seconds, which gives the file its five lines.
  t.frames(130);
  Replay r = t.engine().recorder().current();
  r.frames = 130;
  std::string good = ReplayFile::text(r);
  auto lines = [&] {
    std::vector<std::string> out;
    // Cuts at each line break and drops the break itself. The file ends with one, so no empty last
    // piece appears, and join puts the breaks back.
    for (size_t at = 0, next; (next = good.find('\n', at)) != std::string::npos; at = next + 1) out.push_back(good.substr(at, next - at));
    return out;
  }();
  auto join = [](const std::vector<std::string>& ls) {
    std::string s;
    for (const auto& l : ls) s += l + "\n";
    return s;
  };
  std::vector<std::string> no_end(lines.begin(), lines.end() - 1);
  std::vector<std::string> no_second = lines;
  no_second.erase(no_second.begin() + 2);  // header, frame 0, second 1, second 2, end
  std::vector<std::string> bad_hash = lines;
  bad_hash.back() = R"({"end":{"frame":130,"hash":"xyz"}})";
  std::vector<std::string> bad_touch = lines;
  bad_touch[1] = R"({"f":0,"in":[{"touch":[1,"sideways",10,20]}]})";
  std::vector<std::string> bad_button = lines;
  bad_button[1] = R"({"f":0,"in":[{"button":[0,"z",true,false]}]})";
  std::vector<std::string> far_stick = lines;
  far_stick[1] = R"({"f":0,"in":[{"stick":[0,"left",2.0,0.0]}]})";
  std::vector<std::string> no_skip = lines;
  no_skip[1] = R"({"f":0,"skip":0})";
  std::vector<std::string> pad_twice = lines;
  // The header is parsed and changed rather than written out by hand, so only its pads differ from
  // the good one.
  json header = json::parse(lines[0]);
  header["input"]["pads"] = json::parse(R"([{"id":1,"held":[],"tapped":[],"left":[0,0],"right":[0,0]},
                                            {"id":1,"held":["a"],"tapped":[],"left":[0,0],"right":[0,0]}])");
  pad_twice[0] = header.dump();
  std::vector<std::string> endless = lines;
  // Two billion frames at 60 a second would last over a year, so the length is refused as no
  // match.
  endless.back() = R"({"end":{"frame":2000000000,"hash":"0123456789abcdef"}})";
  std::vector<std::string> late_frame = lines;
  // Put just before the end line, whose frame is 130, so a frame of 200 would come after the match
  // is over.
  late_frame.insert(late_frame.end() - 1, R"({"f":200,"in":[]})");
  struct Case {
    std::string text;
    std::string says;
  };
  const Case cases[] = {
      {"", "the file is empty"},
      {good.substr(0, good.size() / 2), "line 1"},
      {join(no_end), "the end line is missing"},
      {join(no_second), "seconds are out of order"},
      {join(bad_hash), "16 hex digits"},
      {join(bad_touch), "line 2: a touch phase"},
      {join(bad_button), "line 2: no pad button is named \"z\""},
      {join(far_stick), "line 2: a stick's axis must be from -1 to 1"},
      {join(pad_twice), "line 1: pad 1 is plugged in twice"},
      {join(no_skip), "line 2: \"skip\" must be a whole number of frames from 1"},
      {join(late_frame), "the end comes before the last frame"},
      {"{\"replay\":2}\n", "version 1"},
      {join(endless), "no match"},
      {good + "{}\n", "nothing may follow the end line"},
  };
  for (const auto& c : cases) {
    Replay out;
    std::string error;
    EXPECT_FALSE(ReplayFile::parse(c.text, out, error)) << c.says;
    // Looks for a part of the message only, so the wording around it may change.
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
}

TEST_F(RecordedScreen, AScreenLeftWithoutTheMatchHandedOnKeepsNoReplay) {
  t.frames(5);
  // The screen changes without a call to end_match, so the recording is thrown away.
  ASSERT_TRUE(t.engine().open_screen_now("next"));
  t.frames(2);
  EXPECT_FALSE(t.engine().recorder().last());
}

TEST_F(RecordedScreen, AHandedOnMatchIsKeptAndSavedInTheDataFolder) {
  t.frames(61);
  // Must come before the screen change, which would otherwise drop the match as in the test above.
  t.engine().recorder().end_match();
  t.engine().open_screen_at_frame_end("next");
  // The change happens at the end of this frame, which still belongs to the match: 61 + 1 = 62.
  t.frames(1);
  auto last = t.engine().recorder().last();
  ASSERT_TRUE(last);
  EXPECT_EQ(last->frames, 62);
  Replay saved;
  std::string error;
  ASSERT_TRUE(ReplayFile::load(t.data_dir() + "/" + Recorder::file_name, saved, error)) << error;
  EXPECT_EQ(saved.frames, 62);
  // 62 frames hold one whole second, and the two left over add no entry.
  EXPECT_EQ(saved.seconds.size(), 1u);
  EXPECT_EQ(saved.end_hash, last->end_hash);
}

}  // namespace
}  // namespace pv::test
