/*
 * Turns a clip name into 16-bit mono samples with no stored sound data. family_of picks the kind
 * of sound from words in the name, and make uses a hash of the name to vary length and pitch
 * within that kind. The result depends on the name and rate alone, so repeated calls give the same
 * samples.
 */
#include "platform/audio/ToneSynth.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>

namespace pv {

namespace {

constexpr float kTau = 2 * std::numbers::pi_v<float>;

// FNV-1a over the bytes; the unsigned cast keeps the result the same whether char is signed or
// not.
uint32_t hash(const std::string& s) {
  uint32_t h = 2166136261u;
  for (char c : s) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  return h;
}

bool has_any(const std::string& name, std::initializer_list<const char*> words) {
  for (const char* w : words)
    if (name.find(w) != std::string::npos) return true;
  return false;
}

}  // namespace

ToneSynth::Family ToneSynth::family_of(const std::string& clip) {
  std::string n = clip;
  for (char& c : n) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // The first list that matches wins, and words match anywhere in the name, so the order of these
  // tests matters: "button_fail" is a blip because of "button", although "fail" stands in a later
  // list.
  if (has_any(n, {"heart", "gain", "wow", "applau", "coin", "shine", "energyup", "plus", "star"})) return Family::chime;
  if (has_any(n, {"exp", "bomb", "slam", "boom", "crash"})) return Family::blast;
  if (has_any(n, {"click", "select", "ok", "ppyong", "button", "tap", "appear"})) return Family::blip;
  if (has_any(n, {"fire", "laser", "swing", "shoot", "gun", "shuffle", "zoom"})) return Family::sweep;
  if (has_any(n, {"fail", "lose", "hit", "die", "over"})) return Family::sink;
  return Family::tone;
}

std::vector<int16_t> ToneSynth::make(const std::string& clip, int rate) {
  // Keeps the divisions by rate valid and n above zero: the shortest clip, 0.06 s at 8000, still
  // has about 480 samples.
  rate = std::clamp(rate, 8000, 192000);
  uint32_t h = hash(clip);
  float pick = (h % 1000) / 1000.0f;  // 0..1 from the name
  Family family = family_of(clip);
  float seconds = 0.15f;
  switch (family) {
    case Family::chime: seconds = 0.35f + 0.15f * pick; break;
    case Family::blast: seconds = 0.45f + 0.3f * pick; break;
    case Family::blip: seconds = 0.06f + 0.05f * pick; break;
    case Family::sweep: seconds = 0.18f + 0.12f * pick; break;
    case Family::sink: seconds = 0.4f + 0.2f * pick; break;
    case Family::tone: seconds = 0.12f + 0.2f * pick; break;
  }
  int n = static_cast<int>(seconds * rate);
  std::vector<int16_t> out(n);
  // The xorshift steps below would stay at zero for ever from a zero seed, so the lowest bit is
  // forced on.
  uint32_t noise = h | 1;
  float phase = 0;
  for (int i = 0; i < n; ++i) {
    float t = static_cast<float>(i) / rate, k = static_cast<float>(i) / n;
    // The first 5 ms rise from silence, about 220 samples at 44100, because a sudden start is
    // heard as a click.
    float attack = std::min(1.0f, t / 0.005f);
    float v = 0, freq = 440;
    switch (family) {
      case Family::chime: {
        // Three rising notes of a major chord.
        static const float steps[] = {1.0f, 1.26f, 1.5f};
        freq = (520 + 260 * pick) * steps[std::min(2, static_cast<int>(k * 3))];
        // Phase is summed sample by sample rather than taken from t, so the wave stays continuous
        // when freq changes between notes or glides.
        phase += kTau * freq / rate;
        // fmod restarts the decay at each third of the clip, so each note is struck anew.
        v = (std::sin(phase) + 0.3f * std::sin(2 * phase)) * std::exp(-3 * std::fmod(k * 3, 1.0f)) * 0.6f;
        break;
      }
      case Family::blast:
        noise ^= noise << 13, noise ^= noise >> 17, noise ^= noise << 5;
        phase += kTau * (60 + 40 * pick) * (1 - 0.5f * k) / rate;
        v = ((noise % 2001) / 1000.0f - 1) * 0.7f * std::exp(-4 * k) + 0.5f * std::sin(phase) * std::exp(-3 * k);
        break;
      case Family::blip:
        freq = 900 + 700 * pick;
        phase += kTau * freq / rate;
        v = (std::sin(phase) > 0 ? 0.5f : -0.5f) * (1 - k);
        break;
      case Family::sweep:
        // Falls by two octaves over the clip, from 1400 Hz to 350 Hz when pick is 0.
        freq = (1400 + 800 * pick) * std::pow(0.25f, k);
        phase += kTau * freq / rate;
        v = std::sin(phase) * (1 - k) * 0.7f;
        break;
      case Family::sink:
        freq = (400 + 150 * pick) * std::pow(0.5f, k);
        phase += kTau * freq / rate;
        // A triangle wave from the fraction of the cycle: 0 gives 1, a half gives -1, and it
        // climbs back to 1.
        v = (2 * std::fabs(std::fmod(phase / kTau, 1.0f) * 2 - 1) - 1) * (1 - k) * 0.6f;
        break;
      case Family::tone:
        freq = 300 + 600 * pick;
        phase += kTau * freq / rate;
        v = std::sin(phase) * std::exp(-5 * k) * 0.6f;
        break;
    }
    out[i] = static_cast<int16_t>(std::clamp(v * attack, -1.0f, 1.0f) * 30000);
  }
  return out;
}

}  // namespace pv
