#pragma once
#include <memory>
#include <string>

#include "platform/engine/Sandbox.h"
#include "platform/store/Settings.h"

namespace pv {

// The app's sandbox for replays: each run gets in-memory stores filled from the match's
// start, a temporary data folder of its own (removed with the run) holding the match's data
// files, Bullet physics, scripted adverts and silent, recording sound and links; no database
// and no device services.
class AppSandbox : public Sandbox {
public:
  AppSandbox(std::string assets_dir, Settings settings) : assets_dir_(std::move(assets_dir)), settings_(std::move(settings)) {}
  std::unique_ptr<Run> open(const MatchStart& start) override;

private:
  std::string assets_dir_;
  Settings settings_;
};

}  // namespace pv
