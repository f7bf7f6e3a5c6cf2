/*
 * Changes wait in a queue for plugs and buttons and in a map for sticks, until begin_frame()
 * passes them through apply() into pads_. The button and stick queries read pads_ by place in the
 * connection order, while changes name a pad by its id; index_of() joins the two. The pressed and
 * released flags last one frame, so begin_frame() has to run before each frame's reads.
 */
#include "platform/engine/Pads.h"

#include <algorithm>
#include <set>
#include <utility>

namespace pv {

namespace {

// The order must match PadButton, since button_named() and name_of() use a place in this table as
// the enum value.
constexpr const char* kButtonNames[Pads::buttons] = {"a", "b", "x", "y", "back", "start", "left_shoulder",
                                                     "right_shoulder", "up", "down", "left", "right"};

}  // namespace

bool Pads::held(int index, PadButton b) const { return pad(index) && pad(index)->held[static_cast<int>(b)]; }
bool Pads::pressed(int index, PadButton b) const { return pad(index) && pad(index)->pressed[static_cast<int>(b)]; }
bool Pads::released(int index, PadButton b) const { return pad(index) && pad(index)->released[static_cast<int>(b)]; }
float Pads::stick_x(int index, PadStick s) const { return pad(index) ? pad(index)->stick[static_cast<int>(s)][0] : 0; }
float Pads::stick_y(int index, PadStick s) const { return pad(index) ? pad(index)->stick[static_cast<int>(s)][1] : 0; }
float Pads::stick_x_before(int index, PadStick s) const { return pad(index) ? pad(index)->before[static_cast<int>(s)][0] : 0; }
float Pads::stick_y_before(int index, PadStick s) const { return pad(index) ? pad(index)->before[static_cast<int>(s)][1] : 0; }

int Pads::index_of(int id) const {
  for (int i = 0; i < count(); ++i)
    if (pads_[i].id == id) return i;
  return -1;
}

bool Pads::plugged(int id) const {
  // Newest first, so the last plug change waiting decides: a connect followed by a disconnect
  // gives false.
  for (auto it = queue_.rbegin(); it != queue_.rend(); ++it)
    if (it->id == id && it->kind == InputEvent::pad_plug) return it->down;
  return index_of(id) >= 0;
}

void Pads::queue_connect(int id, bool connected) {
  InputEvent c;
  c.kind = InputEvent::pad_plug;
  c.id = id;
  c.down = connected;
  queue_.push_back(c);
}

void Pads::queue_button(int id, PadButton b, bool down) {
  if (b == PadButton::count) return;
  InputEvent c;
  c.kind = InputEvent::pad_button;
  c.id = id;
  c.part = static_cast<int>(b);
  c.down = down;
  queue_.push_back(c);
}

void Pads::queue_button_press(int id, PadButton b) {
  queue_button(id, b, true);
  // queue_button() adds nothing for PadButton::count, and back() would then be some other event or
  // that of an empty queue.
  if (b != PadButton::count) queue_.back().tap = true;
}

void Pads::queue_stick(int id, PadStick s, float x, float y) {
  // A stick is where it stands: the newest position waiting stands for all the moves before it.
  sticks_[{id, static_cast<int>(s)}] = {std::clamp(x, -1.0f, 1.0f), std::clamp(y, -1.0f, 1.0f)};
}

void Pads::begin_frame() {
  for (auto& p : pads_) {
    p.pressed.fill(false);
    p.released.fill(false);
    // A tap is let go here, on the frame after apply() set it held, with no release event in the
    // queue.
    for (int b = 0; b < buttons; ++b)
      if (p.tapped[b] && p.held[b]) p.held[b] = false, p.released[b] = true;
    p.tapped.fill(false);
    // Has to come before this frame's stick moves, or the old position would equal the new one and
    // no push could be seen.
    std::copy(&p.stick[0][0], &p.stick[0][0] + 4, &p.before[0][0]);
  }
  // One change per button each frame, so a press and its release are seen on two frames.
  std::set<std::pair<int, int>> changed;
  std::deque<InputEvent> later;
  while (!queue_.empty()) {
    InputEvent c = std::move(queue_.front());
    queue_.pop_front();
    bool again = c.kind == InputEvent::pad_button && !changed.insert({c.id, c.part}).second;
    // Once one change is put off, those behind it are too, which keeps their order. Press,
    // release, press of one button takes three frames, and an unplug queued after them is applied
    // in the third.
    if (again || !later.empty()) {
      later.push_back(std::move(c));
      continue;
    }
    apply(c);
  }
  // plugged() below reads queue_, so the changes put off must be back in it first.
  queue_ = std::move(later);
  // A stick of a pad still waiting to be plugged in waits with it.
  InputEvent moved;
  moved.kind = InputEvent::pad_stick;
  std::erase_if(sticks_, [&](const auto& waiting) {
    if (index_of(waiting.first.first) < 0) return !plugged(waiting.first.first);
    moved.id = waiting.first.first;
    moved.part = waiting.first.second;
    moved.x = waiting.second.first;
    moved.y = waiting.second.second;
    apply(moved);
    return true;
  });
}

void Pads::apply(const InputEvent& c) {
  // The sink hears of each change, even one that the checks below then ignore.
  if (sink_) sink_->applied(c);
  int at = index_of(c.id);
  switch (c.kind) {
    case InputEvent::pad_plug:
      if (c.down && at < 0) {
        pads_.emplace_back();
        pads_.back().id = c.id;
      }
      // Pads behind the erased one move down a place, so an index holds only until the next
      // unplug.
      if (!c.down && at >= 0) pads_.erase(pads_.begin() + at);
      return;
    case InputEvent::pad_stick:
      if (at < 0 || c.part < 0 || c.part > 1) return;
      pads_[at].stick[c.part][0] = c.x;
      pads_[at].stick[c.part][1] = c.y;
      return;
    case InputEvent::pad_button: {
      if (at < 0 || c.part < 0 || c.part >= buttons) return;
      int b = c.part;
      Pad& p = pads_[at];
      if (c.down && !p.held[b]) p.pressed[b] = true;
      if (!c.down && p.held[b]) p.released[b] = true;
      p.held[b] = c.down;
      p.tapped[b] = c.down && c.tap;
      return;
    }
    default: return;
  }
}

// Copying into State leaves out pressed, released and before.
std::vector<Pads::State> Pads::state() const { return {pads_.begin(), pads_.end()}; }

void Pads::restore(const std::vector<State>& pads) {
  pads_.clear();
  for (const State& s : pads) {
    Pad p;
    static_cast<State&>(p) = s;
    // Equal positions keep a stick that was already held over from looking newly pushed.
    std::copy(&p.stick[0][0], &p.stick[0][0] + 4, &p.before[0][0]);
    pads_.push_back(p);
  }
  queue_.clear();
  sticks_.clear();
}

bool Pads::button_named(const std::string& name, PadButton& out) {
  for (int b = 0; b < buttons; ++b)
    if (name == kButtonNames[b]) {
      out = static_cast<PadButton>(b);
      return true;
    }
  return false;
}

const char* Pads::name_of(PadButton b) {
  int i = static_cast<int>(b);
  return i >= 0 && i < buttons ? kButtonNames[i] : "";
}

}  // namespace pv
