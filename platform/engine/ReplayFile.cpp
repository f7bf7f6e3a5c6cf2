/*
 * Turns a recorded match into text and back, one JSON object per line: a header with the start
 * state, then frame lines mixed with hash lines, then an end line. On the way out, text() groups
 * the tape's entries by frame and the `_json` helpers shape them; on the way in, parse() picks
 * each line's kind by its keys and the `_of` helpers check and convert the values. A helper that
 * meets a bad value throws, and parse() turns that into an error with the line number. The two
 * sides share names, list positions and line order, so they must change together.
 */
#include "platform/engine/ReplayFile.h"

#include <cctype>
#include <cstdint>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include "platform/engine/JsonRead.h"
#include "platform/engine/Pads.h"
#include "platform/engine/StateHash.h"
#include "platform/store/TextFile.h"

namespace pv {

namespace {

using json = nlohmann::json;

// Written as "replay" in the header and compared for equality by header_of(), so raising it makes
// files with the old number unreadable.
constexpr int kVersion = 1;
// Bounds both a single skip and the whole match's length; the message in parse() spells the number
// out by hand and must follow a change here.
constexpr long kMostFrames = 10'000'000;  // as many as one driver command runs

// What makes a line unusable; parse() names the line.
struct Bad : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// These words are part of the file format: phase_of() accepts exactly these four. The return after
// the switch is reached only by a value outside the enum.
const char* phase_name(TouchPhase p) {
  switch (p) {
    case TouchPhase::began: return "began";
    case TouchPhase::moved: return "moved";
    case TouchPhase::stationary: return "stationary";
    case TouchPhase::ended: return "ended";
  }
  return "began";
}

TouchPhase phase_of(const json& j) {
  if (j.is_string()) {
    const std::string& s = j.get_ref<const std::string&>();
    if (s == "began") return TouchPhase::began;
    if (s == "moved") return TouchPhase::moved;
    if (s == "stationary") return TouchPhase::stationary;
    if (s == "ended") return TouchPhase::ended;
  }
  throw Bad("a touch phase must be began, moved, stationary or ended");
}

// The result refers into `j`, so `j` must outlive it. A value that is not a list fails in the same
// way as a missing item.
const json& at(const json& j, size_t i) {
  if (!j.is_array() || i >= j.size()) throw Bad("a list is too short");
  return j[i];
}

// The second test refuses a number written with a fraction, even 3.0, because the JSON library
// stores that as floating point.
int whole(const json& j) {
  int v = 0;
  if (!json_int(j, v) || !j.is_number_integer()) throw Bad("a whole number was expected, not " + j.dump());
  return v;
}

float number(const json& j) {
  float v = 0;
  if (!json_float(j, v)) throw Bad("a finite number was expected, not " + j.dump());
  return v;
}

bool flag(const json& j) {
  if (!j.is_boolean()) throw Bad("true or false was expected, not " + j.dump());
  return j.get<bool>();
}

std::string words(const json& j) {
  if (!j.is_string()) throw Bad("a text was expected, not " + j.dump());
  return j.get<std::string>();
}

// find() on a value that is not an object gives end(), so a wrong type is reported as a missing
// key instead of needing its own test. The result refers into `j`.
const json& member(const json& j, const char* key) {
  auto it = j.find(key);
  if (it == j.end()) throw Bad(std::string("\"") + key + "\" is missing");
  return *it;
}

// Declared early because call_of() puts a single preference or file through the same checks as the
// header's whole lists.
void check_prefs(const json& prefs);
void check_files(const json& files);

// --- input -------------------------------------------------------------------------------

const char* stick_name(int stick) { return stick == 0 ? "left" : "right"; }

int stick_of(const json& j) {
  std::string name = words(j);
  if (name != "left" && name != "right") throw Bad("a stick is left or right, not " + name);
  return name == "left" ? 0 : 1;
}

int button_of(const json& j) {
  PadButton b;
  if (!Pads::button_named(words(j), b)) throw Bad("no pad button is named " + j.dump());
  return static_cast<int>(b);
}

float axis(const json& j) {
  float v = number(j);
  if (v < -1 || v > 1) throw Bad("a stick's axis must be from -1 to 1, not " + j.dump());
  return v;
}

// Gives an object with one key, the kind, whose value holds the fields by position, as in
// {"touch": [0, "began", 12.5, 40.0]}. event_of() reads those positions, so reordering a list here
// changes the format.
json event_json(const InputEvent& e) {
  switch (e.kind) {
    case InputEvent::touch: return {{"touch", {e.id, phase_name(e.phase), e.x, e.y}}};
    case InputEvent::mouse_button: return {{"mouse", {e.id, e.down, e.x, e.y}}};
    case InputEvent::mouse_move: return {{"move", {e.x, e.y}}};
    // The third item is written only for a tap; event_of() takes a list of two as not tapped.
    case InputEvent::key: return e.tap ? json{{"key", {e.text, e.down, true}}} : json{{"key", {e.text, e.down}}};
    case InputEvent::typing: return {{"type", e.text}};
    case InputEvent::pad_plug: return {{"plug", {e.id, e.down}}};
    case InputEvent::pad_button:
      return {{"button", {e.id, Pads::name_of(static_cast<PadButton>(e.part)), e.down, e.tap}}};
    case InputEvent::pad_stick: return {{"stick", {e.id, stick_name(e.part), e.x, e.y}}};
  }
  return nullptr;
}

// A pad's change: the pad's id, then what changed. False for another kind.
bool pad_event_of(const std::string& kind, const json& v, InputEvent& e) {
  // Tested before anything is read, so another kind leaves `e` untouched and event_of() can report
  // it as unknown.
  if (kind != "plug" && kind != "button" && kind != "stick") return false;
  e.id = whole(at(v, 0));
  e.kind = kind == "plug" ? InputEvent::pad_plug : kind == "button" ? InputEvent::pad_button : InputEvent::pad_stick;
  if (e.kind == InputEvent::pad_plug) {
    e.down = flag(at(v, 1));
    return true;
  }
  // `part` holds the button's enum value for a button, or 0 for left and 1 for right for a stick.
  e.part = e.kind == InputEvent::pad_button ? button_of(at(v, 1)) : stick_of(at(v, 1));
  if (e.kind == InputEvent::pad_stick) {
    e.x = axis(at(v, 2));
    e.y = axis(at(v, 3));
    return true;
  }
  e.down = flag(at(v, 2));
  e.tap = flag(at(v, 3));
  return true;
}

// Exactly one key is demanded because the first key alone decides the kind; a second one would
// otherwise be dropped silently. Missing items and wrong types throw from the helpers.
InputEvent event_of(const json& j) {
  if (!j.is_object() || j.size() != 1) throw Bad("an input change must be an object of one kind");
  InputEvent e;
  const std::string& kind = j.begin().key();
  const json& v = j.begin().value();
  if (kind == "touch") {
    e.kind = InputEvent::touch;
    e.id = whole(at(v, 0));
    e.phase = phase_of(at(v, 1));
    e.x = number(at(v, 2));
    e.y = number(at(v, 3));
  } else if (kind == "mouse") {
    e.kind = InputEvent::mouse_button;
    e.id = whole(at(v, 0));
    e.down = flag(at(v, 1));
    e.x = number(at(v, 2));
    e.y = number(at(v, 3));
  } else if (kind == "move") {
    e.kind = InputEvent::mouse_move;
    e.x = number(at(v, 0));
    e.y = number(at(v, 1));
  } else if (kind == "key") {
    e.kind = InputEvent::key;
    e.text = words(at(v, 0));
    e.down = flag(at(v, 1));
    e.tap = v.is_array() && v.size() > 2 && flag(v[2]);  // a tapped key is let go at the next frame
  } else if (kind == "type") {
    e.kind = InputEvent::typing;
    e.text = words(v);
  } else if (!pad_event_of(kind, v, e)) {
    throw Bad("unknown input change \"" + kind + "\"");
  }
  return e;
}

// Indexed by DirectCall::Kind in both directions: call_json() looks a name up by kind and
// call_of() casts the found position back to a kind. The order must therefore match the enum, and
// kCallKinds must match the length of this list.
const char* const kCallNames[] = {"press", "down", "up", "slider", "toggle", "input", "field", "pref", "seed", "file"};
constexpr int kCallKinds = 10;

json call_json(const DirectCall& c) {
  const char* name = kCallNames[c.kind];
  switch (c.kind) {
    case DirectCall::slider: return {{name, {c.object, c.value}}};
    case DirectCall::toggle: return {{name, {c.object, c.on}}};
    case DirectCall::input: return {{name, {c.object, c.text}}};
    case DirectCall::field: {
      // The text holds a JSON list such as ["A", "b", 3]; putting object 12 in front gives [12,
      // "A", "b", 3]. insert() at an iterator works only on a list and throws for other types.
      json v = json::parse(c.text, nullptr, false);
      v.insert(v.begin(), c.object);
      return {{name, v}};
    }
    // The text of these three is already JSON, so it is parsed to nest as a value and not as a
    // quoted string: the text 42 becomes {"seed": 42}.
    case DirectCall::pref:
    case DirectCall::file:
    case DirectCall::seed: return {{name, json::parse(c.text, nullptr, false)}};
    default: return {{name, c.object}};
  }
}

// Reverses call_json(), leaving `text` in the same form as before writing: JSON for a field,
// preference, seed or file, plain characters for an input.
DirectCall call_of(const json& j) {
  if (!j.is_object() || j.size() != 1) throw Bad("a direct call must be an object of one kind");
  const std::string& kind = j.begin().key();
  const json& v = j.begin().value();
  DirectCall c;
  int k = 0;
  while (k < kCallKinds && kind != kCallNames[k]) ++k;
  if (k == kCallKinds) throw Bad("unknown direct call \"" + kind + "\"");
  c.kind = static_cast<DirectCall::Kind>(k);
  if (c.kind == DirectCall::pref) {
    // Wraps the pair as a one-entry object so the header's check applies: ["a", {"int": 3}] is
    // tested as {"a": {"int": 3}}.
    check_prefs(json{{words(at(v, 0)), at(v, 1)}});
    c.text = v.dump();
    return c;
  }
  if (c.kind == DirectCall::file) {
    check_files(json{{words(at(v, 0)), at(v, 1)}});
    c.text = v.dump();
    return c;
  }
  if (c.kind == DirectCall::seed) {
    // The library stores a parsed whole number as unsigned when it has no minus sign, so this
    // refuses negatives and fractions before the range is compared.
    if (!v.is_number_unsigned() || v.get<uint64_t>() > UINT32_MAX) throw Bad("a seed must be from 0 to 4294967295");
    c.text = v.dump();
    return c;
  }
  // Calls that carry nothing else are a bare object number, as in {"press": 7}; the others are a
  // list that starts with it, as in {"slider": [7, 0.5]}.
  c.object = whole(v.is_array() ? at(v, 0) : v);
  if (c.object < 0) throw Bad("a direct call names no object");
  if (c.kind == DirectCall::slider) c.value = number(at(v, 1));
  if (c.kind == DirectCall::toggle) c.on = flag(at(v, 1));
  if (c.kind == DirectCall::input) c.text = words(at(v, 1));
  if (c.kind == DirectCall::field) {
    // A bare number has size 1 and is refused here, so the indexing below is reached only with a
    // list of four.
    if (v.size() != 4) throw Bad("a field call is [object, \"class\", \"field\", value]");
    // Called only for their checks; the returned texts are dropped.
    words(v[1]), words(v[2]);
    // The object number is left out because `object` already holds it and call_json() puts it back
    // in front.
    c.text = json{v[1], v[2], v[3]}.dump();
  }
  return c;
}

// The buttons of a pad that are set in `on`, by name.
json buttons_json(const std::array<bool, Pads::buttons>& on) {
  json names = json::array();
  for (int b = 0; b < Pads::buttons; ++b)
    if (on[b]) names.push_back(Pads::name_of(static_cast<PadButton>(b)));
  return names;
}

// Only sets entries: buttons not named keep the value they had, and a name given twice has no
// further effect.
void buttons_of(const json& names, std::array<bool, Pads::buttons>& on) {
  if (!names.is_array()) throw Bad("a pad's buttons must be a list");
  for (const json& n : names) on[button_of(n)] = true;
}

json pads_json(const std::vector<Pads::State>& pads) {
  json out = json::array();
  for (const Pads::State& p : pads)
    out.push_back({{"id", p.id},
                   {"held", buttons_json(p.held)},
                   {"tapped", buttons_json(p.tapped)},
                   {"left", {p.stick[0][0], p.stick[0][1]}},
                   {"right", {p.stick[1][0], p.stick[1][1]}}});
  return out;
}

std::vector<Pads::State> pads_of(const json& j) {
  if (!j.is_array()) throw Bad("\"pads\" must be a list");
  std::vector<Pads::State> pads;
  for (const json& p : j) {
    Pads::State s;
    s.id = whole(member(p, "id"));
    // Compares with the pads read so far, since two pads with one id could not be told apart by
    // the pad events, which name a pad by id only.
    for (const Pads::State& before : pads)
      if (before.id == s.id) throw Bad("pad " + std::to_string(s.id) + " is plugged in twice");
    buttons_of(member(p, "held"), s.held);
    buttons_of(member(p, "tapped"), s.tapped);
    // Stick 0 is read from "left" and stick 1 from "right", the same indexes pads_json() writes.
    for (int stick = 0; stick < 2; ++stick)
      for (int a = 0; a < 2; ++a) s.stick[stick][a] = axis(at(member(p, stick_name(stick)), a));
    pads.push_back(s);
  }
  return pads;
}

json state_json(const InputState& s) {
  json touches = json::array();
  for (const Touch& t : s.touches) touches.push_back({t.id, phase_name(t.phase), t.x, t.y});
  return {{"touches", touches},
          {"pads", pads_json(s.pads)},
          {"held", {s.held[0], s.held[1], s.held[2]}},
          {"mouse", {s.mouse.x, s.mouse.y}},
          {"keys", s.keys_held},
          {"size", {s.width, s.height}},
          {"phone", s.phone}};
}

// Used for the starting screen and for a size change in a frame, so both obey the same limits.
int size_of(const json& j) {
  int v = whole(j);
  if (v < 1 || v > 100000) throw Bad("a screen size must be from 1 to 100000 pixels");
  return v;
}

// Reads what state_json() writes. Only "pads" may be absent; any other missing key makes the
// header unusable.
InputState state_of(const json& j) {
  InputState s;
  const json& touches = member(j, "touches");
  if (!touches.is_array()) throw Bad("\"touches\" must be a list");
  for (const json& t : touches) s.touches.push_back({whole(at(t, 0)), phase_of(at(t, 1)), number(at(t, 2)), number(at(t, 3))});
  for (int b = 0; b < 3; ++b) s.held[b] = flag(at(member(j, "held"), b));
  // Only two mouse values are in the file, so the third starts at 0.
  s.mouse = {number(at(member(j, "mouse"), 0)), number(at(member(j, "mouse"), 1)), 0};
  const json& keys = member(j, "keys");
  if (!keys.is_array()) throw Bad("\"keys\" must be a list");
  for (const json& k : keys) s.keys_held.insert(words(k));
  s.width = size_of(at(member(j, "size"), 0));
  s.height = size_of(at(member(j, "size"), 1));
  s.phone = flag(member(j, "phone"));
  if (auto pads = j.find("pads"); pads != j.end()) s.pads = pads_of(*pads);  // none before pads were kept
  return s;
}

// --- lines -------------------------------------------------------------------------------

json header_json(const MatchStart& s) {
  // header_of() looks for each of these keys, so a key added on one side needs the other. The
  // library's default object type sorts its keys, so the order here is not the order in the file.
  return {{"replay", kVersion},
          {"screen", s.screen},
          {"game", s.game},
          {"keys", s.keys},
          {"random", s.random},
          {"input", state_json(s.input)},
          {"time_scale", s.time_scale},
          {"time_lead", s.time_lead},
          {"frame_rate", s.frame_rate},
          {"dev_keys", s.dev_keys},
          {"prefs", s.prefs},
          {"files", s.files}};
}

// Each value must have exactly one key, which names its type, so {"int": 3} passes while {"int":
// 3, "text": "x"} and {} are refused.
void check_prefs(const json& prefs) {
  if (!prefs.is_object()) throw Bad("\"prefs\" must be an object");
  for (const auto& [key, v] : prefs.items()) {
    if (!v.is_object() || v.size() != 1) throw Bad("preference " + key + " must be {\"int\"|\"float\"|\"text\": value}");
    if (v.contains("int")) whole(v["int"]);
    else if (v.contains("float")) number(v["float"]);
    else if (v.contains("text")) words(v["text"]);
    else throw Bad("preference " + key + " has no int, float or text");
  }
}

void check_files(const json& files) {
  if (!files.is_object()) throw Bad("\"files\" must be an object");
  for (const auto& [name, v] : files.items()) {
    // Letters, digits, underscores and dots are allowed, with no dot first, so a name can contain
    // no path separator and cannot be "..".
    bool plain = !name.empty() && name.size() <= 64 && name[0] != '.';
    // The cast matters because isalnum() is undefined for a negative char, which a byte above 127
    // can be.
    for (char c : name) plain = plain && (std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.');
    if (!plain) throw Bad("bad data file name " + name);
    if (!v.is_null()) words(v);
  }
}

MatchStart header_of(const json& j) {
  // Checked before the other members, so a file with another version number gets this message and
  // not one about some missing key.
  if (!j.is_object() || json_or(j, "replay", 0) != kVersion) throw Bad("this is not a replay of version 1");
  MatchStart s;
  s.screen = words(member(j, "screen"));
  s.game = words(member(j, "game"));
  s.keys = member(j, "keys");
  s.random = words(member(j, "random"));
  s.input = state_of(member(j, "input"));
  s.time_scale = number(member(j, "time_scale"));
  s.time_lead = whole(member(j, "time_lead"));
  s.frame_rate = whole(member(j, "frame_rate"));
  if (s.frame_rate < 1 || s.frame_rate > 1000) throw Bad("the frame rate must be from 1 to 1000");
  if (s.time_lead < 0 || s.time_lead > 1) throw Bad("\"time_lead\" must be 0 or 1");
  s.dev_keys = flag(member(j, "dev_keys"));
  // The assignment runs first and the stored copy is checked; if the check throws, `s` is
  // discarded with it.
  check_prefs(s.prefs = member(j, "prefs"));
  check_files(s.files = member(j, "files"));
  return s;
}

// Entries are gathered under one key per kind. Calls and inputs keep their order within their own
// list, but the order between kinds is not stored. A clock, size or skip entry holds one value, so
// a second of its kind in a frame would replace the first.
json frame_json(long frame, const std::vector<TapeEntry>& entries) {
  json line{{"f", frame}};
  for (const TapeEntry& e : entries) {
    switch (e.kind) {
      // Indexing a missing key creates a null, which push_back() turns into a list, so frames
      // without calls or inputs get no empty list.
      case TapeEntry::widget: line["calls"].push_back(call_json(e.call)); break;
      case TapeEntry::input: line["in"].push_back(event_json(e.event)); break;
      case TapeEntry::clock: line["t"] = e.time; break;
      case TapeEntry::screen: line["size"] = {e.width, e.height, e.phone}; break;
      case TapeEntry::skip: line["skip"] = e.skipped; break;
    }
  }
  return line;
}

// Adds entries in a fixed order whatever the line's key order: calls, inputs, clock, size, skip.
// One entry is reused throughout, so fields from an earlier kind may linger in it and only those
// belonging to `kind` count.
void add_frame(const json& j, long frame, ReplayTape& tape) {
  TapeEntry e;
  e.frame = frame;
  if (auto calls = j.find("calls"); calls != j.end()) {
    if (!calls->is_array()) throw Bad("\"calls\" must be a list");
    e.kind = TapeEntry::widget;
    for (const json& c : *calls) e.call = call_of(c), tape.add(e);
  }
  if (auto in = j.find("in"); in != j.end()) {
    if (!in->is_array()) throw Bad("\"in\" must be a list");
    e.kind = TapeEntry::input;
    for (const json& c : *in) e.event = event_of(c), tape.add(e);
  }
  if (auto t = j.find("t"); t != j.end()) {
    // Read directly as a double because number() would narrow the time to a float.
    if (!t->is_number() || !std::isfinite(t->get<double>())) throw Bad("\"t\" must be a finite number");
    e.kind = TapeEntry::clock;
    e.time = t->get<double>();
    tape.add(e);
  }
  if (auto size = j.find("size"); size != j.end()) {
    e.kind = TapeEntry::screen;
    e.width = size_of(at(*size, 0));
    e.height = size_of(at(*size, 1));
    e.phone = flag(at(*size, 2));
    tape.add(e);
  }
  if (auto skip = j.find("skip"); skip != j.end()) {
    // The range is tested as long long before the value is read as a long, whose size differs
    // between platforms.
    if (!skip->is_number_integer() || skip->get<long long>() < 1 || skip->get<long long>() > kMostFrames)
      throw Bad("\"skip\" must be a whole number of frames from 1 to " + std::to_string(kMostFrames));
    e.kind = TapeEntry::skip;
    e.skipped = skip->get<long>();
    tape.add(e);
  }
}

uint64_t hash_of(const json& j) {
  uint64_t h = 0;
  if (!j.is_string() || !StateHash::parse(j.get<std::string>(), h)) throw Bad("a hash must be 16 hex digits");
  return h;
}

}  // namespace

// Frames without entries get no line, so the length of the match is known only from the end line.
std::string ReplayFile::text(const Replay& r) {
  std::string out = header_json(r.start).dump() + "\n";
  size_t second = 0;
  // Writes the hashes due before `frame`. The first is taken after 60 frames, so it goes ahead of
  // frame 60 but not of frame 59; if the next line is for frame 185, the hashes for 60, 120 and
  // 180 all come out first.
  auto seconds_before = [&](long frame) {
    for (; second < r.seconds.size() && static_cast<long>(second + 1) * Replay::hash_every <= frame; ++second)
      out += json{{"second", second + 1}, {"hash", StateHash::text(r.seconds[second])}}.dump() + "\n";
  };
  ReplayTape::Reader reader(r.tape);
  std::vector<TapeEntry> frame;
  TapeEntry e;
  while (reader.next(e)) {
    frame.push_back(e);
    // Keeps collecting while the next entry belongs to the same frame, so a frame's entries end up
    // on a single line.
    if (reader.next_frame() == e.frame) continue;
    seconds_before(e.frame);
    out += frame_json(e.frame, frame).dump() + "\n";
    frame.clear();
  }
  // Writes the hashes due after the last frame line, including one that falls exactly on the end:
  // 120 frames include the second hash.
  seconds_before(r.frames);
  out += json{{"end", {{"frame", r.frames}, {"hash", StateHash::text(r.end_hash)}}}}.dump() + "\n";
  return out;
}

bool ReplayFile::save(const std::string& path, const Replay& replay) { return TextFile::write_atomic(path, text(replay)); }

// Clears `out` first and fills it as lines are read, so after a false return it may hold part of a
// match and must not be used. `error` is set only on failure.
bool ReplayFile::parse(const std::string& text, Replay& out, std::string& error) {
  out = Replay{};
  std::istringstream in(text);
  std::string line;
  int number = 0;
  bool ended = false;
  // Starts at -1 so that frame 0 is accepted as the first one, and so that an end line with 0
  // frames passes.
  long last_frame = -1;
  try {
    while (std::getline(in, line)) {
      ++number;
      if (ended) throw Bad("nothing may follow the end line");
      // With exceptions off, bad JSON gives a discarded value, which the next line reports. A
      // blank line fails there too.
      json j = json::parse(line, nullptr, false);
      if (j.is_discarded() || !j.is_object()) throw Bad("not a JSON object");
      if (number == 1) {
        out.start = header_of(j);
      } else if (j.contains("end")) {
        const json& end = member(j, "end");
        out.frames = whole(member(end, "frame"));
        // Frames count from 0, so a match whose last line is frame 59 must have at least 60
        // frames.
        if (out.frames <= last_frame) throw Bad("the end comes before the last frame");
        if (out.frames > kMostFrames) throw Bad("a match of more than 10000000 frames (46 hours) is no match");
        // Whole division, so 150 frames need exactly 2 hashes; too many are refused as well as too
        // few.
        if (static_cast<long>(out.seconds.size()) != out.frames / Replay::hash_every)
          throw Bad("a hash of every 60 frames is missing");
        out.end_hash = hash_of(member(end, "hash"));
        ended = true;
      } else if (j.contains("second")) {
        // Seconds count from 1 without gaps, so the number must be one more than the hashes read
        // so far.
        if (whole(member(j, "second")) != static_cast<int>(out.seconds.size()) + 1) throw Bad("the seconds are out of order");
        out.seconds.push_back(hash_of(member(j, "hash")));
      } else {
        long f = whole(member(j, "f"));
        if (f <= last_frame) throw Bad("the frames are out of order");
        // Matches the order text() writes: after two hashes frame 119 is refused, while frame 120
        // is accepted.
        if (f < static_cast<long>(out.seconds.size()) * Replay::hash_every) throw Bad("a frame comes after its second's hash");
        last_frame = f;
        add_frame(j, f, out.tape);
      }
    }
    if (number == 0) throw Bad("the file is empty");
    if (!ended) throw Bad("the end line is missing (the file was cut short)");
  } catch (const Bad& e) {
    error = "line " + std::to_string(std::max(number, 1)) + ": " + e.what();
    return false;
  } catch (const json::exception& e) {
    // Covers errors the JSON library throws itself, so they too become a false return and do not
    // reach the caller.
    error = "line " + std::to_string(std::max(number, 1)) + ": bad value (" + e.what() + ")";
    return false;
  }
  return true;
}

// A file that cannot be read gives an error without a line number and leaves `out` as it was,
// unlike a failed parse.
bool ReplayFile::load(const std::string& path, Replay& out, std::string& error) {
  std::string text;
  if (!TextFile::read(path, text)) {
    error = "cannot be read";
    return false;
  }
  return parse(text, out, error);
}

}  // namespace pv
