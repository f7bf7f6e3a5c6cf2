#pragma once
#include <string>
#include <vector>

namespace pv {

// Plays short clips ("wav/NAME"). The headless build records what was played.
class Audio {
public:
  virtual ~Audio() = default;
  virtual void play(const std::string& clip, float volume) = 0;
  virtual void stop_all() {}
};

class RecordingAudio : public Audio {
public:
  void play(const std::string& clip, float) override { played_.push_back(clip); }
  std::vector<std::string> drain() {
    std::vector<std::string> out;
    out.swap(played_);
    return out;
  }

private:
  std::vector<std::string> played_;
};

}  // namespace pv
