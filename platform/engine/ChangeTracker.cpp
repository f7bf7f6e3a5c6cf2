#include "platform/engine/ChangeTracker.h"


#include "platform/engine/Hasher.h"
#include "platform/engine/Screen.h"

namespace pv {

namespace {

// What a widget draws from, besides its object's transform.
void widget(Hasher& h, const Widget& w, long frame) {
  h.word(15 + static_cast<int>(w.kind)), h.f(w.width), h.f(w.height), h.f(w.pivot_x), h.f(w.pivot_y);
  h.c(w.color), h.s(w.picture), h.s(w.text), h.f(w.font_size), h.s(w.font), h.word(static_cast<int>(w.align));
  h.word(w.interactable), h.f(w.value), h.f(w.min_value), h.f(w.max_value), h.word(w.on), h.s(w.placeholder);
  h.word(w.focused && Widget::caret_shown(frame)), h.v(w.scroll), h.word(w.pressed);
}

// The parts the world is drawn from, besides the transform.
void drawn_parts(Hasher& h, const SceneObject& o) {
  if (o.shape) h.word(1 + static_cast<int>(o.shape->kind)), h.v(o.shape->size), h.s(o.shape->text), h.f(o.shape->font_size);
  if (o.material) h.word(11), h.c(o.material->color), h.s(o.material->texture);
  if (const auto& c = o.camera) {
    h.word(12), h.f(c->fov), h.f(c->ortho_size), h.f(c->near_clip), h.f(c->far_clip);
    for (float x : c->viewport) h.f(x);
    h.word(c->depth), h.c(c->clear), h.word(c->clear_screen), h.word(c->enabled);
  }
  if (const auto& a = o.animator) h.word(13), h.s(a->animation), h.f(a->time), h.word(a->playing);
  // Particles are scattered by a seed made from the object's name.
  if (const auto& p = o.particles) h.word(14), h.s(o.name), h.s(p->style), h.word(p->count), h.f(p->lifetime), h.f(p->speed), h.f(p->size), h.c(p->color), h.f(p->age);
}

// Shown objects in tree order, the tree's shape mixed into `h`.
template <class Visit>
void walk(Hasher& h, const SceneObject& o, const Visit& visit) {
  for (const auto& child : o.children()) {
    const SceneObject& c = *child;
    if (c.removed()) continue;
    h.word(c.active);
    if (!c.active) continue;  // nothing below a hidden object draws
    visit(c);
    h.word(0xC0);  // children open and close, so moving an object to another parent counts
    walk(h, c, visit);
    h.word(0xC1);
  }
}

}  // namespace

uint64_t ChangeTracker::fingerprint(Screen& screen, long frame) {
  Hasher h;
  walk(h, screen.root(), [&](const SceneObject& o) {
    // A see-through widget draws nothing (a clock's hidden source of truth, shrinking each
    // frame); with no children placed by it, what it is made of does not show.
    if (o.widget && o.widget->color.a <= 0 && o.children().empty()) {
      h.word(0xC2);
    } else {
      h.v(o.position), h.v(o.rotation), h.v(o.scale);
      if (o.widget) widget(h, *o.widget, frame);
    }
    drawn_parts(h, o);
  });
  return h.h;
}

namespace {

// The world's part of the shown objects below `o`, in tree order; true when there is any.
// Every transform counts exactly, a widget's too when objects of the world lie below it (they
// inherit it), but a widget with only widgets below is the canvas's alone: a shrinking gauge
// leaves the world's drawing as it was.
bool world_walk(Hasher& h, const SceneObject& o) {
  bool any = false;
  for (const auto& child : o.children()) {
    const SceneObject& c = *child;
    if (c.removed() || !c.active) continue;
    Hasher below;
    bool world_below = world_walk(below, c);
    if (c.widget && !world_below) continue;
    h.word(0xC0);  // children open and close, so moving an object to another parent counts
    h.v(c.position), h.v(c.rotation), h.v(c.scale), h.word(c.widget != nullptr);
    drawn_parts(h, c);
    h.word(below.h);
    h.word(0xC1);
    any = true;
  }
  return any;
}

}  // namespace

uint64_t ChangeTracker::world_fingerprint(Screen& screen) {
  Hasher h;
  world_walk(h, screen.root());
  return h.h;
}

bool ChangeTracker::take(Screen& screen, long frame) {
  uint64_t now = fingerprint(screen, frame);
  bool changed = marked_ || now != drawn_;
  marked_ = false;
  drawn_ = now;
  return changed;
}

}  // namespace pv
