/*
 * Turns JSON descriptions of objects into a tree of SceneObjects. build() recurses through
 * children and templates: a template is built first by a loader of its own, and the entry that
 * places it is then laid over the result. Fields that refer to other objects cannot be set on the
 * way, since their target may not exist yet, so they collect in refs_, and handler lists to check
 * collect in bindings_. resolve() works through both lists and empties them; it has to run after
 * build(), while the built objects are alive. Bad data is mostly logged or replaced by a default,
 * so one wrong entry does not stop the load.
 */
#include "platform/engine/SceneLoader.h"

#include "platform/engine/Engine.h"
#include "platform/engine/JsonRead.h"
#include "platform/engine/Log.h"
#include "platform/engine/Registry.h"

namespace pv {

namespace {

// Children and templates both add one level, so this also ends a template that includes itself.
// The first object is level 0 and level 64 is still built; level 65 is refused.
constexpr int kMaxDepth = 64;

// An unknown name gives a shape of kind none, without a warning.
ShapeKind shape_kind(const std::string& s) {
  if (s == "box") return ShapeKind::box;
  if (s == "sphere") return ShapeKind::sphere;
  if (s == "quad") return ShapeKind::quad;
  if (s == "text") return ShapeKind::text;
  return ShapeKind::none;
}

// `out` is left alone when the name is unknown, so the caller keeps the kind it had.
bool widget_kind(const std::string& s, WidgetKind& out) {
  static const std::pair<const char*, WidgetKind> kinds[] = {
      {"text", WidgetKind::text},     {"image", WidgetKind::image},   {"button", WidgetKind::button},
      {"slider", WidgetKind::slider}, {"toggle", WidgetKind::toggle}, {"input", WidgetKind::input},
      {"scroll", WidgetKind::scroll}};
  for (const auto& [name, kind] : kinds)
    if (s == name) {
      out = kind;
      return true;
    }
  return false;
}

// Fields of these kinds hold names of objects and have to wait for resolve().
bool is_object_field(const FieldTable::Entry& e) {
  return e.kind == FieldTable::Kind::object || e.kind == FieldTable::Kind::object_list;
}

}  // namespace

void SceneLoader::warn(const std::string& object, const std::string& what) {
  log_line(file_ + ": object \"" + object + "\": " + what);
}

// Returns null for an entry that is not an object or lies too deep. Both tests come before
// anything is created, so a refused entry leaves no pending reference behind, and the parent
// simply goes without that child.
std::unique_ptr<SceneObject> SceneLoader::build(const nlohmann::json& d, int depth) {
  if (!d.is_object()) {
    log_line(file_ + ": an object entry is not a JSON object");
    return nullptr;
  }
  if (depth > kMaxDepth) {
    log_line(file_ + ": objects nest too deep (a template that includes itself?)");
    return nullptr;
  }
  std::unique_ptr<SceneObject> o;
  if (auto t = d.find("template"); t != d.end() && t->is_string()) {
    std::string tfile;
    if (const nlohmann::json* tdata = engine_.assets().prefab(t->get<std::string>(), tfile)) {
      // The inner loader carries the template's file name, so warnings raised while building the
      // template point at the template and not at the file that places it.
      SceneLoader inner(engine_, tfile);
      o = inner.build(*tdata, depth + 1);
      if (o) {
        auto slash = t->get<std::string>().rfind('/');
        // The last piece of the template's path is the default name: "ui/Card" gives "Card", and a
        // path without a slash is taken whole. An entry's own "name" replaces it below.
        o->name = t->get<std::string>().substr(slash == std::string::npos ? 0 : slash + 1);
        // The template's references resolve with the rest of this file.
        refs_.insert(refs_.end(), inner.refs_.begin(), inner.refs_.end());
        bindings_.insert(bindings_.end(), inner.bindings_.begin(), inner.bindings_.end());
      }
    }
    if (!o) {
      warn(json_or<std::string>(d, "name", ""), "template " + t->get<std::string>() + " could not be placed");
      // An empty object stands in for a template that failed, so that the entry's own parts,
      // behaviours and children still load.
      o = std::make_unique<SceneObject>("");
    }
  } else {
    o = std::make_unique<SceneObject>("");
  }
  if (d.contains("name")) o->name = json_or<std::string>(d, "name", o->name);
  // The fallbacks from here on are the object's present values, so an entry that leaves out a key
  // keeps what its template set.
  o->tag = json_or<std::string>(d, "tag", o->tag);
  o->active = json_or<bool>(d, "active", o->active);
  if (d.contains("position") && !json_vec3(d["position"], o->position)) warn(o->name, "bad position");
  if (d.contains("rotation") && !json_vec3(d["rotation"], o->rotation)) warn(o->name, "bad rotation");
  if (d.contains("scale") && !json_vec3(d["scale"], o->scale)) warn(o->name, "bad scale");
  read_parts(*o, d);
  if (auto b = d.find("behaviours"); b != d.end()) read_behaviours(*o, *b);
  if (auto c = d.find("children"); c != d.end()) {
    if (!c->is_array()) {
      warn(o->name, "children is not a list");
    } else {
      // Children are added after those the template brought; they are not matched by name, so a
      // child of the same name becomes a second object.
      for (const auto& cd : *c)
        if (auto child = build(cd, depth + 1)) o->add_child(std::move(child));
    }
  }
  return o;
}

// Each part given here starts from its type's defaults and replaces the template's part whole;
// nothing is merged. If a template sets a collider's radius and the placing entry gives only
// "trigger", the radius falls back to the default. A part that is not a JSON object is passed over
// without a warning.
void SceneLoader::read_parts(SceneObject& o, const nlohmann::json& d) {
  if (auto s = d.find("shape"); s != d.end() && s->is_object()) {
    Shape shape;
    // A shape without a kind is a box, while a misspelt kind ends up as none.
    shape.kind = shape_kind(json_or<std::string>(*s, "kind", "box"));
    if (s->contains("size")) json_vec3((*s)["size"], shape.size);
    shape.text = json_or<std::string>(*s, "text", "");
    shape.font_size = json_or<float>(*s, "font_size", shape.font_size);
    o.shape = shape;
  }
  if (auto m = d.find("material"); m != d.end() && m->is_object()) {
    Material mat;
    if (m->contains("color")) json_color((*m)["color"], mat.color);
    mat.texture = json_or<std::string>(*m, "texture", "");
    o.material = mat;
  }
  if (auto c = d.find("collider"); c != d.end() && c->is_object()) {
    Collider col;
    // Whatever is not "box" counts as a sphere, misspellings included.
    col.kind = json_or<std::string>(*c, "kind", "sphere") == "box" ? ColliderKind::box : ColliderKind::sphere;
    col.radius = json_or<float>(*c, "radius", col.radius);
    if (c->contains("size")) json_vec3((*c)["size"], col.size);
    if (c->contains("center")) json_vec3((*c)["center"], col.center);
    col.trigger = json_or<bool>(*c, "trigger", false);
    col.enabled = json_or<bool>(*c, "enabled", true);
    o.collider = col;
  }
  if (auto b = d.find("body"); b != d.end() && b->is_object()) {
    RigidBody body;
    body.mass = json_or<float>(*b, "mass", body.mass);
    body.drag = json_or<float>(*b, "drag", body.drag);
    body.angular_drag = json_or<float>(*b, "angular_drag", body.angular_drag);
    body.gravity = json_or<bool>(*b, "gravity", body.gravity);
    body.gravity_scale = json_or<float>(*b, "gravity_scale", body.gravity_scale);
    body.kinematic = json_or<bool>(*b, "kinematic", body.kinematic);
    body.freeze_rotation = json_or<bool>(*b, "freeze_rotation", body.freeze_rotation);
    body.ccd = json_or<bool>(*b, "ccd", body.ccd);
    body.max_angular_speed = json_or<float>(*b, "max_angular_speed", body.max_angular_speed);
    o.body = body;
  }
  if (auto c = d.find("camera"); c != d.end() && c->is_object()) {
    Camera cam;
    cam.fov = json_or<float>(*c, "fov", cam.fov);
    cam.ortho_size = json_or<float>(*c, "ortho_size", cam.ortho_size);
    cam.near_clip = json_or<float>(*c, "near", cam.near_clip);
    cam.far_clip = json_or<float>(*c, "far", cam.far_clip);
    cam.depth = json_or<int>(*c, "depth", cam.depth);
    cam.clear_screen = json_or<bool>(*c, "clear", cam.clear_screen);
    if (c->contains("clear_color")) json_color((*c)["clear_color"], cam.clear);
    // The viewport is taken only as a list of exactly four; an element that is not a number keeps
    // the default at its place.
    if (auto v = c->find("viewport"); v != c->end() && v->is_array() && v->size() == 4)
      for (int i = 0; i < 4; ++i) cam.viewport[i] = (*v)[i].is_number() ? (*v)[i].get<float>() : cam.viewport[i];
    o.camera = cam;
  }
  if (auto s = d.find("sound"); s != d.end() && s->is_object()) {
    SoundSource snd;
    snd.clip = json_or<std::string>(*s, "clip", "");
    snd.volume = json_or<float>(*s, "volume", 1.0f);
    snd.loop = json_or<bool>(*s, "loop", false);
    snd.play_on_start = json_or<bool>(*s, "play_on_start", false);
    o.sound = snd;
  }
  if (auto a = d.find("animator"); a != d.end() && a->is_object()) {
    Animator anim;
    anim.animation = json_or<std::string>(*a, "animation", "");
    anim.speed = json_or<float>(*a, "speed", 1.0f);
    // Naming an animation is enough to start it: "playing" defaults to true when there is one and
    // to false when there is none.
    anim.playing = json_or<bool>(*a, "playing", !anim.animation.empty());
    o.animator = anim;
  }
  if (auto p = d.find("particles"); p != d.end() && p->is_object()) {
    ParticleEmitter pe;
    pe.style = json_or<std::string>(*p, "style", pe.style);
    pe.count = json_or<int>(*p, "count", pe.count);
    pe.lifetime = json_or<float>(*p, "lifetime", pe.lifetime);
    pe.speed = json_or<float>(*p, "speed", pe.speed);
    pe.size = json_or<float>(*p, "size", pe.size);
    if (p->contains("color")) json_color((*p)["color"], pe.color);
    o.particles = pe;
  }
  if (auto w = d.find("widget"); w != d.end() && w->is_object()) read_widget(o, *w);
}

// Takes one binding or a list of them. A plain string is a handler name with an empty target and a
// null argument; an object may give all three. Values of other types are dropped without a
// warning.
std::vector<HandlerBinding> SceneLoader::read_bindings(const nlohmann::json& j) {
  std::vector<HandlerBinding> out;
  auto one = [&](const nlohmann::json& b) {
    if (b.is_string()) out.push_back({"", b.get<std::string>(), nullptr});
    else if (b.is_object())
      out.push_back({json_or<std::string>(b, "target", ""), json_or<std::string>(b, "handler", ""),
                     b.contains("arg") ? b["arg"] : nlohmann::json()});
  };
  if (j.is_array()) {
    for (const auto& b : j) one(b);
  } else {
    one(j);
  }
  return out;
}

void SceneLoader::read_widget(SceneObject& o, const nlohmann::json& w) {
  auto wd = std::make_unique<Widget>();
  std::string kind = json_or<std::string>(w, "kind", "image");
  // With an unknown kind the widget keeps its default kind, and the rest of its data is still
  // read.
  if (!widget_kind(kind, wd->kind)) warn(o.name, "unknown widget kind " + kind);
  // Both numbers must be good or neither is used, so a half-valid size cannot mix with the
  // default.
  if (auto s = w.find("size"); s != w.end() && s->is_array() && s->size() == 2 && (*s)[0].is_number() && (*s)[1].is_number()) {
    wd->width = (*s)[0].get<float>();
    wd->height = (*s)[1].get<float>();
  }
  if (auto pv = w.find("pivot"); pv != w.end() && pv->is_array() && pv->size() == 2 && (*pv)[0].is_number() && (*pv)[1].is_number()) {
    wd->pivot_x = (*pv)[0].get<float>();
    wd->pivot_y = (*pv)[1].get<float>();
  }
  if (w.contains("color")) json_color(w["color"], wd->color);
  wd->picture = json_or<std::string>(w, "picture", "");
  wd->text = json_or<std::string>(w, "text", "");
  wd->font_size = json_or<float>(w, "font_size", wd->font_size);
  wd->font = json_or<std::string>(w, "font", "");
  std::string align = json_or<std::string>(w, "align", "center");
  wd->align = align == "left" ? TextAlign::left : align == "right" ? TextAlign::right : TextAlign::center;
  wd->interactable = json_or<bool>(w, "interactable", true);
  // The default depends on the kind, which therefore has to be read first: text does not take
  // raycasts unless told to, the other kinds do.
  wd->raycast = json_or<bool>(w, "raycast", wd->kind != WidgetKind::text);
  wd->value = json_or<float>(w, "value", 0.0f);
  wd->min_value = json_or<float>(w, "min", 0.0f);
  wd->max_value = json_or<float>(w, "max", 1.0f);
  wd->on = json_or<bool>(w, "on", false);
  wd->placeholder = json_or<std::string>(w, "placeholder", "");
  wd->max_length = json_or<int>(w, "max_length", 0);
  wd->content_width = json_or<float>(w, "content_width", 0.0f);
  wd->content_height = json_or<float>(w, "content_height", 0.0f);
  for (auto [key, list] : {std::pair{"on_press", &wd->on_press}, std::pair{"on_down", &wd->on_down},
                           std::pair{"on_up", &wd->on_up}, std::pair{"on_change", &wd->on_change},
                           std::pair{"on_end", &wd->on_end}})
    if (w.contains(key)) *list = read_bindings(w[key]);
  o.widget = std::move(wd);
  Widget* raw = o.widget.get();
  for (auto* list : {&raw->on_press, &raw->on_down, &raw->on_up, &raw->on_change, &raw->on_end})
    if (!list->empty()) bindings_.push_back({&o, list});
}

// An entry is either a bare class name or an object with the class, its flags and its fields. An
// unknown class is logged and skipped, and the next entry goes on.
void SceneLoader::read_behaviours(SceneObject& o, const nlohmann::json& list) {
  if (!list.is_array()) {
    warn(o.name, "behaviours is not a list");
    return;
  }
  for (const auto& bd : list) {
    std::string cls = bd.is_string() ? bd.get<std::string>() : json_or<std::string>(bd, "class", "");
    // A class already on the object is reused. That lets a placing entry adjust its template's
    // behaviour, and it means that listing a class twice changes the first one instead of adding
    // another.
    Behaviour* b = o.behaviour(cls);
    if (!b) {
      auto made = Registry::get().make(cls);
      if (!made) {
        warn(o.name, "unknown behaviour " + cls);
        continue;
      }
      b = o.add_behaviour(std::move(made));
    }
    if (!bd.is_object()) continue;
    b->unscaled = json_or<bool>(bd, "unscaled", b->unscaled);
    b->enabled = json_or<bool>(bd, "enabled", b->enabled);
    auto fields = bd.find("fields");
    if (fields == bd.end() || !fields->is_object()) continue;
    for (const auto& [name, value] : fields->items()) {
      const auto* e = b->fields().find(name);
      if (!e) {
        warn(o.name, cls + " has no field " + name);
      } else if (is_object_field(*e)) {
        // resolve() sets these in the order they were added. A template's references come before
        // those of the entry that places it, so for the same field the placing entry has the last
        // word.
        refs_.push_back({b, name, value, o.name});
      } else {
        std::string error;
        // Plain fields name no objects, so the lookup passed here finds nothing. A value the field
        // refuses is logged, and the remaining fields are still set.
        if (!b->fields().set(name, value, [](const std::string&) { return nullptr; }, error)) warn(o.name, error);
      }
    }
  }
}

// The objects must already be in the screen or under `scope` to be found by name. With a null
// scope only the screen is searched.
void SceneLoader::resolve(SceneObject* scope) {
  auto lookup = [&](const std::string& name) -> SceneObject* {
    // Objects without a name carry the empty string, so searching for it could hit an arbitrary
    // one of them.
    if (name.empty()) return nullptr;
    if (scope) {
      // find() looks only below an object, so the scope's own name has to be compared here.
      if (scope->name == name) return scope;
      if (auto* hit = scope->find(name)) return hit;
    }
    return engine_.screen().find(name);
  };
  // Warnings from here on carry this loader's file name, even for references taken over from a
  // template.
  for (auto& r : refs_) {
    std::string error;
    auto resolve_one = [&](const std::string& name) {
      SceneObject* hit = lookup(name);
      if (!hit) warn(r.object, r.behaviour->class_name() + "." + r.field + " names no object \"" + name + "\"");
      return hit;
    };
    if (!r.behaviour->fields().set(r.field, r.value, resolve_one, error)) warn(r.object, error);
  }
  // Bindings are only checked here: one without a handler is logged and stays in its list.
  for (const auto& pb : bindings_) {
    for (const auto& b : *pb.bindings)
      if (!engine_.find_handler(b, scope)) warn(pb.object->name, "no behaviour offers handler " + b.handler);
  }
  // Emptied so that a second build() and resolve() on this loader does not repeat the work.
  refs_.clear();
  bindings_.clear();
}

}  // namespace pv
