/*
 * Plays named clips through SDL_mixer, getting each one ready on first use and keeping it until
 * the object goes. If the device can't be opened, open_ stays false and play and stop_all do
 * nothing. play asks chunk for the clip; chunk prefers a file under the asset folder and falls
 * back to synthesised samples. The destructor halts the channels before it frees the chunks they
 * may be reading.
 */
#include "platform/audio/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/ToneSynth.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Log.h"

namespace pv {

MixerAudio::MixerAudio(std::string asset_root) : root_(std::move(asset_root)) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log_line(std::string("sound: no audio (") + SDL_GetError() + "); clips are not played");
    return;
  }
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    log_line(std::string("sound: no audio device (") + Mix_GetError() + "); clips are not played");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  Uint16 format = 0;
  // Raw samples are played unconverted, so synthesise needs the rate and channel count the device
  // really has.
  Mix_QuerySpec(&rate_, &format, &channels_);
  Mix_AllocateChannels(24);
  open_ = true;
}

MixerAudio::~MixerAudio() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  for (auto& [name, c] : chunks_)
    if (c) Mix_FreeChunk(c);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::string MixerAudio::clip_file(const std::string& asset_root, const std::string& clip) {
  Assets assets(asset_root);
  for (const char* ext : {".wav", ".ogg"}) {
    std::string file = assets.file_path(clip + ext);
    if (!file.empty()) return file;
  }
  return "";
}

Mix_Chunk* MixerAudio::synthesise(const std::string& clip) {
  std::vector<int16_t> mono = ToneSynth::make(clip, rate_);
  // Mix_QuickLoad_RAW does not copy: the chunk points into this vector, which must stay unchanged
  // while the chunk lives. Map entries keep their address when others are added.
  std::vector<int16_t>& pcm = synthesised_[clip];
  pcm.clear();
  pcm.reserve(mono.size() * channels_);
  for (int16_t s : mono)
    for (int c = 0; c < channels_; ++c) pcm.push_back(s);
  return Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(pcm.data()), static_cast<Uint32>(pcm.size() * sizeof(int16_t)));
}

Mix_Chunk* MixerAudio::chunk(const std::string& clip) {
  if (auto it = chunks_.find(clip); it != chunks_.end()) return it->second;
  Mix_Chunk* c = nullptr;
  std::string file = clip_file(root_, clip);
  if (!file.empty()) {
    c = Mix_LoadWAV(file.c_str());
    if (!c) log_line("sound " + clip + ": " + file + " could not be read (" + Mix_GetError() + "); synthesised instead");
  }
  if (!c) c = synthesise(clip);
  // A null result is kept too, so a clip that failed is not tried again.
  chunks_[clip] = c;
  return c;
}

void MixerAudio::play(const std::string& clip, float volume) {
  if (!open_ || clip.empty()) return;
  Mix_Chunk* c = chunk(clip);
  if (!c) return;
  int channel = Mix_PlayChannel(-1, c, 0);
  // A volume of 0.5 gives 64 of SDL_mixer's 128; the channel is negative when none is free.
  if (channel >= 0) Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

void MixerAudio::stop_all() {
  if (open_) Mix_HaltChannel(-1);
}

}  // namespace pv
