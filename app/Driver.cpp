/*
 * Runs a script of JSON commands against a live engine and answers each with one JSON line. The
 * constructor fills a table from command names to handlers; run reads and parses lines, and
 * execute looks up the handler and turns its result or its CommandError into the answer. Handlers
 * act on the engine's current screen, input queues, stores and services. Queuing input runs no
 * frame, so a script follows it with frames. Changes that go past the input, such as seed,
 * set_field, pref_set and file_set, are also reported to the engine's recorder.
 */
#include "app/Driver.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <iostream>
#include <stdexcept>

#include "app/AppServices.h"
#include "app/ObjectAddress.h"
#include "platform/engine/CameraMath.h"
#include "platform/engine/Canvas.h"
#include "platform/engine/Engine.h"
#include "platform/engine/JsonRead.h"
#include "platform/engine/KeyNames.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Log.h"
#include "platform/online/Database.h"
#include "platform/online/HeadlessAdverts.h"
#include "platform/online/SystemDevice.h"
#include "platform/render/RecordingLinks.h"
#include "platform/render/Screenshot.h"
#include "platform/store/PreferenceStore.h"
#include "platform/store/TextFile.h"

namespace pv {

namespace {

// A command that cannot be carried out; its message becomes the answer's "error".
struct CommandError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Returns a reference into the command, so it stays valid only while the command does. A missing
// key ends the handler by exception, which execute turns into an error answer.
const nlohmann::json& arg(const nlohmann::json& c, const char* key) {
  auto it = c.find(key);
  if (it == c.end()) throw CommandError(std::string("missing \"") + key + "\"");
  return *it;
}

std::string text_arg(const nlohmann::json& c, const char* key) {
  const auto& v = arg(c, key);
  if (!v.is_string()) throw CommandError(std::string("\"") + key + "\" must be a text");
  return v.get<std::string>();
}

// Takes whole and fractional numbers alike; callers that need an integer cast the result, which
// drops the fraction.
double number_arg(const nlohmann::json& c, const char* key) {
  const auto& v = arg(c, key);
  if (!v.is_number()) throw CommandError(std::string("\"") + key + "\" must be a number");
  return v.get<double>();
}

bool flag_arg(const nlohmann::json& c, const char* key) {
  const auto& v = arg(c, key);
  if (!v.is_boolean()) throw CommandError(std::string("\"") + key + "\" must be true or false");
  return v.get<bool>();
}

}  // namespace

// The handlers stored here capture this and, in some cases, references to engine services, so the
// engine and app must outlive the driver.
Driver::Driver(Engine& engine, AppServices& app) : engine_(engine), app_(app) {
  add_engine_commands();
  add_widget_commands();
  add_input_commands();
  add_store_commands();
  add_service_commands();
}

void Driver::run(std::istream& in, std::ostream& out) {
  std::string line;
  // quit_ is tested before reading, so the line after a quit command is not taken.
  while (!quit_ && std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    auto first = line.find_first_not_of(" \t");
    // Blank lines and lines starting with # get no answer, so a caller must count answers against
    // commands, not lines.
    if (first == std::string::npos || line[first] == '#') continue;
    // With exceptions turned off, bad JSON comes back as a discarded value and is answered like
    // other errors.
    auto command = nlohmann::json::parse(line, nullptr, false);
    nlohmann::json answer;
    if (command.is_discarded() || !command.is_object()) {
      answer = {{"ok", false}, {"error", "not a JSON object: " + line.substr(0, 200)}};
    } else {
      answer = execute(command);
    }
    // The replace handler swaps invalid UTF-8 for a substitute character where dump would
    // otherwise throw; the cut at 200 bytes above can split a character in two.
    out << answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
    // Flushed per answer, so a program that waits for each reply over a pipe is not left waiting
    // on a partly filled buffer.
    out.flush();
  }
}

// Runs one command. A handler reports failure by throwing CommandError; json exceptions, from a
// value of the wrong type for instance, get the prefix "bad value". Exceptions of other types pass
// through to the caller.
nlohmann::json Driver::execute(const nlohmann::json& command) {
  auto cmd = command.find("cmd");
  if (cmd == command.end() || !cmd->is_string()) return {{"ok", false}, {"error", "missing \"cmd\""}};
  auto it = commands_.find(cmd->get<std::string>());
  if (it == commands_.end()) return {{"ok", false}, {"error", "unknown command " + cmd->get<std::string>()}};
  try {
    nlohmann::json answer = it->second(command);
    // A handler result that is not an object is dropped, because the ok field can only be set on
    // an object.
    if (!answer.is_object()) answer = nlohmann::json::object();
    answer["ok"] = true;
    return answer;
  } catch (const CommandError& e) {
    return {{"ok", false}, {"error", e.what()}};
  } catch (const nlohmann::json::exception& e) {
    return {{"ok", false}, {"error", std::string("bad value: ") + e.what()}};
  }
}

// Looks the object up on the screen that is current now, and throws rather than returning null, so
// handlers can use the result directly.
SceneObject& Driver::object_arg(const nlohmann::json& c, const char* key) {
  std::string name = text_arg(c, key);
  SceneObject* o = ObjectAddress::resolve(engine_.screen(), name);
  if (!o) throw CommandError("no object " + name);
  return *o;
}

void Driver::add_engine_commands() {
  auto screen = [this](const nlohmann::json&) { return nlohmann::json{{"screen", engine_.screen().name()}}; };
  auto open = [this](const std::string& name) {
    // The answer gives the name of the screen the engine then holds, not the name asked for.
    if (!engine_.open_screen_now(name)) throw CommandError("screen " + name + " could not be opened");
    return nlohmann::json{{"screen", engine_.screen().name()}};
  };
  commands_["launch"] = [open](const nlohmann::json&) { return open("launch"); };
  commands_["open"] = [this, open](const nlohmann::json& c) { return open(text_arg(c, "screen")); };
  commands_["screen"] = screen;
  commands_["frames"] = [this](const nlohmann::json& c) {
    double n = number_arg(c, "n");
    // The range is checked before the cast to long; a fraction is dropped, so 2.9 runs two frames.
    if (n < 0 || n > 10'000'000) throw CommandError("\"n\" must be from 0 to 10000000");
    // Wall time of each frame's logic and physics, so a script can see what a moment costs.
    double total = 0, slowest = 0;
    // Stops early once the engine has a quit request, so fewer than n frames may run; the quit and
    // frame fields tell the script.
    for (long i = 0; i < static_cast<long>(n) && !engine_.quit_requested(); ++i) {
      auto began = std::chrono::steady_clock::now();
      engine_.frame();
      double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
      total += ms;
      slowest = std::max(slowest, ms);
    }
    return nlohmann::json{{"screen", engine_.screen().name()}, {"frame", engine_.frame_count()},
                          {"quit", engine_.quit_requested()}, {"logic_ms", total}, {"slowest_ms", slowest}};
  };
  commands_["dev_keys"] = [this](const nlohmann::json& c) {
    engine_.services().settings.dev_keys = flag_arg(c, "value");
    return nlohmann::json::object();
  };
  commands_["timescale"] = [this](const nlohmann::json&) { return nlohmann::json{{"value", engine_.time_scale()}}; };
  commands_["seed"] = [this](const nlohmann::json& c) {
    auto seed = static_cast<uint32_t>(number_arg(c, "value"));
    engine_.seed(seed);
    // The recorder gets the converted seed as text, so it holds the number that the engine was
    // given.
    engine_.recorder().direct_call(DirectCall::seed, nullptr, std::to_string(seed));
    return nlohmann::json::object();
  };
  commands_["quit"] = [this](const nlohmann::json&) {
    quit_ = true;
    return nlohmann::json::object();
  };
  commands_["object"] = [this](const nlohmann::json& c) {
    SceneObject* o = ObjectAddress::resolve(engine_.screen(), text_arg(c, "name"));
    // An unknown name is a normal answer here, with exists false, so scripts can test for an
    // object without causing an error.
    return o ? describe(*o) : nlohmann::json{{"exists", false}};
  };
  commands_["project"] = [this](const nlohmann::json& c) { return projection(object_arg(c)); };
  commands_["find"] = [this](const nlohmann::json& c) {
    std::string prefix = text_arg(c, "prefix");
    auto names = nlohmann::json::array();
    engine_.screen().each([&](SceneObject& o) {
      // Searching backwards from position 0 can match only at the start, which makes this a prefix
      // test; an empty prefix matches every name.
      if (o.name.rfind(prefix, 0) == 0) names.push_back(o.name);
    });
    return nlohmann::json{{"names", names}};
  };
  commands_["with"] = [this](const nlohmann::json& c) {
    std::string cls = text_arg(c, "component");
    auto names = nlohmann::json::array();
    engine_.screen().each([&](SceneObject& o) {
      if (o.behaviour(cls)) names.push_back(o.name);
    });
    return nlohmann::json{{"names", names}};
  };
  commands_["inspect"] = [this](const nlohmann::json& c) {
    SceneObject& o = object_arg(c);
    auto components = nlohmann::json::object();
    for (const auto& b : o.behaviours()) {
      std::string key = b->class_name();
      // Keys must be unique, so repeats of a class are numbered from 2: three Spinner components
      // appear as Spinner, Spinner#2 and Spinner#3.
      for (int n = 2; components.contains(key); ++n) key = b->class_name() + "#" + std::to_string(n);
      components[key] = b->fields().to_json();
    }
    return nlohmann::json{{"components", components}};
  };
  commands_["set_field"] = [this](const nlohmann::json& c) {
    SceneObject& o = object_arg(c);
    std::string cls = text_arg(c, "component");
    Behaviour* b = o.behaviour(cls);
    if (!b) throw CommandError(o.name + " has no " + cls);
    std::string error;
    auto resolve = [this](const std::string& name) { return ObjectAddress::resolve(engine_.screen(), name); };
    std::string field = text_arg(c, "field");
    if (!b->fields().set(field, arg(c, "value"), resolve, error)) throw CommandError(error);
    // Recorded after set has succeeded, as class, field and value in one array; a refused value
    // leaves no record.
    engine_.recorder().direct_call(DirectCall::field, &o, nlohmann::json{cls, field, arg(c, "value")}.dump());
    return nlohmann::json::object();
  };
}

// Gathers what a script can check about an object. Color and image come from the widget if there
// is one, else from the material; with neither, the image is empty and the color is a default
// Color.
nlohmann::json Driver::describe(SceneObject& o) {
  nlohmann::json j{{"exists", true},
                   {"active", o.active_in_hierarchy()},
                   {"text", o.display_text()},
                   {"tag", o.tag},
                   {"position", vec3_json(o.position)},
                   {"rotation", vec3_json(o.rotation)},
                   {"scale", vec3_json(o.scale)}};
  Color color;
  std::string image;
  if (o.widget) {
    color = o.widget->color;
    image = o.widget->picture;
  } else if (o.material) {
    color = o.material->color;
    image = o.material->texture;
  }
  j["color"] = color_json(color);
  j["image"] = image;
  auto children = nlohmann::json::array();
  // A removed child can still be in the list, so it is filtered out here.
  for (const auto& c : o.children())
    if (!c->removed()) children.push_back(c->name);
  j["children"] = children;
  return j;
}

// Finds where the object appears on the screen. Widgets go through the canvas mapping; other
// objects are tried against the cameras in order, and the first that can project the point gives
// the answer. If none can, x and y are null and visible is false.
nlohmann::json Driver::projection(SceneObject& o) {
  int w = engine_.input().screen_width(), h = engine_.input().screen_height();
  if (o.widget) {
    Vec3 p = Canvas(w, h).to_screen(o.world_position());
    return {{"x", p.x}, {"y", p.y}, {"visible", o.active_in_hierarchy()}};
  }
  Vec3 world = o.world_position();
  for (SceneObject* cam : engine_.cameras()) {
    float x, y;
    if (CameraMath(*cam, w, h).project(world, x, y)) return {{"x", x}, {"y", y}, {"visible", o.active_in_hierarchy()}};
  }
  return {{"x", nullptr}, {"y", nullptr}, {"visible", false}};
}

// The three helpers stack: shown demands an active widget, button adds the kind and interactable
// checks, and kind asks for one exact kind. They are captured by value, since the locals are gone
// when the handlers run.
void Driver::add_widget_commands() {
  auto shown = [this](const nlohmann::json& c) -> SceneObject& {
    SceneObject& o = object_arg(c);
    if (!o.active_in_hierarchy()) throw CommandError(o.name + " is hidden");
    if (!o.widget) throw CommandError(o.name + " is not a widget");
    return o;
  };
  auto button = [shown](const nlohmann::json& c) -> SceneObject& {
    SceneObject& o = shown(c);
    // A toggle counts as a button here, so press, down and up accept it too.
    if (o.widget->kind != WidgetKind::button && o.widget->kind != WidgetKind::toggle)
      throw CommandError(o.name + " is not a button");
    if (!o.widget->interactable) throw CommandError(o.name + " is not interactable");
    return o;
  };
  auto kind = [shown](const nlohmann::json& c, WidgetKind k) -> SceneObject& {
    SceneObject& o = shown(c);
    if (o.widget->kind != k) throw CommandError(o.name + " is not a " + widget_kind_name(k));
    return o;
  };
  commands_["press"] = [this, button](const nlohmann::json& c) {
    engine_.widgets().press(button(c));
    return nlohmann::json::object();
  };
  // Down and up are separate commands, so a script can run frames between them to hold a button.
  commands_["down"] = [this, button](const nlohmann::json& c) {
    engine_.widgets().pointer_down(button(c));
    return nlohmann::json::object();
  };
  commands_["up"] = [this, button](const nlohmann::json& c) {
    engine_.widgets().pointer_up(button(c));
    return nlohmann::json::object();
  };
  commands_["slider"] = [this, kind](const nlohmann::json& c) {
    engine_.widgets().set_slider(kind(c, WidgetKind::slider), static_cast<float>(number_arg(c, "value")));
    return nlohmann::json::object();
  };
  commands_["toggle"] = [this, kind](const nlohmann::json& c) {
    engine_.widgets().set_toggle(kind(c, WidgetKind::toggle), flag_arg(c, "on"));
    return nlohmann::json::object();
  };
  commands_["input"] = [this, kind](const nlohmann::json& c) {
    engine_.widgets().set_input(kind(c, WidgetKind::input), text_arg(c, "text"));
    return nlohmann::json::object();
  };
  commands_["buttons"] = [this](const nlohmann::json&) {
    auto list = nlohmann::json::array();
    engine_.screen().each([&](SceneObject& o) {
      // Hidden buttons and toggles are left out, but a button that is not interactable is still
      // listed.
      if (!o.widget || o.widget->kind != WidgetKind::button || !o.active_in_hierarchy()) return;
      auto handlers = nlohmann::json::array();
      // Handlers of the three events go into one list in the order press, down, up; the events
      // themselves are not told apart.
      for (const auto* group : {&o.widget->on_press, &o.widget->on_down, &o.widget->on_up})
        for (const auto& b : *group) handlers.push_back(b.handler);
      list.push_back({{"name", o.name}, {"path", engine_.screen().path_of(o)}, {"handlers", handlers}, {"label", o.display_text()}});
    });
    return nlohmann::json{{"buttons", list}};
  };
}

void Driver::add_input_commands() {
  commands_["touch"] = [this](const nlohmann::json& c) {
    std::string phase = text_arg(c, "phase");
    TouchPhase p;
    // p is assigned on each branch that goes on; the last one throws, so an unknown phase never
    // reaches the queue.
    if (phase == "began") p = TouchPhase::began;
    else if (phase == "moved") p = TouchPhase::moved;
    else if (phase == "ended") p = TouchPhase::ended;
    else throw CommandError("phase must be began, moved or ended");
    engine_.input().queue_touch(static_cast<int>(number_arg(c, "id")), p, static_cast<float>(number_arg(c, "x")),
                                static_cast<float>(number_arg(c, "y")));
    return nlohmann::json::object();
  };
  commands_["mouse"] = [this](const nlohmann::json& c) {
    int b = static_cast<int>(number_arg(c, "button"));
    if (b < 0 || b > 2) throw CommandError("button must be 0, 1 or 2");
    engine_.input().queue_mouse_button(b, flag_arg(c, "down"), static_cast<float>(number_arg(c, "x")),
                                       static_cast<float>(number_arg(c, "y")));
    return nlohmann::json::object();
  };
  commands_["key"] = [this](const nlohmann::json& c) {
    std::string written = text_arg(c, "key"), key = KeyNames::canonical(written);
    if (key.empty()) throw CommandError("no key is named " + written);
    // Without "down" the key gets a full press; with it, a single change to held or released, so a
    // script can keep a key down over several frames.
    auto down = c.find("down");
    if (down == c.end()) engine_.input().queue_key_press(key);
    else engine_.input().queue_key(key, flag_arg(c, "down"));
    return nlohmann::json::object();
  };
  commands_["pad"] = [this](const nlohmann::json& c) { return pad_command(c); };
  commands_["type"] = [this](const nlohmann::json& c) {
    engine_.input().queue_text(text_arg(c, "text"));
    return nlohmann::json::object();
  };
  commands_["platform"] = [this](const nlohmann::json& c) {
    std::string name = text_arg(c, "name");
    if (name != "phone" && name != "desktop") throw CommandError("platform must be phone or desktop");
    engine_.input().set_phone(name == "phone");
    return nlohmann::json::object();
  };
}

// {"cmd":"pad","pad":N, then one of "connect":B, "button":NAME (with "down":B to hold or let
// go, else a press), "stick":"left"/"right" with "x" and "y" (-1 to 1, y up)}.
nlohmann::json Driver::pad_command(const nlohmann::json& c) {
  Pads& pads = engine_.input().pads();
  double number = number_arg(c, "pad");
  // Checked as a double, before the cast, so a huge number cannot overflow int.
  if (number < 0 || number > 1000) throw CommandError("\"pad\" must be from 0 to 1000");
  int id = static_cast<int>(number);
  // Connect is tested first because it must work on a pad that is not plugged in; the other forms
  // need a plugged pad. If a command has several of these keys, the first in the order connect,
  // button, stick is used.
  if (c.contains("connect")) {
    pads.queue_connect(id, flag_arg(c, "connect"));
  } else if (!pads.plugged(id)) {
    throw CommandError("pad " + std::to_string(id) + " is not plugged in");
  } else if (c.contains("button")) {
    PadButton b;
    if (!Pads::button_named(text_arg(c, "button"), b)) throw CommandError("no pad button is named " + text_arg(c, "button"));
    if (c.contains("down")) {
      pads.queue_button(id, b, flag_arg(c, "down"));
    } else {
      pads.queue_button_press(id, b);
    }
  } else if (c.contains("stick")) {
    std::string s = text_arg(c, "stick");
    if (s != "left" && s != "right") throw CommandError("stick must be left or right");
    pads.queue_stick(id, s == "left" ? PadStick::left : PadStick::right, static_cast<float>(number_arg(c, "x")),
                     static_cast<float>(number_arg(c, "y")));
  } else {
    throw CommandError("pad needs \"connect\", \"button\" or \"stick\"");
  }
  return nlohmann::json{{"pads", pads.count()}};
}

void Driver::add_store_commands() {
  // Bound once, at construction: the store must exist by then and live as long as the driver, and
  // one put into the services later is not seen by these handlers.
  PreferenceStore& prefs = *engine_.services().prefs;
  commands_["pref_get"] = [&prefs](const nlohmann::json& c) {
    std::string key = text_arg(c, "key");
    switch (prefs.kind(key)) {
      case PrefKind::int_: return nlohmann::json{{"kind", "int"}, {"value", prefs.get_int(key)}};
      case PrefKind::float_: return nlohmann::json{{"kind", "float"}, {"value", prefs.get_float(key)}};
      case PrefKind::text: return nlohmann::json{{"kind", "text"}, {"value", prefs.get_text(key)}};
      case PrefKind::none: break;
    }
    return nlohmann::json{{"kind", "none"}, {"value", nullptr}};
  };
  commands_["pref_set"] = [this, &prefs](const nlohmann::json& c) {
    std::string key = text_arg(c, "key");
    int i = 0;
    float f = 0;
    nlohmann::json value;
    // The first of int, float and text that is present decides the type; the others are ignored.
    if (c.contains("int")) {
      if (!json_int(c["int"], i)) throw CommandError("\"int\" must be a whole number that fits 32 bits");
      prefs.set_int(key, i);
      value = {{"int", i}};
    } else if (c.contains("float")) {
      if (!json_float(c["float"], f)) throw CommandError("\"float\" must be a finite number");
      prefs.set_float(key, f);
      value = {{"float", f}};
    } else if (c.contains("text")) {
      prefs.set_text(key, text_arg(c, "text"));
      value = {{"text", c["text"]}};
    } else {
      throw CommandError("pref_set needs \"int\", \"float\" or \"text\"");
    }
    // The record pairs the key with its typed value, such as ["coins", {"int": 5}]; a sandbox
    // reads its starting preferences from values of the same form.
    engine_.recorder().direct_call(DirectCall::pref, nullptr, nlohmann::json{key, value}.dump());
    return nlohmann::json::object();
  };
  // Data files are named, never pathed: only the files the game keeps in its data folder.
  auto data_file = [this](const nlohmann::json& c) {
    std::string name = text_arg(c, "name");
    bool plain = !name.empty() && name.size() <= 64;
    // One bad character spoils the whole name, so "../a" fails on its dots. The cast is needed
    // because isalnum is undefined for negative char values.
    for (char ch : name) plain = plain && (std::isalnum(static_cast<unsigned char>(ch)) || ch == '_');
    if (!plain) throw CommandError("bad data file name " + name);
    // Plain joining relies on data_dir ending in a slash: "/d/" and "scores" give "/d/scores.qdx".
    return engine_.services().data_dir + name + ".qdx";
  };
  commands_["file_get"] = [data_file](const nlohmann::json& c) {
    std::string content;
    bool exists = TextFile::read(data_file(c), content);
    // Null content marks a missing file and keeps it apart from an empty one, whose content is an
    // empty text.
    return nlohmann::json{{"exists", exists}, {"content", exists ? nlohmann::json(content) : nlohmann::json(nullptr)}};
  };
  commands_["file_set"] = [this, data_file](const nlohmann::json& c) {
    std::string content = text_arg(c, "content");
    // The name is checked and the file written before recording, so a failed write is not
    // recorded.
    if (!TextFile::write_atomic(data_file(c), content)) throw CommandError("the file could not be written");
    engine_.recorder().direct_call(DirectCall::file, nullptr, nlohmann::json{text_arg(c, "name") + ".qdx", content}.dump());
    return nlohmann::json::object();
  };
}

void Driver::add_service_commands() {
  auto not_available = [](const char* what) { return CommandError(std::string(what) + " not available"); };
  auto ads = [this, not_available]() -> HeadlessAdverts& {
    // The scripted adverts exist only in headless mode; in the window this command group answers
    // with an error.
    if (!app_.scripted_adverts()) throw not_available("adverts");
    return *app_.scripted_adverts();
  };
  commands_["ad_next"] = [ads](const nlohmann::json& c) {
    std::string r = text_arg(c, "result");
    if (r == "finished") ads().set_next(AdResult::finished);
    else if (r == "skipped") ads().set_next(AdResult::skipped);
    else if (r == "failed") ads().set_next(AdResult::failed);
    else throw CommandError("result must be finished, skipped or failed");
    return nlohmann::json::object();
  };
  commands_["ads_ready"] = [ads](const nlohmann::json& c) {
    ads().set_ready(flag_arg(c, "value"));
    return nlohmann::json::object();
  };
  commands_["ads_shown"] = [ads](const nlohmann::json&) { return nlohmann::json{{"count", ads().shown_count()}}; };

  auto db = [this, not_available]() -> Database& {
    // Looked up for each command, so a database swapped into the engine's services is the one
    // used.
    if (!engine_.services().db) throw not_available("database");
    return *engine_.services().db;
  };
  commands_["db_get"] = [db](const nlohmann::json& c) {
    nlohmann::json value;
    if (!db().read_now(text_arg(c, "path"), value)) throw CommandError("the database could not be read at that path");
    return nlohmann::json{{"value", value}};
  };
  commands_["db_put"] = [db](const nlohmann::json& c) {
    if (!db().write_now(text_arg(c, "path"), arg(c, "value"))) throw CommandError("the database could not be written at that path");
    return nlohmann::json::object();
  };
  commands_["db_offline"] = [this, db](const nlohmann::json& c) {
    // Read before anything changes, so a bad flag leaves both the database and the device as they
    // were.
    bool off = flag_arg(c, "value");
    db().set_offline(off);
    if (app_.device()) app_.device()->set_offline(off);
    return nlohmann::json::object();
  };

  auto device = [this, not_available]() -> SystemDevice& {
    if (!app_.device()) throw not_available("device services");
    return *app_.device();
  };
  commands_["date"] = [device](const nlohmann::json& c) {
    std::string d = text_arg(c, "value");
    // Length and characters are both tested, so a date written with dashes is refused.
    bool digits = d.size() == 8;
    for (char ch : d) digits = digits && ch >= '0' && ch <= '9';
    if (!digits) throw CommandError("date must be eight digits YYYYMMDD");
    device().fix_date(d);
    return nlohmann::json::object();
  };
  commands_["device_id"] = [device](const nlohmann::json&) { return nlohmann::json{{"value", device().install_id()}}; };
  commands_["set_device_id"] = [device](const nlohmann::json& c) {
    device().set_install_id(text_arg(c, "value"));
    return nlohmann::json::object();
  };

  commands_["sounds"] = [this, not_available](const nlohmann::json&) {
    // Null in the window, where sounds go to the mixer and there is no recording to hand out.
    if (!app_.recorded_audio()) throw not_available("sounds");
    return nlohmann::json{{"sounds", app_.recorded_audio()->drain()}};
  };
  commands_["log"] = [](const nlohmann::json&) { return nlohmann::json{{"lines", Log::get().drain()}}; };
  commands_["links"] = [this, not_available](const nlohmann::json&) {
    if (!app_.recorded_links()) throw not_available("links");
    return nlohmann::json{{"links", app_.recorded_links()->drain()}};
  };
  commands_["screenshot"] = [this](const nlohmann::json& c) {
    std::string path = text_arg(c, "path");
    if (!Screenshot::save(engine_.shown(), path)) throw CommandError("the screenshot could not be saved to " + path);
    return nlohmann::json::object();
  };
}

}  // namespace pv
