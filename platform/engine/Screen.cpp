#include "platform/engine/Screen.h"

namespace pv {

Screen::Screen(std::string name) : name_(std::move(name)), root_(std::make_unique<SceneObject>("")) {}

std::vector<SceneObject*> Screen::objects() {
  std::vector<SceneObject*> out;
  objects(out);
  return out;
}

namespace {

constexpr int kLine = 64;
constexpr int lines_of(size_t bytes) { return static_cast<int>((bytes + kLine - 1) / kLine); }
constexpr int kObjectLines = 3;  // a screen object's first lines: what every walk reads

// Asks for `lines` cache lines from `at` on, without waiting for them.
void ask(const void* at, int lines = 1) {
  for (int line = 0; line < lines; ++line) __builtin_prefetch(static_cast<const char*>(at) + kLine * line);
}

// The first walk of a frame: it asks for the first lines of a whole row of children before
// reading any, so that in a tree gone cold between frames their misses overlap instead of
// coming one after another.
void gather(SceneObject& o, std::vector<SceneObject*>& out) {
  for (const auto& child : o.children()) ask(child.get(), kObjectLines);
  for (const auto& child : o.children()) {
    if (child->removed()) continue;
    out.push_back(child.get());
    gather(*child, out);
  }
}

}  // namespace

void Screen::objects(std::vector<SceneObject*>& out) {
  out.clear();
  gather(*root_, out);
  // Then what the frame's later walks read of each object (its parts and behaviours, then
  // the names they hold) is asked for a row at a time, for the same reason.
  for (SceneObject* o : out) {
    if (o->widget) ask(o->widget.get(), lines_of(sizeof(Widget)));
    if (o->shape) ask(&*o->shape);
    if (o->material) ask(&*o->material);
    if (o->collider) ask(&*o->collider);
    for (const auto& b : o->behaviours()) ask(b.get());
  }
  for (SceneObject* o : out) {
    if (o->material) ask(o->material->texture.data());
    if (o->widget) ask(o->widget->picture.data()), ask(o->widget->text.data());
  }
}

std::string Screen::path_of(const SceneObject& o) const {
  std::string path = o.name;
  for (const SceneObject* p = o.parent(); p && p != root_.get(); p = p->parent()) path = p->name + "/" + path;
  return path;
}

}  // namespace pv
