#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/Input.h"
#include "platform/engine/ReplayTape.h"

namespace pv {

// Everything a screen started from that its frames do not carry: what a match needs besides
// its inputs to be played again (docs/replay.md).
struct MatchStart {
  std::string screen;
  std::string game;              // empty until a game's controller starts on the screen
  nlohmann::json keys;           // the hand-off keys the game started from, for the reader
  std::string random;            // the random source's whole state as the screen opened
  InputState input;              // fingers down, buttons and keys held, screen size
  float time_scale = 1, world_credit = 0;
  int time_lead = 0;             // frames the first frame's clock stands past the load
  int frame_rate = 60;
  bool dev_keys = false;
  // Each preference key and data file as the screen first read it ({"int": 3}, {"text": "x"};
  // a file's content, null when it was missing).
  nlohmann::json prefs = nlohmann::json::object();
  nlohmann::json files = nlohmann::json::object();
};

// One match as recorded: its start, its frames, a hash of its state after every 60 frames
// and at its end, after `frames` frames.
struct Replay {
  static constexpr int hash_every = 60;

  MatchStart start;
  ReplayTape tape;
  std::vector<uint64_t> seconds;
  long frames = 0;
  uint64_t end_hash = 0;
};

}  // namespace pv
