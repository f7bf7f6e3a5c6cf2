/*
 * Keeps the scene as a tree in which a parent owns its children and a child points back at its
 * parent. Position, rotation and scale are stored relative to the parent; world values are worked
 * out on request by walking up the parents, and the world setters convert back to local ones.
 * Removal is a flag that the searches and activity tests respect, separate from destroying the
 * object. Forces and drives are only noted on the body here.
 */
#include "platform/engine/SceneObject.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"

namespace pv {

namespace {

bool finite(const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// At the origin with every zero +0: a -0 in an offset would keep some sums at -0.
bool at_origin(const Vec3& v) { return !std::signbit(v.x) && !std::signbit(v.y) && !std::signbit(v.z) && v == Vec3{}; }

}  // namespace

// The destructor undoes this tracking, so an ObjectRef's record lasts as long as the object does.
SceneObject::SceneObject(std::string name_) : name(std::move(name_)), id_(ObjectRef::track(this)) {}

SceneObject::~SceneObject() { ObjectRef::untrack(this); }

// One inactive or removed ancestor is enough to switch off everything below it.
bool SceneObject::active_in_hierarchy() const {
  for (const SceneObject* o = this; o; o = o->parent_)
    if (!o->active || o->removed_) return false;
  return true;
}

bool SceneObject::gone() const {
  for (const SceneObject* o = this; o; o = o->parent_)
    if (o->removed_) return true;
  return false;
}

// The child must not be null. Its local position is kept, and if this object has an engine, the
// child's whole subtree is given it too.
SceneObject* SceneObject::add_child(std::unique_ptr<SceneObject> child) {
  SceneObject* c = child.get();
  c->parent_ = this;
  children_.push_back(std::move(child));
  if (engine_) c->attach_engine(engine_);
  return c;
}

// Ownership passes to the caller, or null comes back if `child` is not a direct child. The
// detached subtree keeps its engine pointer.
std::unique_ptr<SceneObject> SceneObject::detach_child(SceneObject* child) {
  auto it = std::find_if(children_.begin(), children_.end(), [&](const auto& p) { return p.get() == child; });
  if (it == children_.end()) return nullptr;
  auto out = std::move(*it);
  children_.erase(it);
  out->parent_ = nullptr;
  return out;
}

// An object without a parent, such as the root, cannot be moved. The local position, rotation and
// scale stay as they are, so the object shifts in the world when the two parents differ.
void SceneObject::set_parent(SceneObject* new_parent) {
  if (!parent_ || !new_parent || new_parent == parent_) return;
  for (SceneObject* p = new_parent; p; p = p->parent_)
    if (p == this) return;  // would make a cycle
  if (new_parent->gone()) {  // moved under a removed object: removed with it
    if (engine_) engine_->destroy(this);
    return;
  }
  // `self` owns the object between the two parents; without it the object would be destroyed on
  // leaving the first.
  auto self = parent_->detach_child(this);
  new_parent->add_child(std::move(self));
}

// Each piece of a path may lie at any depth below the one before: "a/c" also finds c inside a/b.
// Only the first match for "a" is tried, even if another "a" holds a c.
SceneObject* SceneObject::find(const std::string& name_or_path) {
  auto slash = name_or_path.find('/');
  if (slash != std::string::npos) {
    SceneObject* first = find(name_or_path.substr(0, slash));
    return first ? first->find(name_or_path.substr(slash + 1)) : nullptr;
  }
  return find_named(name_or_path);
}

SceneObject* SceneObject::find_named(const std::string& name) {
  // A name holds no slash: the levels below need not look for one again.
  for (const auto& c : children_) {
    // Skips the removed child's whole subtree as well.
    if (c->removed_) continue;
    if (c->name == name) return c.get();
    if (auto* hit = c->find_named(name)) return hit;
  }
  return nullptr;
}

const Mat3& SceneObject::turn() const {
  // Equal angles make equal matrices (0 and -0 alike), so the cache is exact.
  if (!(rotation == turn_euler_)) {
    turn_ = Mat3::from_euler(rotation);
    turn_euler_ = rotation;
  }
  return turn_;
}

Affine SceneObject::local_matrix() const {
  return {turn() * Mat3::scale(scale), position};
}

Affine SceneObject::world_matrix() const {
  Affine m = local_matrix();
  // Going outwards, each parent's matrix is applied after those below it, so it multiplies from
  // the left.
  for (const SceneObject* p = parent_; p; p = p->parent_) m = p->local_matrix() * m;
  return m;
}

Vec3 SceneObject::world_position() const {
  if (!parent_) return position;
  // Under the untouched root the product with its identity only adds zeros: a finite position
  // comes back as itself plus zero (-0 turns +0, as in the product), for far less work.
  if (parent_->plain_root() && at_origin(parent_->position) && finite(position)) return position + Vec3{};
  return parent_->world_matrix().apply(position);
}

bool SceneObject::plain_root() const {
  return !parent_ && position == Vec3{} && rotation == Vec3{} && scale == Vec3{1, 1, 1};
}

void SceneObject::set_world_position(const Vec3& p) {
  position = parent_ && !parent_->plain_root() ? parent_->world_matrix().inverse().apply(p) : p;
}

Mat3 SceneObject::world_rotation() const {
  Mat3 r = turn();
  for (const SceneObject* p = parent_; p; p = p->parent_) r = p->turn() * r;
  return r;
}

void SceneObject::set_world_euler(const Vec3& deg) {
  Mat3 target = Mat3::from_euler(deg);
  // World rotation is parent times local, so local is the parent's inverse times the target; for a
  // pure rotation the transpose is the inverse. Under a parent turned 90 degrees about y, a target
  // of 90 about y leaves a local turn of 0.
  rotation = parent_ ? (parent_->world_rotation().transposed() * target).to_euler() : deg;
}

void SceneObject::set_world_rotation(const Mat3& r) {
  rotation = (parent_ && !parent_->plain_root() ? parent_->world_rotation().transposed() * r : r).to_euler();
}

// The columns are where the rotation takes the z, y and x axes. Scale is left out, so it does not
// change their length.
Vec3 SceneObject::forward() const { return world_rotation().column(2); }
Vec3 SceneObject::up() const { return world_rotation().column(1); }
Vec3 SceneObject::right() const { return world_rotation().column(0); }

// Multiplies axis by axis and ignores rotation: scales of (2, 1, 1) and (3, 1, 1) give (6, 1, 1).
// With a turned child under an unevenly scaled parent the result is only approximate.
Vec3 SceneObject::lossy_scale() const {
  Vec3 s = scale;
  for (const SceneObject* p = parent_; p; p = p->parent_) s = {s.x * p->scale.x, s.y * p->scale.y, s.z * p->scale.z};
  return s;
}

void SceneObject::rotate(const Vec3& deg) {
  // Multiplying on the right turns the object about its own axes, as they stand after its present
  // rotation.
  rotation = (turn() * Mat3::from_euler(deg)).to_euler();
}

Behaviour* SceneObject::add_behaviour(std::unique_ptr<Behaviour> b) {
  b->object_ = this;
  behaviours_.push_back(std::move(b));
  // The list holds pointers, so the returned one stays good when more behaviours are added.
  return behaviours_.back().get();
}

Behaviour* SceneObject::behaviour(const std::string& class_name) const {
  for (const auto& b : behaviours_)
    if (b->class_name() == class_name) return b.get();
  return nullptr;
}

// Forces and torques add up over several calls, while drive() overwrites and the last velocity
// counts. Without a body all three do nothing.
void SceneObject::add_force(const Vec3& f) {
  if (body) body->pending_force += f;
}

void SceneObject::add_torque(const Vec3& t) {
  if (body) body->pending_torque += t;
}

void SceneObject::drive(const Vec3& velocity) {
  if (body) body->pending_drive = velocity;
}

SceneObject* SceneObject::label() const {
  for (const auto& c : children_)
    if (c->widget && c->widget->kind == WidgetKind::text && !c->removed_) return c.get();
  return nullptr;
}

// A button or toggle shows the text of its first text child that is not removed, and its own text
// only when it has no such child.
std::string SceneObject::display_text() const {
  if (widget) {
    if (widget->kind == WidgetKind::button || widget->kind == WidgetKind::toggle) {
      SceneObject* l = label();
      return l ? l->widget->text : widget->text;
    }
    return widget->text;
  }
  if (shape && shape->kind == ShapeKind::text) return shape->text;
  return "";
}

void SceneObject::attach_engine(Engine* engine) {
  engine_ = engine;
  for (auto& c : children_) c->attach_engine(engine);
}

// The flag goes to the whole subtree, so each descendant counts as removed by itself; nothing is
// freed here.
void SceneObject::mark_removed() {
  removed_ = true;
  for (auto& c : children_) c->mark_removed();
}

}  // namespace pv
