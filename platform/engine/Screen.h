#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/SceneObject.h"

namespace pv {

// One loaded screen: a tree of scene objects under an unnamed root.
class Screen {
public:
  explicit Screen(std::string name);
  const std::string& name() const { return name_; }
  SceneObject& root() { return *root_; }

  // First object with this name in tree order (depth first, children in order), hidden or
  // shown, never a removed one; "a/b" finds child b under the first a.
  SceneObject* find(const std::string& name_or_path) { return root_->find(name_or_path); }
  // Every live object in tree order.
  void each(const std::function<void(SceneObject&)>& fn) { visit(fn); }
  // The same walk made for `fn` itself, with no call through a std::function per object.
  template <class Fn>
  void visit(Fn&& fn) {
    visit_below(*root_, fn);
  }
  std::vector<SceneObject*> objects();
  // The same into `out`, whose room is kept from call to call; the objects' parts and
  // behaviours are asked into the cache meanwhile, for the walks of the frame that follow.
  void objects(std::vector<SceneObject*>& out);
  std::string path_of(const SceneObject& o) const;  // slash path from the root

private:
  template <class Fn>
  static void visit_below(SceneObject& o, Fn& fn) {
    // By index: `fn` may add children.
    for (size_t i = 0; i < o.children().size(); ++i) {
      SceneObject& c = *o.children()[i];
      if (c.removed()) continue;
      fn(c);
      visit_below(c, fn);
    }
  }

  std::string name_;
  std::unique_ptr<SceneObject> root_;
};

}  // namespace pv
