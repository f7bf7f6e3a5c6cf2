#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Input.h"

namespace pv {

// A change made directly between frames, which no input shows: a widget worked by the driver
// (press, down, up, slider, toggle, input) or the driver's set-up of a registered field, a
// preference key, the seed or a data file. The object is its index in the screen's tree
// order; a field's `text` is the JSON ["class", "field", value], a preference's ["key",
// {"int": 3}], a seed's the number, a file's ["name.qdx", "content"].
struct DirectCall {
  enum Kind { press, down, up, slider, toggle, input, field, pref, seed, file } kind = press;
  int object = 0;
  float value = 0;
  bool on = false;
  std::string text;
};

// One thing a recorded frame took: a direct call made before it, an input change it made
// visible, its clock reading (where that is not the frame count's), a new screen size or the
// frames the window passed over before it (Engine::skip_frames).
struct TapeEntry {
  enum Kind { widget, input, clock, screen, skip } kind = input;
  long frame = 0;
  DirectCall call;
  InputEvent event;
  double time = 0;
  int width = 0, height = 0;
  bool phone = true;
  long skipped = 0;
};

// A match's frames packed into one growing buffer of bytes, holding only the frames in which
// something happened, so that recording allocates nothing per frame beyond the buffer's
// amortised growth (a frame with four fingers moving takes about 50 bytes).
class ReplayTape {
public:
  // Entries come in frame order.
  void add(const TapeEntry& e);
  void clear();
  size_t bytes() const { return bytes_.size(); }
  size_t size() const { return count_; }

  // Reads the entries back in order; `e` keeps its text's room from one entry to the next.
  class Reader {
  public:
    explicit Reader(const ReplayTape& tape) : tape_(&tape) {}
    // The frame of the next entry, or -1 at the end.
    long next_frame() const;
    bool next(TapeEntry& e);

  private:
    const ReplayTape* tape_;
    size_t at_ = 0;
    long frame_ = 0;
  };

private:
  void put_varint(uint64_t v);
  void put_float(float v);
  void put_text(const std::string& s);

  std::vector<uint8_t> bytes_;
  long last_frame_ = 0;
  size_t count_ = 0;
};

}  // namespace pv
