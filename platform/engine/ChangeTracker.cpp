#include "platform/engine/ChangeTracker.h"

#include <cstring>
#include <string_view>

#include "platform/engine/Screen.h"

namespace pv {

namespace {

// Word-at-a-time mixing: cheap enough to run over every shown object each frame.
struct Hasher {
  uint64_t h = 0x9E3779B97F4A7C15ull;
  void word(uint64_t v) {
    h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    h *= 0xBF58476D1CE4E5B9ull;
  }
  void f(float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    word(bits);
  }
  void v(const Vec3& p) { f(p.x), f(p.y), f(p.z); }
  void c(const Color& k) { f(k.r), f(k.g), f(k.b), f(k.a); }
  void s(const std::string& text) { word(std::hash<std::string_view>{}(text)), word(text.size()); }
};

void parts(Hasher& h, const SceneObject& o, long frame) {
  h.s(o.name);  // particles are scattered by a seed made from it
  h.v(o.position), h.v(o.rotation), h.v(o.scale);
  if (o.shape) h.word(1 + static_cast<int>(o.shape->kind)), h.v(o.shape->size), h.s(o.shape->text), h.f(o.shape->font_size);
  if (o.material) h.word(11), h.c(o.material->color), h.s(o.material->texture);
  if (const auto& c = o.camera) {
    h.word(12), h.f(c->fov), h.f(c->ortho_size), h.f(c->near_clip), h.f(c->far_clip);
    for (float x : c->viewport) h.f(x);
    h.word(c->depth), h.c(c->clear), h.word(c->clear_screen), h.word(c->enabled);
  }
  if (const auto& a = o.animator) h.word(13), h.s(a->animation), h.f(a->time), h.word(a->playing);
  if (const auto& p = o.particles) h.word(14), h.word(p->count), h.f(p->lifetime), h.f(p->speed), h.f(p->size), h.c(p->color), h.f(p->age);
  if (const auto& w = o.widget) {
    h.word(15 + static_cast<int>(w->kind)), h.f(w->width), h.f(w->height), h.f(w->pivot_x), h.f(w->pivot_y);
    h.c(w->color), h.s(w->picture), h.s(w->text), h.f(w->font_size), h.s(w->font), h.word(static_cast<int>(w->align));
    h.word(w->interactable), h.f(w->value), h.f(w->min_value), h.f(w->max_value), h.word(w->on), h.s(w->placeholder);
    h.word(w->focused && Widget::caret_shown(frame)), h.v(w->scroll), h.word(w->pressed);
  }
}

void subtree(Hasher& h, const SceneObject& o, long frame) {
  for (const auto& child : o.children()) {
    const SceneObject& c = *child;
    if (c.removed()) continue;
    h.word(c.active);
    if (!c.active) continue;  // nothing below a hidden object draws
    parts(h, c, frame);
    h.word(0xC0);  // children open and close, so moving an object to another parent counts
    subtree(h, c, frame);
    h.word(0xC1);
  }
}

}  // namespace

uint64_t ChangeTracker::fingerprint(Screen& screen, long frame) {
  Hasher h;
  subtree(h, screen.root(), frame);
  return h.h;
}

bool ChangeTracker::take(Screen& screen, long frame) {
  uint64_t now = fingerprint(screen, frame);
  bool changed = marked_ || now != last_;
  marked_ = false;
  last_ = now;
  return changed;
}

}  // namespace pv
