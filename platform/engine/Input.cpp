/*
 * Turns raw input changes into what one frame sees. The queue methods only store changes;
 * begin_frame() clears the one-frame flags, then drains the queue through apply(), which updates
 * touches, mouse, keys and pointer events. Changes that must wait go back into the queue for the
 * next frame. Pad changes are handed on to pads_. Claims sit beside this state, and start_frame()
 * drops them once their pointer is up.
 */
#include "platform/engine/Input.h"

#include <algorithm>

namespace pv {

void Input::queue_touch(int id, TouchPhase phase, float x, float y) {
  // A window reports many moves per frame: keep only the newest waiting one.
  for (auto it = queue_.rbegin(); it != queue_.rend(); ++it) {
    // The search runs from the newest entry and stops at this finger's first one, so a move never
    // merges across a began or an ended: began, moved to 5, moved to 9 waits as began, moved to 9.
    if (it->kind != Pending::touch || it->id != id) continue;
    if (phase == TouchPhase::moved && it->phase == TouchPhase::moved) {
      it->x = x;
      it->y = y;
      return;
    }
    break;
  }
  Pending p;
  p.kind = Pending::touch;
  p.id = id;
  p.phase = phase;
  p.x = x;
  p.y = y;
  queue_.push_back(p);
}

void Input::queue_mouse_button(int button, bool down, float x, float y) {
  Pending p;
  p.kind = Pending::mouse_button;
  p.id = button;
  p.down = down;
  p.x = x;
  p.y = y;
  queue_.push_back(p);
}

void Input::queue_mouse_move(float x, float y) {
  // Only the last entry is merged, so a move queued after a button change stays behind it.
  if (!queue_.empty() && queue_.back().kind == Pending::mouse_move) {
    queue_.back().x = x;
    queue_.back().y = y;
    return;
  }
  Pending p;
  p.kind = Pending::mouse_move;
  p.x = x;
  p.y = y;
  queue_.push_back(p);
}

void Input::queue_key(const std::string& key, bool down) {
  Pending p;
  p.kind = Pending::key;
  p.text = key;
  p.down = down;
  queue_.push_back(p);
}

void Input::queue_key_press(const std::string& key) {
  queue_key(key, true);
  // Relies on queue_key() having just pushed its entry at the back.
  queue_.back().tap = true;
}

void Input::queue_text(const std::string& text) {
  Pending p;
  p.kind = Pending::typing;
  p.text = text;
  queue_.push_back(p);
}

bool Input::claim(int pointer, const void* owner) {
  // emplace() leaves an existing claim alone, so a second owner gets false while the first may
  // claim again and gets true.
  auto [it, fresh] = claims_.emplace(pointer, owner);
  return fresh || it->second == owner;
}

const void* Input::owner(int pointer) const {
  auto it = claims_.find(pointer);
  return it == claims_.end() ? nullptr : it->second;
}

void Input::start_frame() {
  // A lifted pointer's claim ends with it, before a new one of the same id can go down.
  for (const Touch& t : touches_)
    if (t.phase == TouchPhase::ended) claims_.erase(t.id);
  // The claim outlasts the frame that shows the release, so the owner can still be looked up for
  // the up event.
  if (!held_[0]) claims_.erase(-1);
  std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::ended; });
  for (auto& t : touches_) t.phase = TouchPhase::stationary;
  for (int b = 0; b < 3; ++b) went_down_[b] = went_up_[b] = false;
  keys_down_.clear();
  keys_up_.clear();
  // Must come after keys_up_.clear(), or the release of a key tapped last frame would be wiped
  // before anyone saw it.
  for (const std::string& k : tapped_)
    if (keys_held_.erase(k)) keys_up_.insert(k);
  tapped_.clear();
  typed_.clear();
  pads_.begin_frame();
  pointer_events_.clear();
}

void Input::begin_frame() {
  start_frame();
  // One change per finger and per mouse button each frame; later ones wait for the next.
  std::set<int> touched, clicked;
  std::set<std::string> keyed;
  std::deque<Pending> later, keys_later;  // a key waiting holds up no finger or button
  while (!queue_.empty()) {
    Pending p = std::move(queue_.front());
    queue_.pop_front();
    // Finger 1 queued as began, moved, ended takes three frames: began goes through now and the
    // other two wait in order.
    if (p.kind == Pending::touch && !touched.insert(p.id).second) {
      later.push_back(std::move(p));
      continue;
    }
    if (p.kind == Pending::mouse_button && !clicked.insert(p.id).second) {
      later.push_back(std::move(p));
      continue;
    }
    if (p.kind == Pending::key && !keyed.insert(p.text).second) {
      keys_later.push_back(std::move(p));
      continue;
    }
    // Once one pointer change waits, later finger, mouse and pad changes wait behind it, even
    // those of another finger.
    if (!later.empty() && p.kind != Pending::typing && p.kind != Pending::key) {
      later.push_back(std::move(p));  // keep each source's order
      continue;
    }
    apply(p);
  }
  // The loop has emptied queue_, so nothing is overwritten; waiting keys line up behind the
  // waiting pointer changes.
  queue_ = std::move(later);
  queue_.insert(queue_.end(), keys_later.begin(), keys_later.end());
}

void Input::apply(const Pending& p) {
  // The pad kinds have to stay last in InputEvent::Kind for this comparison to hold.
  if (p.kind >= Pending::pad_plug) return pads_.apply(p);  // which tells the sink
  if (sink_) sink_->applied(p);
  switch (p.kind) {
    case Pending::touch: {
      auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.id == p.id; });
      if (p.phase == TouchPhase::began) {
        // A began for a finger already listed reuses its entry as moved, so an id is not listed
        // twice; the widgets still get a down.
        if (it == touches_.end()) touches_.push_back({p.id, TouchPhase::began, p.x, p.y});
        else *it = {p.id, TouchPhase::moved, p.x, p.y};
        pointer_events_.push_back({p.id, PointerEvent::down, p.x, p.y});
      } else if (it != touches_.end()) {
        // Moves and ends of a finger that is not listed are dropped.
        it->x = p.x;
        it->y = p.y;
        it->phase = p.phase == TouchPhase::ended ? TouchPhase::ended : TouchPhase::moved;
        pointer_events_.push_back({p.id, p.phase == TouchPhase::ended ? PointerEvent::up : PointerEvent::move, p.x, p.y});
      }
      break;
    }
    case Pending::mouse_button:
      mouse_ = {p.x, p.y, 0};
      if (p.id < 0 || p.id > 2) break;
      // Only a change of held_ sets a flag: a second down without an up between is no new press.
      if (p.down && !held_[p.id]) went_down_[p.id] = true;
      if (!p.down && held_[p.id]) went_up_[p.id] = true;
      held_[p.id] = p.down;
      if (p.id == 0) pointer_events_.push_back({-1, p.down ? PointerEvent::down : PointerEvent::up, p.x, p.y});
      break;
    case Pending::mouse_move:
      mouse_ = {p.x, p.y, 0};
      // Moving the mouse with the left button up changes the position but makes no pointer event.
      if (held_[0]) pointer_events_.push_back({-1, PointerEvent::move, p.x, p.y});
      break;
    case Pending::key:
      if (p.down) {
        keys_down_.insert(p.text);  // a repeat (deleting) presses again
        keys_held_.insert(p.text);
        if (p.tap) tapped_.insert(p.text);
      } else if (keys_held_.erase(p.text)) {
        keys_up_.insert(p.text);
      }
      break;
    case Pending::typing:
      typed_ += p.text;
      break;
    default: break;
  }
}

InputState Input::state() const {
  InputState s;
  s.touches = touches_;
  for (int b = 0; b < 3; ++b) s.held[b] = held_[b];
  s.mouse = mouse_;
  s.keys_held = keys_held_;
  s.width = width_;
  s.height = height_;
  s.phone = phone_;
  s.pads = pads_.state();
  return s;
}

// The one-frame flags are not part of InputState; start_frame() clears them.
void Input::restore(const InputState& s) {
  touches_ = s.touches;
  for (int b = 0; b < 3; ++b) held_[b] = s.held[b];
  mouse_ = s.mouse;
  keys_held_ = s.keys_held;
  width_ = s.width;
  height_ = s.height;
  phone_ = s.phone;
  pads_.restore(s.pads);
  queue_.clear();
  claims_.clear();  // their owners belonged to the screen before
}

bool Input::still() const {
  for (int b = 0; b < 3; ++b)
    if (held_[b] || went_down_[b] || went_up_[b]) return false;
  return queue_.empty() && touches_.empty() && pointer_events_.empty() && keys_down_.empty() && keys_held_.empty() &&
         typed_.empty();
}

}  // namespace pv
