#pragma once
#include <cstddef>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/Input.h"
#include "platform/engine/Replay.h"

namespace pv {

class Engine;
class PreferenceStore;
class SceneObject;

// Keeps what the screen on show needs to be played again: everything it started from (the
// random source, the input held, each preference key and data file as first read) and each
// frame's input. When a game's controller starts, the screen is a match; when the match
// hands over to the result, its last frame is hashed and it is kept as last() and saved as
// `last_match.replay` in the data folder. An engine told to play() a replay takes each
// frame's input from it instead, and checks its hashes.
class Recorder : public InputSink {
public:
  static constexpr const char* file_name = "last_match.replay";
  // Objects added over a match shown again (its banner) carry this tag; the match's own
  // objects are counted without them.
  static constexpr const char* overlay_tag = "replay_overlay";

  explicit Recorder(Engine& engine) : engine_(engine) {}

  // What the engine tells it: a screen is about to load (`at_frame_end`: in place of the
  // frame's end, so its first frame comes one frame later), a frame's input was sampled, a
  // frame ran (true when the screen change it asked for must be dropped: a replay shows its
  // match alone).
  void screen_opening(const std::string& screen, bool at_frame_end);
  void frame_started();
  bool frame_done(bool leaving);
  // The window passed over n frames before the next (played again as they were).
  void skipped(long n);
  long frame() const { return frame_; }

  // What the logic tells it.
  void mark_match(const std::string& game, nlohmann::json keys);
  void end_match() { ended_ = true; }
  bool in_match() const { return match_; }

  // What the stores and the widgets tell it.
  void pref_read(const std::string& key, PreferenceStore& store);
  void pref_written(const std::string& key);
  void file_read(const std::string& name, const std::string* content);
  void file_written(const std::string& name);
  void widget_call(DirectCall::Kind kind, SceneObject& o, float value = 0, bool on = false, const std::string& text = {});
  // The driver's set-up between frames: a field of a behaviour on `o` (text ["class",
  // "field", value]), a preference (["key", {"int": 3}]), the seed (the number) or a data
  // file (["name.qdx", "content"]).
  void direct_call(DirectCall::Kind kind, SceneObject* o, const std::string& text);
  void applied(const InputEvent& e) override;

  std::shared_ptr<const Replay> last() const { return last_; }
  // The recording in progress.
  const Replay& current() const { return current_; }

  // Playing: before the screen opens. The engine's input, random source, time scale and
  // development keys are set as the match started.
  void play(std::shared_ptr<const Replay> replay);
  bool playing() const { return played_ != nullptr; }
  // Before each frame: the widget calls made before it. In the frame: its input.
  void play_calls();
  void play_input(Input& input);
  double played_time() const { return played_time_; }
  // After the frames: the state's hash now, and the first second (1 for the first 60
  // frames) whose hash differed from the recorded one, 0 when none did.
  uint64_t hash_now() const;
  int first_differing_second() const { return bad_second_; }

private:
  bool recording() const { return !playing(); }
  void add(TapeEntry::Kind kind);
  bool peek();
  void run(const DirectCall& call);
  void run_setup(const DirectCall& call);
  int index_of(const SceneObject& o);
  std::vector<SceneObject*> addressable();
  void finish(long frames);

  Engine& engine_;
  Replay current_;
  std::shared_ptr<const Replay> last_;
  std::set<std::string> seen_prefs_, seen_files_;
  TapeEntry entry_;  // reused for every entry written or read
  long frame_ = 0;
  bool match_ = false, ended_ = false;
  int width_ = 0, height_ = 0;
  bool phone_ = true;

  std::shared_ptr<const Replay> played_;
  ReplayTape::Reader reader_{current_.tape};
  bool have_entry_ = false;
  double played_time_ = 0;
  int bad_second_ = 0;
};

}  // namespace pv
