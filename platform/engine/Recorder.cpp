/*
 * Tapes what reaches a screen from outside (input, widget calls, clock times, size changes,
 * skipped frames) along with the state it started from, and feeds such a tape back to the engine.
 * A recording starts afresh at screen_opening() and becomes a Replay in finish(), when a marked
 * match that has ended is left. After play(), play_calls() and then play_input() take each frame's
 * entries from the tape. Both directions use frame_, which frame_done() advances, and compare or
 * store hashes of the engine's state at fixed steps.
 */
#include "platform/engine/Recorder.h"

#include "platform/engine/Behaviour.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ReplayFile.h"
#include "platform/engine/StateHash.h"
#include "platform/store/PreferenceStore.h"
#include "platform/store/TextFile.h"

namespace pv {

void Recorder::screen_opening(const std::string& screen, bool at_frame_end) {
  frame_ = 0;
  // During a replay only the frame count restarts; the recording's own state is left alone.
  if (playing()) return;
  current_.tape.clear();  // keeps its room for the next screen
  current_.seconds.clear();
  current_.frames = 0;
  current_.end_hash = 0;
  MatchStart& s = current_.start;
  s = MatchStart{};
  s.screen = screen;
  s.random = engine_.random_source().state();
  s.input = engine_.input().state();
  s.time_scale = engine_.time_scale();
  s.time_lead = at_frame_end ? 1 : 0;
  s.frame_rate = engine_.frame_rate();
  s.dev_keys = engine_.services().settings.dev_keys;
  seen_prefs_.clear();
  seen_files_.clear();
  // frame_started() compares against these, so a screen entry is taped only when something
  // changed.
  width_ = s.input.width;
  height_ = s.input.height;
  phone_ = s.input.phone;
  match_ = ended_ = false;
}

void Recorder::mark_match(const std::string& game, nlohmann::json keys) {
  if (playing()) return;
  // Without this flag frame_done() stores no hashes and does not reach finish(). screen_opening()
  // clears it, so the mark has to come after the screen opens.
  match_ = true;
  current_.start.game = game;
  current_.start.keys = std::move(keys);
}

void Recorder::add(TapeEntry::Kind kind) {
  // entry_ is reused, so fields that belong to other kinds may hold older values; kind tells which
  // ones count.
  entry_.kind = kind;
  entry_.frame = frame_;
  current_.tape.add(entry_);
}

void Recorder::applied(const InputEvent& e) {
  if (!recording()) return;
  entry_.event = e;  // copies into the entry's own room
  add(TapeEntry::input);
}

void Recorder::frame_started() {
  if (!recording()) return;
  // Under any other clock no time is taped, and play_calls() works it out from the frame number.
  if (engine_.real_clock()) {
    entry_.time = engine_.time_since_load();
    add(TapeEntry::clock);
  }
  const Input& in = engine_.input();
  if (in.screen_width() != width_ || in.screen_height() != height_ || in.is_phone() != phone_) {
    width_ = entry_.width = in.screen_width();
    height_ = entry_.height = in.screen_height();
    phone_ = entry_.phone = in.is_phone();
    add(TapeEntry::screen);
  }
}

void Recorder::skipped(long n) {
  if (!recording()) return;
  entry_.skipped = n;
  add(TapeEntry::skip);
}

std::vector<SceneObject*> Recorder::addressable() {
  // Recording and playing both number objects by this list. An overlay object counted in one and
  // not in the other would shift every index after it.
  auto order = engine_.screen().objects();
  std::erase_if(order, [](const SceneObject* o) { return o->tag == overlay_tag; });
  return order;
}

int Recorder::index_of(const SceneObject& o) {
  auto order = addressable();
  for (size_t i = 0; i < order.size(); ++i)
    if (order[i] == &o) return static_cast<int>(i);
  return -1;
}

void Recorder::widget_call(DirectCall::Kind kind, SceneObject& o, float value, bool on, const std::string& text) {
  if (!recording()) return;
  int index = index_of(o);
  if (index < 0) return;
  entry_.call = {kind, index, value, on, text};
  add(TapeEntry::widget);
}

void Recorder::direct_call(DirectCall::Kind kind, SceneObject* o, const std::string& text) {
  if (!recording()) return;
  if (kind == DirectCall::file) {
    auto v = nlohmann::json::parse(text, nullptr, false);
    // With exceptions off, bad JSON gives a discarded value, which is not an array. Marking the
    // name as written keeps a later file_read() from listing it among the starting files.
    if (v.is_array() && !v.empty() && v[0].is_string()) file_written(v[0].get<std::string>());
  }
  // A call with no object is taped with index 0; one whose object is not in the list is dropped.
  int index = o ? index_of(*o) : 0;
  if (index < 0) return;
  entry_.call = {kind, index, 0, false, text};
  add(TapeEntry::widget);
}

void Recorder::pref_read(const std::string& key, PreferenceStore& store) {
  if (!recording() || seen_prefs_.count(key)) return;
  // Marked even when the key proves missing, so a value set later is not taken for a starting one.
  seen_prefs_.insert(key);
  nlohmann::json value;
  switch (store.kind(key)) {
    case PrefKind::int_: value = {{"int", store.get_int(key)}}; break;
    case PrefKind::float_: value = {{"float", store.get_float(key)}}; break;
    case PrefKind::text: value = {{"text", store.get_text(key)}}; break;
    case PrefKind::none: return;  // missing: a replay's store lacks it too
  }
  current_.start.prefs[key] = std::move(value);
}

// A key the screen wrote before reading it: what it then reads is its own, played again.
void Recorder::pref_written(const std::string& key) {
  if (recording() && !seen_prefs_.count(key)) seen_prefs_.insert(key);
}

void Recorder::file_read(const std::string& name, const std::string* content) {
  if (!recording() || seen_files_.count(name)) return;
  seen_files_.insert(name);
  // null stands for a file that was not there, which an empty string could not tell from an empty
  // file.
  current_.start.files[name] = content ? nlohmann::json(*content) : nlohmann::json(nullptr);
}

void Recorder::file_written(const std::string& name) {
  if (recording() && !seen_files_.count(name)) seen_files_.insert(name);
}

bool Recorder::frame_done(bool leaving) {
  // n counts finished frames, so the k-th hash falls on frame k * hash_every and sits at seconds[k
  // - 1]. If hash_every were 60, frame 120 would give second 2 and index 1. bad_second_ keeps the
  // first mismatch, and once it is set no more hashes are compared.
  long n = ++frame_;
  if (playing()) {
    size_t second = static_cast<size_t>(n / Replay::hash_every);
    if (n % Replay::hash_every == 0 && second <= played_->seconds.size() && bad_second_ == 0 &&
        played_->seconds[second - 1] != hash_now())
      bad_second_ = static_cast<int>(second);
    return true;
  }
  if (!match_) return false;
  if (n % Replay::hash_every == 0) current_.seconds.push_back(hash_now());
  if (leaving && ended_) finish(n);
  return false;
}

void Recorder::finish(long frames) {
  current_.frames = frames;
  current_.end_hash = hash_now();
  auto done = std::make_shared<Replay>(std::move(current_));
  current_ = Replay{};
  reader_ = ReplayTape::Reader(current_.tape);
  match_ = ended_ = false;
  // Set before saving, so a failed write still leaves the match in memory. With an empty data_dir
  // no write is tried and nothing is logged.
  last_ = done;
  std::string path = engine_.services().data_dir + file_name;
  if (!engine_.services().data_dir.empty() && !ReplayFile::save(path, *done))
    log_line("replay: " + path + " could not be written; the match stays watchable until the app closes");
}

uint64_t Recorder::hash_now() const {
  return StateHash::of(engine_.screen(), engine_.random_source(), engine_.services().data_dir);
}

// --- playing -------------------------------------------------------------------------------

void Recorder::play(std::shared_ptr<const Replay> replay) {
  played_ = std::move(replay);
  reader_ = ReplayTape::Reader(played_->tape);
  have_entry_ = false;
  frame_ = 0;
  bad_second_ = 0;
  played_time_ = 0;
  const MatchStart& s = played_->start;
  engine_.input().restore(s.input);
  // On failure the generator keeps the state it had, and the replay goes on.
  if (!engine_.random_source().set_state(s.random)) log_line("replay: the random source's state could not be read");
  engine_.set_time_scale(s.time_scale);
  engine_.services().settings.dev_keys = s.dev_keys;
  engine_.services().settings.frame_rate = s.frame_rate;
}

bool Recorder::peek() {
  // Looks one entry ahead: it stays in entry_ until a caller clears have_entry_ to take it.
  if (!have_entry_) have_entry_ = reader_.next(entry_);
  return have_entry_;
}

void Recorder::play_calls() {
  if (!playing()) return;
  const MatchStart& s = played_->start;
  // At 60 frames per second, frame 59 with a lead of 1 gives 60 / 60 = 1 second. A clock entry met
  // in play_input() replaces this. The max keeps a rate of 0 from dividing by zero.
  played_time_ = static_cast<double>(frame_ + s.time_lead) / std::max(1, s.frame_rate);
  while (peek() && entry_.frame == frame_ && entry_.kind == TapeEntry::widget) {
    have_entry_ = false;
    run(entry_.call);
  }
}

void Recorder::play_input(Input& input) {
  input.start_frame();
  // The <= also takes entries left from an earlier frame, which would otherwise stay at the head
  // and block the tape.
  while (peek() && entry_.frame <= frame_) {
    have_entry_ = false;
    switch (entry_.kind) {
      case TapeEntry::input: input.apply(entry_.event); break;
      case TapeEntry::clock: played_time_ = entry_.time; break;
      case TapeEntry::screen:
        input.set_screen_size(entry_.width, entry_.height);
        input.set_phone(entry_.phone);
        break;
      case TapeEntry::skip: engine_.skip_frames(entry_.skipped); break;
      case TapeEntry::widget: break;  // a call comes before its frame's input; none is left here
    }
  }
}

// The text of a seed is a bare unsigned number; the others are arrays: [file name, content], [key,
// {"int": 5}] and [behaviour, field, value]. Text that does not parse to such a shape is dropped.
void Recorder::run_setup(const DirectCall& call) {
  auto v = nlohmann::json::parse(call.text, nullptr, false);
  if (call.kind == DirectCall::seed) {
    if (v.is_number_unsigned()) engine_.seed(v.get<uint32_t>());
    return;
  }
  if (!v.is_array() || v.size() < 2 || !v[0].is_string()) return;
  const std::string& name = v[0].get_ref<const std::string&>();
  if (call.kind == DirectCall::file) {
    if (v[1].is_string()) TextFile::write_atomic(engine_.services().data_dir + name, v[1].get<std::string>());
    return;
  }
  if (call.kind == DirectCall::pref) {
    PreferenceStore& prefs = *engine_.services().prefs;
    const auto& value = v[1];
    if (value.contains("int")) prefs.set_int(name, value["int"].get<int>());
    else if (value.contains("float")) prefs.set_float(name, value["float"].get<float>());
    else if (value.contains("text")) prefs.set_text(name, value["text"].get<std::string>());
    return;
  }
  auto order = addressable();
  if (v.size() != 3 || !v[1].is_string() || call.object >= static_cast<int>(order.size())) return;
  Behaviour* b = order[call.object]->behaviour(name);
  std::string error;
  auto resolve = [this](const std::string& n) { return engine_.screen().find(n); };
  if (b && !b->fields().set(v[1].get<std::string>(), v[2], resolve, error)) log_line("replay: " + error);
}

void Recorder::run(const DirectCall& call) {
  // Relies on the enum's order: field and the kinds after it are set-up calls, the ones before it
  // act on widgets.
  if (call.kind >= DirectCall::field) return run_setup(call);
  auto order = addressable();
  if (call.object < 0 || call.object >= static_cast<int>(order.size())) return;
  SceneObject& o = *order[call.object];
  WidgetInput& w = engine_.widgets();
  switch (call.kind) {
    case DirectCall::press: w.press(o); break;
    case DirectCall::down: w.pointer_down(o); break;
    case DirectCall::up: w.pointer_up(o); break;
    case DirectCall::slider: w.set_slider(o, call.value); break;
    case DirectCall::toggle: w.set_toggle(o, call.on); break;
    case DirectCall::input: w.set_input(o, call.text); break;
    default: break;
  }
}

}  // namespace pv
