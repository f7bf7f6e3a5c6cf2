/*
 * Follows one pointer from press to lift, or collects fresh presses as taps. Both ways start from
 * the same per-frame list, which puts touches and the left mouse button into one form. Both also
 * claim a pointer through Input before using it, which keeps two players or controls from acting
 * on the same press.
 */
#include "platform/engine/Finger.h"

#include "platform/engine/Input.h"

namespace pv {

namespace {

// Must differ from none_ (-1000), or a followed mouse would read as no pointer at all.
constexpr int kMouse = -1;

struct Pointer {
  int id;
  Finger::Change change;
  Vec3 at;
};

// This frame's pointers: the touches, and on a desktop the left mouse button.
std::vector<Pointer> pointers(const Input& input) {
  std::vector<Pointer> out;
  for (const Touch& t : input.touches()) {
    Finger::Change c = t.phase == TouchPhase::began   ? Finger::Change::began
                       : t.phase == TouchPhase::ended ? Finger::Change::ended
                       : t.phase == TouchPhase::moved ? Finger::Change::moved
                                                      : Finger::Change::held;
    out.push_back({t.id, c, {t.x, t.y, 0}});
  }
  if (!input.is_phone()) {
    Vec3 m = input.mouse_position();
    // The press is tested first, so if press and release fall in one frame it counts as began; the
    // next frame no longer lists the mouse, and step then reports ended.
    if (input.mouse_down(0)) out.push_back({kMouse, Finger::Change::began, m});
    else if (input.mouse_up(0)) out.push_back({kMouse, Finger::Change::ended, m});
    else if (input.mouse_held(0)) out.push_back({kMouse, Finger::Change::moved, m});
  }
  return out;
}

}  // namespace

Finger::Change Finger::step(Input& input, const Area& mine) {
  std::vector<Pointer> all = pointers(input);
  if (down()) {
    for (const Pointer& p : all) {
      if (p.id != id_) continue;
      at_ = p.at;
      if (p.change == Change::ended) id_ = none_;
      // A second step in the frame of the press meets the same began again and reports it as held,
      // so a press starts only once.
      return p.change == Change::began ? Change::held : p.change;
    }
    // The followed pointer is gone from the list, so its lift was missed; at_ keeps the last place
    // seen.
    id_ = none_;
    return Change::ended;
  }
  for (const Pointer& p : all) {
    // The claim comes last because it takes effect: a press outside the area must stay free for
    // others.
    if (p.change != Change::began || !mine(p.at.x, p.at.y) || !input.claim(p.id, this)) continue;
    id_ = p.id;
    at_ = start_ = p.at;
    return Change::began;
  }
  return Change::none;
}

std::vector<Vec3> Finger::taps(Input& input, const void* owner, const Area& mine) {
  std::vector<Vec3> out;
  for (const Pointer& p : pointers(input))
    if (p.change == Change::began && mine(p.at.x, p.at.y) && input.claim(p.id, owner)) out.push_back(p.at);
  return out;
}

}  // namespace pv
