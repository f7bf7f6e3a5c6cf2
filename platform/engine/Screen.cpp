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

void Screen::objects(std::vector<SceneObject*>& out) {
  out.clear();
  each([&](SceneObject& o) { out.push_back(&o); });
}

std::string Screen::path_of(const SceneObject& o) const {
  std::string path = o.name;
  for (const SceneObject* p = o.parent(); p && p != root_.get(); p = p->parent()) path = p->name + "/" + path;
  return path;
}

}  // namespace pv
