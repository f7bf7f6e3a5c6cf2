#pragma once
#include <functional>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/engine/FieldTable.h"

namespace pv {

class Engine;
class Input;
class PreferenceStore;
class SceneObject;
class Screen;

// Base of every controller (`c_...`). A behaviour registers its data fields and its handlers
// by name in its constructor; the engine calls start() once before its first update(), update()
// once per world frame while its object is shown, and on_trigger() on the first contact of
// two colliders where one is a trigger.
class Behaviour {
public:
  using Handler = std::function<void(const nlohmann::json& arg)>;

  virtual ~Behaviour() = default;
  // Once, when the object is created (loaded with its screen, placed from a template or
  // copied), after its fields are set and even while it is hidden.
  virtual void awake() {}
  virtual void start() {}
  // The base's update does nothing, and says so: such a behaviour never needs a frame (an
  // update of its own that called this one would have to say what it wants, wants_frames).
  virtual void update() { plain_update_ = true; }
  virtual void on_trigger(SceneObject& /*other*/) {}
  // Whether this behaviour's next update may do anything that no input, contact or other
  // object sets off: a count, a clock, an animation, an answer awaited. A screen whose shown
  // behaviours all say no (and where nothing else is due, see Engine::resting) lets the
  // window sleep until input comes. Says yes unless the behaviour knows better.
  virtual bool wants_frames() const { return !plain_update_; }
  // World frames until this update must next run: 1 for the next frame, `never` when only
  // input or another object's change can give it work. A behaviour that says more than 1
  // promises that the frames before then change nothing it shows, and makes up for them
  // when it next runs (FramesPassedOver): the window may pass them over.
  static constexpr long never = 1L << 40;
  virtual long due_in() const { return wants_frames() ? 1 : never; }

  SceneObject& object() const { return *object_; }
  Engine& engine() const;
  Screen& screen() const;
  Input& input() const;
  PreferenceStore& prefs() const;
  // First object of the screen with this name (or slash path), hidden or shown.
  SceneObject* find(const std::string& name) const;
  // The `dev_keys` setting: every development shortcut (a key that ends a game or deals
  // damage) checks it, and does nothing while it is off (the default).
  bool dev_keys() const;
  // True on the frame a development key goes down, and only while `dev_keys` is on.
  bool dev_key(const std::string& key) const;

  const std::string& class_name() const { return class_name_; }
  const FieldTable& fields() const { return fields_; }
  FieldTable& fields() { return fields_; }
  bool has_handler(const std::string& name) const { return handlers_.count(name) != 0; }
  bool call_handler(const std::string& name, const nlohmann::json& arg);

  bool enabled = true;  // off: no start, update, contact or press reaches it
  bool unscaled = false;  // keeps running every frame whatever the time scale
  bool started = false;

protected:
  template <class T>
  void field(const std::string& name, T& ref) { fields_.add(name, ref); }
  void handler(const std::string& name, std::function<void()> fn);
  void handler_arg(const std::string& name, Handler fn);

private:
  friend class SceneObject;
  friend class Registry;
  SceneObject* object_ = nullptr;
  std::string class_name_;
  FieldTable fields_;
  std::map<std::string, Handler> handlers_;
  bool plain_update_ = false;
};

}  // namespace pv
