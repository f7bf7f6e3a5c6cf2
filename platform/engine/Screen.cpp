#include "platform/engine/Screen.h"

namespace pv {

Screen::Screen(std::string name) : name_(std::move(name)), root_(std::make_unique<SceneObject>("")) {}

namespace {
void walk(SceneObject& o, const std::function<void(SceneObject&)>& fn) {
  for (size_t i = 0; i < o.children().size(); ++i) {
    SceneObject& c = *o.children()[i];
    if (c.removed()) continue;
    fn(c);
    walk(c, fn);
  }
}
}  // namespace

void Screen::each(const std::function<void(SceneObject&)>& fn) { walk(*root_, fn); }

std::vector<SceneObject*> Screen::objects() {
  std::vector<SceneObject*> out;
  objects(out);
  return out;
}

namespace {
// The first walk of a frame: it asks for the first lines of a whole row of children before
// reading any, so that in a tree gone cold between frames their misses overlap instead of
// coming one after another (every later walk of the frame reads those lines).
void gather(SceneObject& o, std::vector<SceneObject*>& out) {
  for (const auto& child : o.children()) {
    const char* at = reinterpret_cast<const char*>(child.get());
    for (int line = 0; line < 3; ++line) __builtin_prefetch(at + 64 * line);
  }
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
}

std::string Screen::path_of(const SceneObject& o) const {
  std::string path = o.name;
  for (const SceneObject* p = o.parent(); p && p != root_.get(); p = p->parent()) path = p->name + "/" + path;
  return path;
}

}  // namespace pv
