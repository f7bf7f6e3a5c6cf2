#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/engine/Audio.h"

struct Mix_Chunk;

namespace pv {

// The window's sound: clips "wav/NAME" through SDL2_mixer, from assets/wav/NAME.wav (or
// .ogg) when shipped, else synthesised by ToneSynth. With no audio device it plays nothing,
// after one log line. The engine checks the sound setting before it asks for a clip.
class MixerAudio : public Audio {
public:
  explicit MixerAudio(std::string asset_root);
  ~MixerAudio() override;
  MixerAudio(const MixerAudio&) = delete;
  MixerAudio& operator=(const MixerAudio&) = delete;

  void play(const std::string& clip, float volume) override;
  void stop_all() override;
  bool ready() const { return open_; }

  // The shipped file for a clip ("wav/NAME" → .../wav/NAME.wav or .ogg), or "" when the clip
  // is synthesised.
  static std::string clip_file(const std::string& asset_root, const std::string& clip);

private:
  Mix_Chunk* chunk(const std::string& clip);
  Mix_Chunk* synthesise(const std::string& clip);

  std::string root_;
  bool open_ = false;
  int rate_ = 44100, channels_ = 2;
  std::map<std::string, Mix_Chunk*> chunks_;
  std::map<std::string, std::vector<int16_t>> synthesised_;  // sample memory of synthesised chunks
};

}  // namespace pv
