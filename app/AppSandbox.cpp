/*
 * Builds a self-contained engine for playing one match again. open makes a fresh temporary folder
 * and passes it to a SandboxRun, which copies the match's preferences and files into stores of its
 * own and then builds the engine on them. The run owns both engine and folder, so dropping it ends
 * the replay and deletes its files.
 */
#include "app/AppSandbox.h"

#include <cstdlib>
#include <filesystem>

#include "app/AppServices.h"
#include "app/Modules.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/online/HeadlessAdverts.h"
#include "platform/physics/BulletPhysics.h"
#include "platform/render/RecordingLinks.h"
#include "platform/store/MemoryCredentialStore.h"
#include "platform/store/MemoryPreferenceStore.h"
#include "platform/store/TextFile.h"

namespace pv {

namespace {

class SandboxRun : public Sandbox::Run {
public:
  SandboxRun(const MatchStart& start, const std::string& assets_dir, const Settings& settings, std::string folder)
      : folder_(std::move(folder)) {
    // Each value is an object keyed by its type: {"int": 3} becomes an integer preference, and one
    // with none of the three keys is skipped.
    for (const auto& [key, v] : start.prefs.items()) {
      if (v.contains("int")) prefs_.set_int(key, v["int"].get<int>());
      else if (v.contains("float")) prefs_.set_float(key, v["float"].get<float>());
      else if (v.contains("text")) prefs_.set_text(key, v["text"].get<std::string>());
    }
    for (const auto& [name, content] : start.files.items())
      if (content.is_string()) TextFile::write_atomic(folder_ + "/" + name, content.get<std::string>());
    Services s;
    s.prefs = &prefs_;
    s.creds = &creds_;
    s.settings = settings;
    s.data_dir = folder_ + "/";
    s.audio = &audio_;
    s.links = &links_;
    s.physics = &physics_;
    s.ads = &ads_;
    // The engine gets raw pointers to this object's members, so the services are filled in first.
    engine_ = std::make_unique<Engine>(s, Assets(assets_dir));
    AppServices::attach(*engine_);
  }
  ~SandboxRun() override {
    // The engine goes first, while the stores it points to and its folder still exist.
    engine_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  Engine& engine() override { return *engine_; }

private:
  std::string folder_;
  MemoryPreferenceStore prefs_;
  MemoryCredentialStore creds_;
  RecordingAudio audio_;
  RecordingLinks links_;
  BulletPhysics physics_;
  HeadlessAdverts ads_;
  std::unique_ptr<Engine> engine_;
};

}  // namespace

std::unique_ptr<Sandbox::Run> AppSandbox::open(const MatchStart& start) {
  register_modules();  // a replay may be the only thing the process runs
  std::error_code error;
  std::string base = std::filesystem::temp_directory_path(error).string();
  if (error) base = "/tmp";
  // mkdtemp replaces the six X's in place, so folder then holds the real name.
  std::string folder = base + "/parvello-replay-XXXXXX";
  if (!mkdtemp(folder.data())) {
    log_line("replay: no folder could be made for the replay under " + base);
    return nullptr;
  }
  return std::make_unique<SandboxRun>(start, assets_dir_, settings_, folder);
}

}  // namespace pv
