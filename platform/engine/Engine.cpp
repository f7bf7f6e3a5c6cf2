/*
 * Owns the open screen and advances it frame by frame. A frame takes input, dispatches widgets,
 * starts new behaviours, updates them, steps physics and delivers contacts, then frees destroyed
 * objects and opens a requested screen. Removal and screen changes wait for the end because the
 * frame walks a list of raw object pointers. Objects made in between are joined to the tree at
 * once but start later, and references to freed objects are redirected to a shared tombstone.
 * idle_frames() and skip_frames() let the caller pass over frames in which nothing is due.
 */
#include "platform/engine/Engine.h"

#include <algorithm>
#include <bitset>
#include <map>
#include <unordered_set>

#include "platform/engine/Audio.h"
#include "platform/engine/CameraMath.h"
#include "platform/engine/Links.h"
#include "platform/engine/Log.h"
#include "platform/engine/Registry.h"
#include "platform/engine/SceneLoader.h"
#include "platform/online/Adverts.h"
#include "platform/online/Database.h"

namespace pv {

Engine::Engine(Services services, Assets assets)
    : services_(std::move(services)), assets_(std::move(assets)), screen_(std::make_unique<Screen>("")) {
  if (services_.prefs) {
    // The services entry is replaced by the tap, so preference access through the services passes
    // the recorder.
    prefs_tap_ = std::make_unique<PreferenceTap>(services_.prefs, recorder_);
    services_.prefs = prefs_tap_.get();
  }
  input_.set_sink(&recorder_);
  screen_->root().attach_engine(this);
  tombstone_.attach_engine(this);
  // Marked from the outset, so a reference redirected here reports removed() and destroy() ignores
  // it.
  tombstone_.mark_removed();
}

Engine::~Engine() { unload(); }

// Physics, widgets and the removal queue refer to objects of the old screen, so they are emptied
// before that screen is freed.
void Engine::unload() {
  if (services_.physics) services_.physics->clear();
  if (services_.audio) services_.audio->stop_all();
  widgets_.reset();
  to_remove_.clear();
  screen_ = std::make_unique<Screen>("");
  screen_->root().attach_engine(this);
}

bool Engine::open_screen_now(const std::string& name) {
  // Opening now would free the objects the running frame is still walking.
  if (in_frame_) {
    log_line("screen \"" + name + "\" asked for during a frame; it opens at the frame's end");
    open_screen_at_frame_end(name);
    return true;
  }
  nlohmann::json data;
  std::string file;
  // The new screen is read and checked before unload(), so a missing or malformed one leaves the
  // current screen untouched.
  if (!assets_.screen(name, data, file)) {
    log_line("screen \"" + name + "\" could not be opened; staying on \"" + screen_->name() + "\"");
    return false;
  }
  auto objects = data.is_object() ? data.find("objects") : data.end();
  if (objects == data.end() || !objects->is_array()) {
    log_line(file + ": no \"objects\" list; staying on \"" + screen_->name() + "\"");
    return false;
  }
  recorder_.screen_opening(name, changing_screen_);
  unload();
  screen_ = std::make_unique<Screen>(name);
  screen_->root().attach_engine(this);
  SceneLoader loader(*this, file);
  for (const auto& od : *objects)
    if (auto o = loader.build(od)) screen_->root().add_child(std::move(o));
  // References are resolved once all objects are built, so one may name an object that comes later
  // in the list. Awakening follows, when every field is set.
  loader.resolve(nullptr);
  awake_all(screen_->root());
  // Headless runs keep time by frames so scripts are repeatable; the window sets a real clock.
  loaded_at_ = real_clock_ ? clock_() : 0;
  loaded_frames_ = frames_;
  world_credit_ = 0;
  // The earlier flag is put back afterwards, so the frozen zero lasts only for these starts.
  bool sampled = time_sampled_;
  time_sampled_ = true;  // the starts of a load all see time 0
  sampled_time_ = 0;
  start_pending(screen_->objects());
  time_sampled_ = sampled;
  return true;
}

double Engine::live_time() const {
  if (real_clock_) return clock_() - loaded_at_;
  // Without a real clock, 90 frames at a rate of 60 give 1.5 seconds. The lower bound of 1 avoids
  // a division by zero.
  return static_cast<double>(frames_ - loaded_frames_) / std::max(1, frame_rate());
}

double Engine::time_since_load() const {
  // Time sampled outside a frame occurs only during the starts of a load, so these see 0 in
  // playback as well; otherwise the recorded time counts.
  if (recorder_.playing()) return time_sampled_ && !in_frame_ ? 0 : recorder_.played_time();
  return time_sampled_ ? sampled_time_ : live_time();
}

void Engine::add_frame_hook(FrameEdge edge, std::function<void()> hook) {
  (edge == FrameEdge::start ? start_hooks_ : end_hooks_).push_back(std::move(hook));
}

void Engine::frame() {
  in_frame_ = true;
  for (const auto& hook : start_hooks_) hook();
  if (recorder_.playing()) recorder_.play_input(input_);
  else input_.begin_frame();
  // Taken once, so every behaviour sees the same time throughout the frame.
  sampled_time_ = live_time();
  time_sampled_ = true;
  recorder_.frame_started();
  widgets_.dispatch();
  std::vector<SceneObject*>& order = frame_order_;
  // A snapshot: objects made during the updates are not in it and get their first update next
  // frame. Destroyed ones stay in memory until finish_removals(), so the pointers hold.
  screen_->objects(order);
  start_pending(order);
  // At most one world frame per displayed frame; the small slack absorbs float sums such as
  // a hundred steps of 0.01.
  world_credit_ += time_scale_;
  // At scale 0.5 the credit goes 0.5, 1.0, so the world runs on every second frame. At scale 2 the
  // leftover is capped at 1, so unused credit cannot pile up and keep the world running after the
  // scale drops.
  bool world = world_credit_ >= 1.0f - 1e-4f;
  if (world) world_credit_ = std::min(std::max(world_credit_ - 1.0f, 0.0f), 1.0f);
  for (SceneObject* o : order) {
    // Indexed and checked anew each time, because an update may add a behaviour or hide its own
    // object.
    for (size_t i = 0; i < o->behaviours().size(); ++i) {
      if (!o->active_in_hierarchy()) break;
      Behaviour* b = o->behaviours()[i].get();
      if (b->started && b->enabled && (world || b->unscaled)) b->update();
    }
  }
  if (world) world_frame();
  // Comes after the contacts, which may still point at objects destroyed by an update.
  finish_removals();
  in_frame_ = false;
  time_sampled_ = false;
  if (recorder_.frame_done(!requested_screen_.empty())) requested_screen_.clear();
  if (!requested_screen_.empty()) {
    std::string next;
    // Emptied before the screen opens, so a request made by one of its start() calls survives to
    // the next frame.
    next.swap(requested_screen_);
    changing_screen_ = true;
    open_screen_now(next);
    changing_screen_ = false;
  }
  for (const auto& hook : end_hooks_) hook();
  // Counted after the screen change: a screen opened at the end of frame 10 sees one frame's time,
  // not zero, in its first own frame.
  ++frames_;
}

namespace {

// World frames until anything shown at or below `o` needs a frame (a body may move, a caret
// blinks): 1 for the next, Behaviour::never for none. `scaled` is false while the world
// stands still, so that only unscaled behaviours count.
long due_in(const SceneObject& o, bool scaled) {
  if (!o.active || o.removed()) return Behaviour::never;
  if (o.body || (o.widget && o.widget->focused)) return 1;
  if (o.sound && o.sound->play_on_start && !o.sound->playing) return 1;
  long due = Behaviour::never;
  for (const auto& b : o.behaviours()) {
    // A behaviour not yet started counts even while the world stands still, since start_pending()
    // ignores the time scale.
    if (!b->enabled || (!scaled && !b->unscaled && b->started)) continue;
    due = std::min(due, b->started ? b->due_in() : 1L);
    if (due <= 1) return 1;
  }
  for (const auto& c : o.children()) {
    due = std::min(due, due_in(*c, scaled));
    if (due <= 1) return 1;
  }
  return due;
}

}  // namespace

// How many frames may be skipped from now; 0 means the next one must run. Pending input, physics,
// adverts or database work rule out any skip.
long Engine::idle_frames() {
  if (quit_ || !requested_screen_.empty() || !input_.still()) return 0;
  if (services_.physics && !services_.physics->at_rest()) return 0;
  if ((services_.ads && !services_.ads->idle()) || (services_.db && !services_.db->idle())) return 0;
  long due = due_in(screen_->root(), time_scale_ > 0);
  if (due == Behaviour::never) return due;
  // Work due in 5 frames allows 4 to be skipped, so the fifth really runs. At a scale such as 0.5
  // world frames and displayed frames do not match, so nothing is skipped.
  return time_scale_ == 0 || time_scale_ == 1 ? due - 1 : 0;
}

void Engine::skip_frames(long n) {
  if (n <= 0) return;
  // The count moves on so that frame-based time includes the skipped frames; world frames pass
  // only if the world was running.
  frames_ += n;
  if (time_scale_ > 0) skipped_world_frames_ += n;
  recorder_.skipped(n);
}

void Engine::awake_all(SceneObject& subtree) {
  // Indexed loops, since awake() may add behaviours or children to the lists being walked.
  for (size_t i = 0; i < subtree.behaviours().size(); ++i) subtree.behaviours()[i]->awake();
  for (size_t i = 0; i < subtree.children().size(); ++i) awake_all(*subtree.children()[i]);
}

// Serves both a fresh load and each frame. An object hidden at load is passed by and starts in the
// first frame that finds it shown.
void Engine::start_pending(const std::vector<SceneObject*>& order) {
  for (SceneObject* o : order) {
    for (size_t i = 0; i < o->behaviours().size(); ++i) {
      if (!o->active_in_hierarchy()) break;
      Behaviour* b = o->behaviours()[i].get();
      if (b->started || !b->enabled) continue;
      // Set before the call, so a start() that leads back here does not run twice.
      b->started = true;
      b->start();
    }
    if (o->sound && o->sound->play_on_start && !o->sound->playing && o->active_in_hierarchy()) play_sound(*o);
  }
}

void Engine::world_frame() {
  if (!services_.physics) return;
  // All contacts are collected before any is delivered, so handlers cannot disturb the physics
  // step.
  std::vector<TriggerContact> contacts;
  services_.physics->step(*screen_, 1.0f / std::max(1, frame_rate()), contacts);
  auto deliver = [](SceneObject* to, SceneObject* other) {
    for (size_t i = 0; i < to->behaviours().size(); ++i) {
      // Checked before each behaviour: an earlier handler may have hidden either side, and the
      // rest of the contact is then dropped.
      if (!to->active_in_hierarchy() || !other->active_in_hierarchy()) return;
      Behaviour* b = to->behaviours()[i].get();
      if (!b->enabled) continue;
      // Made during this frame (a shot fired from update()): it starts now, before its first
      // contact, which is reported only once and would otherwise be lost.
      if (!b->started) {
        b->started = true;
        b->start();
      }
      b->on_trigger(*other);
    }
  };
  for (const auto& c : contacts) {
    deliver(c.a, c.b);
    deliver(c.b, c.a);
  }
}

namespace {

void collect_subtree(const SceneObject& o, std::unordered_set<const SceneObject*>& out) {
  out.insert(&o);
  for (const auto& c : o.children()) collect_subtree(*c, out);
}

}  // namespace

void Engine::finish_removals() {
  if (to_remove_.empty()) return;
  // Moved out first, so anything destroyed while this runs joins a new list for the next round.
  auto pending = std::move(to_remove_);
  to_remove_.clear();
  // Keeps the detached objects alive until references are redirected. An object whose parent was
  // also removed can still reach that parent here.
  std::vector<std::unique_ptr<SceneObject>> freed;
  for (SceneObject* o : pending) {
    if (SceneObject* p = o->parent())
      if (auto owned = p->detach_child(o)) freed.push_back(std::move(owned));
  }
  std::unordered_set<const SceneObject*> gone;
  for (const auto& f : freed) collect_subtree(*f, gone);
  forget_references(gone);
  freed.clear();
}

void Engine::forget_references(const std::unordered_set<const SceneObject*>& gone) {
  if (gone.empty()) return;
  // Nearly every reference points at an object that stays: a bit per address slot rules those
  // out before the set (a division per look-up) is asked.
  std::bitset<1024> maybe;
  // Addresses are grouped in 64-byte steps: 0x10040 gives 1025 and so slot 1. Two objects sharing
  // a slot cost only an extra look-up in the set, never a wrong match.
  auto slot = [](const SceneObject* o) { return (reinterpret_cast<uintptr_t>(o) >> 6) % 1024; };
  for (const SceneObject* o : gone) maybe.set(slot(o));
  // Null stays null, since it is never in the set. A dead reference becomes the tombstone instead,
  // so code holding it can still ask removed() without touching freed memory.
  auto remap = [&](SceneObject* o) { return maybe.test(slot(o)) && gone.count(o) ? &tombstone_ : o; };
  screen_->visit([&](SceneObject& o) {
    for (const auto& b : o.behaviours()) b->fields().remap_objects(remap);
  });
  widgets_.forget(gone);
}

SceneObject* Engine::place(std::unique_ptr<SceneObject> made, SceneObject* parent) {
  // No parent means the screen's root.
  SceneObject* o = (parent ? parent : &screen_->root())->add_child(std::move(made));
  // Made under an object already removed: it goes with its parent at the end of the frame.
  if (parent && parent->gone()) destroy(o);
  return o;
}

SceneObject* Engine::create(const std::string& name, SceneObject* parent) {
  return place(std::make_unique<SceneObject>(name), parent);
}

SceneObject* Engine::instantiate(const std::string& path, const Vec3& position, const Vec3& rotation, SceneObject* parent) {
  std::string file;
  const nlohmann::json* data = assets_.prefab(path, file);
  if (!data) {
    log_line("template \"" + path + "\" could not be placed");
    return nullptr;
  }
  SceneLoader loader(*this, file);
  auto built = loader.build(*data);
  if (!built) return nullptr;
  auto slash = path.rfind('/');
  // "prefab/heart" names the object "heart"; a path without a slash is used whole.
  built->name = path.substr(slash == std::string::npos ? 0 : slash + 1);
  SceneObject* o = place(std::move(built), parent);
  // World placement is set once the parent is known, because the local transform depends on it.
  // References are resolved before awake(), which may rely on them.
  o->set_world_position(position);
  o->set_world_euler(rotation);
  loader.resolve(o);
  awake_all(*o);
  return o;
}

namespace {

// Copies the tree and records which copy belongs to which original. Behaviours are made anew from
// their class name, so they are not yet started and run their own start(); their fields are left
// to copy_fields().
std::unique_ptr<SceneObject> copy_tree(const SceneObject& src, std::map<const SceneObject*, SceneObject*>& map) {
  auto o = std::make_unique<SceneObject>(src.name);
  map[&src] = o.get();
  o->tag = src.tag;
  o->active = src.active;
  o->position = src.position;
  o->rotation = src.rotation;
  o->scale = src.scale;
  o->shape = src.shape;
  o->material = src.material;
  o->collider = src.collider;
  o->body = src.body;
  o->camera = src.camera;
  o->sound = src.sound;
  o->animator = src.animator;
  o->particles = src.particles;
  // The widget is owned through a pointer, so the copy needs one of its own.
  if (src.widget) o->widget = std::make_unique<Widget>(*src.widget);
  for (const auto& b : src.behaviours()) {
    auto made = Registry::get().make(b->class_name());
    if (!made) continue;
    made->enabled = b->enabled;
    made->unscaled = b->unscaled;
    o->add_behaviour(std::move(made));
  }
  for (const auto& c : src.children())
    if (!c->removed()) o->add_child(copy_tree(*c, map));
  return o;
}

void copy_fields(const SceneObject& src, SceneObject& dst, const std::map<const SceneObject*, SceneObject*>& map) {
  // A field pointing inside the copied tree is moved to the matching copy; one pointing elsewhere
  // keeps its target.
  auto remap = [&](SceneObject* p) {
    auto it = map.find(p);
    return it == map.end() ? p : it->second;
  };
  size_t n = std::min(src.behaviours().size(), dst.behaviours().size());
  for (size_t i = 0; i < n; ++i) dst.behaviours()[i]->fields().copy_from(src.behaviours()[i]->fields(), remap);
  // Counts only copied children: if the second of three is removed, originals 0 and 2 pair with
  // copies 0 and 1.
  size_t k = 0;
  for (const auto& c : src.children())
    if (!c->removed()) copy_fields(*c, *dst.children()[k++], map);
}

}  // namespace

SceneObject* Engine::clone(const SceneObject& original, const Vec3& position, const Vec3& rotation, SceneObject* parent) {
  std::map<const SceneObject*, SceneObject*> map;
  auto copy = copy_tree(original, map);
  // A second pass, because a field may point at an object copied later than its owner.
  copy_fields(original, *copy, map);
  SceneObject* o = place(std::move(copy), parent);
  o->set_world_position(position);
  o->set_world_euler(rotation);
  awake_all(*o);
  return o;
}

// Only marks and queues the object; finish_removals() frees it. Null, the root and an object
// already marked are ignored, so calling twice is harmless.
void Engine::destroy(SceneObject* object) {
  if (!object || object->removed() || object == &screen_->root()) return;
  if (services_.physics) {
    // Physics drops the whole subtree at once, though only its top object is marked and queued.
    std::function<void(SceneObject*)> forget = [&](SceneObject* o) {
      services_.physics->forget(o);
      for (const auto& c : o->children()) forget(c.get());
    };
    forget(object);
  }
  object->mark_removed();
  to_remove_.push_back(object);
}

bool Engine::open_link(const std::string& url) {
  return services_.links && services_.links->open(url);
}

void Engine::play_sound(SceneObject& source) {
  if (!source.sound) return;
  // Set even when sound is switched off; otherwise a play-on-start source would be retried each
  // frame and keep idle_frames() at 0.
  source.sound->playing = true;
  play_clip(source.sound->clip, source.sound->volume);
}

void Engine::play_clip(const std::string& clip, float volume) {
  if (services_.audio && services_.settings.sound && !clip.empty()) services_.audio->play(clip, volume);
}

// --- handlers ------------------------------------------------------------------------

Behaviour* Engine::find_handler(const HandlerBinding& binding, SceneObject* scope) {
  auto offers = [&](SceneObject& o) -> Behaviour* {
    for (const auto& b : o.behaviours())
      if (b->has_handler(binding.handler)) return b.get();
    return nullptr;
  };
  // A named target is looked up in the scope first, then on the screen. If it lacks the handler
  // the result is null; no other object is tried.
  if (!binding.target.empty()) {
    SceneObject* t = nullptr;
    if (scope) t = scope->name == binding.target ? scope : scope->find(binding.target);
    if (!t) t = screen_->find(binding.target);
    return t ? offers(*t) : nullptr;
  }
  Behaviour* hit = nullptr;
  auto search = [&](SceneObject& o) {
    if (!hit) hit = offers(o);
  };
  // Without a target the nearest offer wins: the scope itself, then its descendants depth first,
  // then the whole screen.
  if (scope) {
    search(*scope);
    std::function<void(SceneObject&)> walk = [&](SceneObject& o) {
      for (const auto& c : o.children()) {
        if (hit) return;
        search(*c);
        walk(*c);
      }
    };
    walk(*scope);
  }
  if (!hit) screen_->each(search);
  return hit;
}

void Engine::fire(const std::vector<HandlerBinding>& bindings, const nlohmann::json& arg) {
  for (const auto& binding : bindings) {
    Behaviour* b = find_handler(binding);
    if (!b) {
      log_line("screen \"" + screen_->name() + "\": no behaviour offers handler " + binding.handler);
      continue;
    }
    // A switched-off behaviour answers no press, as it runs no frame step.
    if (b->enabled) b->call_handler(binding.handler, binding.arg.is_null() ? arg : binding.arg);
  }
}

// --- cameras ---------------------------------------------------------------------------

std::vector<SceneObject*> Engine::cameras() {
  std::vector<SceneObject*> out;
  screen_->each([&](SceneObject& o) {
    if (o.camera && o.camera->enabled && o.active_in_hierarchy()) out.push_back(&o);
  });
  // Lower depths come first, and the stable sort keeps cameras of equal depth in the order they
  // were visited.
  std::stable_sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->camera->depth < b->camera->depth; });
  return out;
}

std::optional<RayHit> Engine::ray_from_camera(SceneObject& camera, float x, float y, float max_distance) {
  if (!services_.physics) return std::nullopt;
  Vec3 origin, direction;
  // x and y are screen pixels from the bottom-left, turned into a world ray by the camera's
  // projection.
  CameraMath(camera, input_.screen_width(), input_.screen_height()).ray(x, y, origin, direction);
  return services_.physics->raycast(*screen_, origin, direction, max_distance);
}

}  // namespace pv
