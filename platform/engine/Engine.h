#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/engine/Assets.h"
#include "platform/engine/ChangeTracker.h"
#include "platform/engine/Input.h"
#include "platform/engine/Physics.h"
#include "platform/engine/PreferenceTap.h"
#include "platform/engine/Random.h"
#include "platform/engine/Recorder.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Services.h"
#include "platform/engine/WidgetInput.h"

namespace pv {

// Runs screens frame by frame. In a frame: input is sampled and handed to the widgets;
// start() runs for behaviours not started yet; update() runs for every shown behaviour in
// tree order (behaviours marked unscaled every frame, the others only on world frames, which
// the time scale thins out); physics steps once on a world frame and trigger contacts are
// delivered; removed objects are freed; a requested screen change happens last.
class Engine {
public:
  Engine(Services services, Assets assets);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  Services& services() { return services_; }
  Assets& assets() { return assets_; }
  Input& input() { return input_; }
  Screen& screen() { return *screen_; }
  // Whether the screen looks different since it was last drawn (the window draws only then).
  ChangeTracker& changes() { return changes_; }

  // Opens a screen at once (its starts run); false, with the current screen kept, when the
  // screen cannot be loaded. For the app and the driver, between frames: called while a frame
  // runs it would free the objects being stepped, so it then waits for the frame's end.
  bool open_screen_now(const std::string& name);
  // What game logic calls: the screen changes at the end of this frame, after removals.
  void open_screen_at_frame_end(const std::string& name) { requested_screen_ = name; }
  void frame();
  // Whether the next frame would do nothing unless input came: no input is held or waiting,
  // every shown behaviour has started and none wants frames (Behaviour::wants_frames), no
  // body is shown, no focused field blinks its caret, no sound waits to start, no screen change is asked for,
  // physics has nothing to move and the advert and database clients have nothing in hand.
  // The window then sleeps until input comes instead of running frames that change nothing.
  bool resting() { return idle_frames() > 0; }
  // How many of the coming frames would do nothing unless input came: 0 when the next may,
  // Behaviour::never when none would, else the frames before the first behaviour is due
  // (Behaviour::due_in). Only a world that runs at the full rate or stands still passes
  // frames over; at any other time scale a due behaviour keeps every frame.
  long idle_frames();
  // The window passed over the next n frames (idle_frames said they would do nothing):
  // they count as run, and the behaviours due later make up for them.
  void skip_frames(long n);
  // World frames passed over since the engine began, which behaviours that said they were not
  // due make up for when they next run.
  long skipped_world_frames() const { return skipped_world_frames_; }

  // Work that services do at the frame's edges, registered by whoever builds them (the app):
  // `start` hooks run first in a frame (advert results arrive), `end` hooks last, after any
  // screen change (database answers arrive; handlers only store them, behaviours read them
  // next frame).
  enum class FrameEdge { start, end };
  void add_frame_hook(FrameEdge edge, std::function<void()> hook);

  long frame_count() const { return frames_; }
  // Headless, frames since the load over the frame rate; on a real clock, real seconds, read
  // once as each frame starts so that every behaviour of the frame sees the same time.
  double time_since_load() const;
  void set_clock(std::function<double()> seconds) {
    clock_ = std::move(seconds);
    real_clock_ = true;
  }
  bool real_clock() const { return real_clock_; }
  bool in_frame() const { return in_frame_; }
  float time_scale() const { return time_scale_; }
  void set_time_scale(float s) { time_scale_ = s < 0 ? 0 : s; }
  int frame_rate() const { return services_.settings.frame_rate; }

  int random_int(int a, int b) { return random_.range(a, b); }
  float random_float() { return random_.unit(); }
  void seed(uint32_t s) { random_.seed(s); }
  Random& random_source() { return random_; }
  const Random& random_source() const { return random_; }

  // Keeps each screen's input so a match can be saved and played again (docs/replay.md).
  Recorder& recorder() { return recorder_; }
  // The engine the window shows: this one, or another shown in its place for a while (a
  // replay on the result screen). Its frames are the other's owner's to run.
  Engine& shown() { return shown_ ? *shown_ : *this; }
  void show_instead(Engine* other) { shown_ = other == this ? nullptr : other; }

  // Places a copy of a template, named after the template's last path segment. It is found at
  // once; its behaviours start on the next frame. Null (with a log line) when missing.
  SceneObject* instantiate(const std::string& path, const Vec3& position, const Vec3& rotation, SceneObject* parent = nullptr);
  // A copy of an object, with its parts and behaviours; references into the copied subtree
  // point at the copy's own objects.
  SceneObject* clone(const SceneObject& original, const Vec3& position, const Vec3& rotation, SceneObject* parent = nullptr);
  SceneObject* create(const std::string& name, SceneObject* parent = nullptr);
  // The object is no longer found from now on and reads as removed; it is freed at the end of
  // the frame, and then every registered field that held it (or a part of it) holds the
  // tombstone instead: removed, with no parent, children, parts or behaviours. A pointer kept
  // anywhere else dangles: keep references in registered fields or as an ObjectRef.
  void destroy(SceneObject* object);
  const SceneObject& tombstone() const { return tombstone_; }
  bool load_text(const std::string& path, std::string& out) { return assets_.text(path, out); }

  void quit() { quit_ = true; }
  bool quit_requested() const { return quit_; }
  // False when the link could not be handed to anything that opens it.
  bool open_link(const std::string& url);
  void play_sound(SceneObject& source);
  void play_clip(const std::string& clip, float volume = 1);

  // Widgets as a user works them (taps, drags, focus, typing); each change runs its handlers.
  WidgetInput& widgets() { return widgets_; }
  // Runs the handlers bound to a widget event, each on the behaviour that offers it.
  void fire(const std::vector<HandlerBinding>& bindings, const nlohmann::json& arg);
  Behaviour* find_handler(const HandlerBinding& binding, SceneObject* scope = nullptr);
  // Cameras that draw, shown and enabled, in draw order.
  std::vector<SceneObject*> cameras();
  // The first collider hit by the ray from a camera through a screen point.
  std::optional<RayHit> ray_from_camera(SceneObject& camera, float x, float y, float max_distance = 1000);

private:
  void start_pending(const std::vector<SceneObject*>& order);
  static void awake_all(SceneObject& subtree);
  void world_frame();
  void finish_removals();
  void forget_references(const std::unordered_set<const SceneObject*>& gone);
  SceneObject* place(std::unique_ptr<SceneObject> made, SceneObject* parent);
  void unload();

  double live_time() const;

  Services services_;
  Assets assets_;
  Input input_;
  Random random_;
  Recorder recorder_{*this};
  std::unique_ptr<PreferenceTap> prefs_tap_;
  Engine* shown_ = nullptr;
  ChangeTracker changes_;
  std::unique_ptr<Screen> screen_;
  std::string requested_screen_;
  std::vector<SceneObject*> to_remove_;
  std::vector<SceneObject*> frame_order_;  // this frame's objects in tree order, room kept between frames
  SceneObject tombstone_{""};
  WidgetInput widgets_{*this};
  std::vector<std::function<void()>> start_hooks_, end_hooks_;
  bool in_frame_ = false;
  std::function<double()> clock_;
  bool real_clock_ = false;
  double loaded_at_ = 0;
  long loaded_frames_ = 0;
  double sampled_time_ = 0;  // the time of the frame running, or 0 while a screen loads
  bool time_sampled_ = false;
  bool changing_screen_ = false;
  long frames_ = 0;
  long skipped_world_frames_ = 0;
  float time_scale_ = 1;
  float world_credit_ = 0;
  bool quit_ = false;
};

}  // namespace pv
