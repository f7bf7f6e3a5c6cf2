/*
 * Folds a screen's live tree and the random source into one 64-bit number, and turns that number
 * into text and back. The tree goes first, depth first from the root, with each object's own data
 * ahead of its children's; the random state then streams into the same Hasher. Every part feeds
 * that one running hash, so the order of the calls is part of the result: a reordered, added or
 * dropped word gives hashes that no longer compare with ones stored before.
 */
#include "platform/engine/StateHash.h"

#include <cstdio>
#include <ostream>
#include <streambuf>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Hasher.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"

namespace pv {

namespace {

// Texts by their bytes, so a hash is the same on every build.
void text(Hasher& h, std::string_view s) {
  // The length goes first so that neighbouring texts can't run together: "ab" then "c" feeds other
  // words than "a" then "bc".
  h.word(s.size());
  uint64_t w = 0;
  size_t i = 0;
  for (; i < s.size(); ++i) {
    w = w << 8 | static_cast<uint8_t>(s[i]);
    if (i % 8 == 7) h.word(w), w = 0;
  }
  // The one to seven bytes left over make a last word; ten bytes feed one word of eight and one of
  // two.
  if (i % 8) h.word(w);
}

// A reference counts by its target's state and name, never by its address, which differs from run
// to run. It reads the target, so a non-null pointer must still lead to an object in memory,
// removed or not.
void object_ref(Hasher& h, const SceneObject* o) {
  if (!o) return h.word(0);
  h.word(o->removed() ? 2 : 1);
  text(h, o->name);
}

// Where the data folder is is no part of a game's state (a replay runs in a folder of its own).
void field_text(Hasher& h, const std::string& s, const std::string& data_dir) {
  // An empty folder would match every text as a prefix, so it is ruled out first. The flag keeps
  // the two cases apart: with the folder "/d/", "/d/a" feeds 1 and "a", while a plain "a" feeds 0
  // and "a".
  bool in_folder = !data_dir.empty() && s.compare(0, data_dir.size(), data_dir) == 0;
  h.word(in_folder);
  text(h, in_folder ? std::string_view(s).substr(data_dir.size()) : std::string_view(s));
}

// The kind alone decides how the untyped pointer is read, so it must match the type of the field
// it was registered for.
void fields(Hasher& h, const FieldTable& table, const std::string& data_dir) {
  using K = FieldTable::Kind;
  for (const FieldTable::Entry& e : table.entries()) {
    h.word(static_cast<uint64_t>(e.kind));
    switch (e.kind) {
      case K::int_: h.word(static_cast<uint64_t>(*static_cast<const int*>(e.ptr))); break;
      case K::float_: h.f(*static_cast<const float*>(e.ptr)); break;
      case K::bool_: h.word(*static_cast<const bool*>(e.ptr)); break;
      case K::text: field_text(h, *static_cast<const std::string*>(e.ptr), data_dir); break;
      case K::object: object_ref(h, *static_cast<SceneObject* const*>(e.ptr)); break;
      case K::vec3: h.v(*static_cast<const Vec3*>(e.ptr)); break;
      case K::color: h.c(*static_cast<const Color*>(e.ptr)); break;
      case K::int_list:
        for (int v : *static_cast<const std::vector<int>*>(e.ptr)) h.word(static_cast<uint64_t>(v));
        break;
      case K::float_list:
        for (float v : *static_cast<const std::vector<float>*>(e.ptr)) h.f(v);
        break;
      case K::text_list:
        for (const auto& v : *static_cast<const std::vector<std::string>*>(e.ptr)) field_text(h, v, data_dir);
        break;
      case K::object_list:
        for (const SceneObject* v : *static_cast<const std::vector<SceneObject*>*>(e.ptr)) object_ref(h, v);
        break;
      case K::vec3_list:
        for (const Vec3& v : *static_cast<const std::vector<Vec3>*>(e.ptr)) h.v(v);
        break;
    }
  }
}

void walk(Hasher& h, const SceneObject& o, const std::string& data_dir) {
  for (const auto& child : o.children()) {
    const SceneObject& c = *child;
    // A removed object is left out with its whole subtree, even while it still sits among the
    // children.
    if (c.removed()) continue;
    text(h, c.name);
    h.word(c.active);
    h.v(c.position), h.v(c.rotation), h.v(c.scale);
    for (const auto& b : c.behaviours()) {
      text(h, b->class_name());
      // The shift binds tighter than the bar: enabled alone gives 1, started alone 2, both 3.
      h.word(b->enabled | b->started << 1);
      fields(h, b->fields(), data_dir);
    }
    walk(h, c, data_dir);
    h.word(0xE0);  // end of the children, so that trees of other shapes differ
  }
}

// The random source's state, hashed as it is written out, with no copy of the text.
class HashingBuffer : public std::streambuf {
public:
  explicit HashingBuffer(Hasher& h) : h_(h) {}

protected:
  // No put area is ever set, so each character written to the stream arrives here. Returning eof
  // would put the stream in a failed state and cut the rest of the random state out of the hash.
  int_type overflow(int_type c) override {
    if (c != traits_type::eof()) h_.word(static_cast<uint8_t>(c));
    return traits_type::not_eof(c);
  }

private:
  Hasher& h_;
};

}  // namespace

uint64_t StateHash::of(Screen& screen, const Random& random, const std::string& data_dir) {
  Hasher h;
  walk(h, screen.root(), data_dir);
  HashingBuffer buffer(h);
  std::ostream out(&buffer);
  random.write_state(out);
  return h.h;
}

std::string StateHash::text(uint64_t hash) {
  char out[17];
  std::snprintf(out, sizeof out, "%016llx", static_cast<unsigned long long>(hash));
  return out;
}

// `hash` is written only on success. Sixteen digits of four bits fill the 64 bits exactly, so the
// shift loses nothing; upper-case digits are refused.
bool StateHash::parse(const std::string& s, uint64_t& hash) {
  if (s.size() != 16) return false;
  uint64_t v = 0;
  for (char c : s) {
    int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
    if (d < 0) return false;
    v = v << 4 | static_cast<uint64_t>(d);
  }
  hash = v;
  return true;
}

}  // namespace pv
