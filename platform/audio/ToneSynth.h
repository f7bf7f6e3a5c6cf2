#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace pv {

// Short synthesised clips for sounds that are not shipped as files. The clip's name picks a
// family (chimes for hearts, gains and cheers; noise bursts for blasts; blips for clicks;
// falling sweeps for shots and swings; a sinking tone for failures) and a hash of the whole
// name picks the pitch and length within it, so every name sounds the same every time and
// different names sound different.
class ToneSynth {
public:
  enum class Family { chime, blast, blip, sweep, sink, tone };
  static Family family_of(const std::string& clip);
  // Mono 16-bit samples at `rate` per second.
  static std::vector<int16_t> make(const std::string& clip, int rate);
};

}  // namespace pv
