#pragma once
#include <memory>

#include "app/AppOptions.h"
#include "platform/engine/Services.h"

namespace pv {

class Adverts;
class AppSandbox;
class Audio;
class CredentialStore;
class Engine;
class Database;
class HeadlessAdverts;
class Links;
class PasswordHasher;
class Physics;
class PreferenceStore;
class RecordingAudio;
class RecordingLinks;
class SystemDevice;

// Builds and owns the backends behind the engine's services: the headless set (recording
// audio and links, scripted adverts, database answers at frame boundaries) or the desktop set.
class AppServices {
public:
  explicit AppServices(const AppOptions& options);
  ~AppServices();
  AppServices(const AppServices&) = delete;
  AppServices& operator=(const AppServices&) = delete;

  const Services& services() const { return services_; }
  // Registers the services' frame-edge work with an engine built on them: advert results at
  // the start of each frame, database answers at its end.
  static void attach(Engine& engine);
  // Headless only; null in the window.
  RecordingAudio* recorded_audio() const { return recording_audio_; }
  RecordingLinks* recorded_links() const { return recording_links_; }
  HeadlessAdverts* scripted_adverts() const { return headless_ads_; }
  SystemDevice* device() const { return device_.get(); }

private:
  Services services_;
  std::unique_ptr<PreferenceStore> prefs_;
  std::unique_ptr<CredentialStore> creds_;
  std::unique_ptr<Audio> audio_;
  std::unique_ptr<Links> links_;
  std::unique_ptr<Physics> physics_;
  std::unique_ptr<Database> db_;
  std::unique_ptr<Adverts> ads_;
  std::unique_ptr<SystemDevice> device_;
  std::unique_ptr<PasswordHasher> passwords_;
  std::unique_ptr<AppSandbox> sandbox_;
  RecordingAudio* recording_audio_ = nullptr;
  RecordingLinks* recording_links_ = nullptr;
  HeadlessAdverts* headless_ads_ = nullptr;
};

}  // namespace pv
