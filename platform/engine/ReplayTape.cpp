/*
 * Packs recorded entries into a flat byte buffer and reads them back. An entry starts with its
 * distance in frames from the entry before and a kind byte, followed by just the fields that kind
 * needs. The buffer holds no field names or entry lengths, so add() and Reader::next() must write
 * and read the same fields in the same order and widths. Since frames are stored as distances, a
 * reader has to start at the beginning and add them up.
 */
#include "platform/engine/ReplayTape.h"

#include <cstring>

namespace pv {

namespace {

// Folds the sign into the lowest bit, so small negative numbers stay short as varints: 0, -1, 1,
// -2 become 0, 1, 2, 3. Cast directly, -1 would take ten bytes.
uint64_t zigzag(int64_t v) { return (static_cast<uint64_t>(v) << 1) ^ static_cast<uint64_t>(v >> 63); }
int64_t unzigzag(uint64_t v) { return static_cast<int64_t>(v >> 1) ^ -static_cast<int64_t>(v & 1); }

// Reads what put_* wrote; a short buffer reads as zeros rather than past its end.
struct Cursor {
  const std::vector<uint8_t>& b;
  size_t& at;
  uint64_t varint() {
    uint64_t v = 0;
    for (int shift = 0; at < b.size() && shift < 64; shift += 7) {
      uint8_t byte = b[at++];
      v |= static_cast<uint64_t>(byte & 0x7F) << shift;
      if (!(byte & 0x80)) break;
    }
    return v;
  }
  uint8_t byte() { return at < b.size() ? b[at++] : 0; }
  template <class T>
  T raw() {
    T v{};
    if (at + sizeof v <= b.size()) std::memcpy(&v, &b[at], sizeof v);
    at += sizeof v;
    return v;
  }
  void text(std::string& s) {
    size_t n = varint();
    // A stored length beyond the end is cut to the bytes that are left.
    if (n > b.size() - std::min(at, b.size())) n = b.size() - std::min(at, b.size());
    s.assign(reinterpret_cast<const char*>(b.data()) + at, n);
    at += n;
  }
};

}  // namespace

void ReplayTape::clear() {
  bytes_.clear();
  // A new Reader counts frames from 0, so the first distance written after a clear must be from 0
  // as well.
  last_frame_ = 0;
  count_ = 0;
}

// Seven bits a byte, lowest first, with the top bit set while more follow: 300 is written as AC 02
// (hex), 44 plus the flag and then 2 (2 * 128 + 44).
void ReplayTape::put_varint(uint64_t v) {
  while (v >= 0x80) {
    bytes_.push_back(static_cast<uint8_t>(v | 0x80));
    v >>= 7;
  }
  bytes_.push_back(static_cast<uint8_t>(v));
}

void ReplayTape::put_float(float v) {
  uint8_t raw[sizeof v];
  std::memcpy(raw, &v, sizeof v);
  bytes_.insert(bytes_.end(), raw, raw + sizeof v);
}

void ReplayTape::put_text(const std::string& s) {
  put_varint(s.size());
  bytes_.insert(bytes_.end(), s.begin(), s.end());
}

void ReplayTape::add(const TapeEntry& e) {
  // Entries at frames 10, 10 and 13 store 10, 0 and 3, one byte each.
  put_varint(static_cast<uint64_t>(e.frame - last_frame_));
  last_frame_ = e.frame;
  bytes_.push_back(static_cast<uint8_t>(e.kind));
  switch (e.kind) {
    case TapeEntry::widget:
      bytes_.push_back(static_cast<uint8_t>(e.call.kind));
      put_varint(static_cast<uint64_t>(e.call.object));
      put_float(e.call.value);
      bytes_.push_back(e.call.on);
      put_text(e.call.text);
      break;
    case TapeEntry::input:
      // Kind, phase and the down and tap flags share one byte.
      bytes_.push_back(static_cast<uint8_t>(e.event.kind | static_cast<int>(e.event.phase) << 3 | e.event.down << 5 |
                                            e.event.tap << 6));
      put_varint(zigzag(e.event.id));
      put_float(e.event.x);
      put_float(e.event.y);
      put_text(e.event.text);
      // The part is written for the pad kinds alone; next() tests the same condition, and the two
      // must change together.
      if (e.event.kind >= InputEvent::pad_plug) put_varint(static_cast<uint64_t>(e.event.part));
      break;
    case TapeEntry::clock: {
      uint8_t raw[sizeof e.time];
      std::memcpy(raw, &e.time, sizeof e.time);
      bytes_.insert(bytes_.end(), raw, raw + sizeof e.time);
      break;
    }
    case TapeEntry::screen:
      put_varint(static_cast<uint64_t>(e.width));
      put_varint(static_cast<uint64_t>(e.height));
      bytes_.push_back(e.phone);
      break;
    case TapeEntry::skip: put_varint(static_cast<uint64_t>(e.skipped)); break;
  }
  ++count_;
}

long ReplayTape::Reader::next_frame() const {
  if (at_ >= tape_->bytes_.size()) return -1;
  // The cursor moves the position it is given, so peeking works on a copy.
  size_t at = at_;
  return frame_ + static_cast<long>(Cursor{tape_->bytes_, at}.varint());
}

bool ReplayTape::Reader::next(TapeEntry& e) {
  if (at_ >= tape_->bytes_.size()) return false;
  Cursor c{tape_->bytes_, at_};
  frame_ += static_cast<long>(c.varint());
  e.frame = frame_;
  e.kind = static_cast<TapeEntry::Kind>(c.byte());
  // Only this kind's fields are set; the others keep what earlier entries left in `e`.
  switch (e.kind) {
    case TapeEntry::widget:
      e.call.kind = static_cast<DirectCall::Kind>(c.byte());
      e.call.object = static_cast<int>(c.varint());
      e.call.value = c.raw<float>();
      e.call.on = c.byte() != 0;
      c.text(e.call.text);
      break;
    case TapeEntry::input: {
      // Bits 0 to 2 hold the kind, 3 and 4 the phase, 5 down and 6 tap: kind 2, phase 1 and down
      // pack to 2 + 8 + 32 = 42. A kind above 7 or a phase above 3 would spill into its neighbour.
      uint8_t packed = c.byte();
      e.event.kind = static_cast<InputEvent::Kind>(packed & 7);
      e.event.phase = static_cast<TouchPhase>((packed >> 3) & 3);
      e.event.down = (packed >> 5) & 1;
      e.event.tap = (packed >> 6) & 1;
      e.event.id = static_cast<int>(unzigzag(c.varint()));
      e.event.x = c.raw<float>();
      e.event.y = c.raw<float>();
      c.text(e.event.text);
      e.event.part = e.event.kind >= InputEvent::pad_plug ? static_cast<int>(c.varint()) : 0;
      break;
    }
    case TapeEntry::clock:
      e.time = c.raw<double>();
      break;
    case TapeEntry::screen:
      e.width = static_cast<int>(c.varint());
      e.height = static_cast<int>(c.varint());
      e.phone = c.byte() != 0;
      break;
    case TapeEntry::skip: e.skipped = static_cast<long>(c.varint()); break;
  }
  return true;
}

}  // namespace pv
