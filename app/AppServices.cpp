/*
 * Chooses and wires the backends that an engine runs on. The constructor resolves the data folder,
 * loads the settings, and then creates stores, audio, links, adverts, database, device and
 * sandbox, putting a plain pointer to each in services_. This object keeps the ownership, so it
 * must outlive an engine using those pointers. attach is separate because it needs a built engine,
 * and it serves sandbox engines as well.
 */
#include "app/AppServices.h"

#include "app/AppSandbox.h"
#include "app/Modules.h"
#include "online_screens/OwnOperator.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Links.h"
#include "platform/engine/Log.h"
#include "platform/engine/Physics.h"
#include "platform/online/DatabaseFactory.h"
#include "platform/online/HeadlessAdverts.h"
#include "platform/online/EmbeddedDatabase.h"
#include "platform/online/HouseAdverts.h"
#include "platform/online/SodiumPasswordHasher.h"
#include "platform/online/SystemDevice.h"
#include "platform/physics/BulletPhysics.h"
#include "platform/render/DesktopLinks.h"
#include "platform/render/RecordingLinks.h"
#include "platform/audio/MixerAudio.h"
#include "platform/store/DataFolder.h"
#include "platform/store/FileCredentialStore.h"
#include "platform/store/MemoryCredentialStore.h"
#include "platform/store/MemoryPreferenceStore.h"
#include "platform/store/SettingsLoader.h"
#include "platform/store/SqlitePreferenceStore.h"
#include "online_screens/account/AccountSeed.h"

namespace pv {

AppServices::AppServices(const AppOptions& o) {
  register_modules();
  std::string dir = DataFolder::resolve(o.data_dir);
  bool writable = DataFolder::ensure(dir);
  if (writable) DataFolder::remove_leftovers(dir);
  // Later code appends file names directly, so "/tmp/p" becomes "/tmp/p/"; an empty name is left
  // empty rather than turned into the root folder.
  if (!dir.empty() && dir.back() != '/') dir += '/';
  services_.data_dir = dir;
  services_.settings = SettingsLoader::load(o.settings_file.empty() ? dir + "settings.json" : o.settings_file);

  // A folder that cannot be written falls back to memory stores, so preferences and credentials
  // last only as long as this object.
  if (o.memory_stores || !writable) {
    prefs_ = std::make_unique<MemoryPreferenceStore>();
    creds_ = std::make_unique<MemoryCredentialStore>();
  } else {
    prefs_ = std::make_unique<SqlitePreferenceStore>(dir);
    creds_ = std::make_unique<FileCredentialStore>(dir);
  }
  services_.prefs = prefs_.get();
  services_.creds = creds_.get();

  if (o.headless) {
    auto audio = std::make_unique<RecordingAudio>();
    // The typed pointer is taken before the move, because audio_ exposes only the Audio base.
    recording_audio_ = audio.get();
    audio_ = std::move(audio);
    auto links = std::make_unique<RecordingLinks>();
    recording_links_ = links.get();
    links_ = std::move(links);
    auto ads = std::make_unique<HeadlessAdverts>();
    headless_ads_ = ads.get();
    ads_ = std::move(ads);
  } else {
    audio_ = std::make_unique<MixerAudio>(o.assets_dir.empty() ? PARVELLO_ASSETS_DIR : o.assets_dir);
    links_ = std::make_unique<DesktopLinks>();
    ads_ = std::make_unique<HouseAdverts>(services_.settings.ads);
  }
  physics_ = std::make_unique<BulletPhysics>();
  services_.audio = audio_.get();
  services_.links = links_.get();
  services_.physics = physics_.get();

  db_ = DatabaseFactory::make_database(services_.settings, dir, o.headless);
  services_.db = db_.get();
  // Only an embedded database is prepared here; one of another kind fails the cast and is left
  // alone.
  if (dynamic_cast<EmbeddedDatabase*>(db_.get())) AccountSeed::ensure_sentinels(*db_);
  services_.ads = ads_.get();
  device_ = std::make_unique<SystemDevice>(dir, DatabaseFactory::rest_address(services_.settings));
  services_.device = device_.get();
  passwords_ = std::make_unique<SodiumPasswordHasher>(services_.settings.pw_hash_ops,
                                                      services_.settings.pw_hash_mem_kib, o.headless);
  services_.passwords = passwords_.get();
  sandbox_ = std::make_unique<AppSandbox>(o.assets_dir.empty() ? PARVELLO_ASSETS_DIR : o.assets_dir, services_.settings);
  services_.sandbox = sandbox_.get();
  // A new embedded database starts with what the screens read: the period date and no notices.
  if (dynamic_cast<EmbeddedDatabase*>(db_.get())) OwnOperator::seed(*db_, device_->date_text());
}

// The hooks pump whatever client the engine holds at the time, so a test may swap one in.
void AppServices::attach(Engine& engine) {
  engine.add_frame_hook(Engine::FrameEdge::start, [&engine] {
    if (Adverts* ads = engine.services().ads) ads->pump();
  });
  // A sandbox engine is given no database, so the pointer may be null here.
  engine.add_frame_hook(Engine::FrameEdge::end, [&engine] {
    if (Database* db = engine.services().db) db->pump();
  });
}

// Defined here, where the backends' full types are known; the header only declares them, and
// unique_ptr needs the full type to delete.
AppServices::~AppServices() = default;

}  // namespace pv
