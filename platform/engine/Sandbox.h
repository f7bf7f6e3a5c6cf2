#pragma once
#include <memory>

namespace pv {

class Engine;
struct MatchStart;

// Makes engines that run apart from the app's services, so that playing a match again
// changes nothing the app keeps: preferences and credentials in memory, filled from the
// match's start; a data folder of its own, holding the match's data files, removed with the
// run; no database, device, links or sound that reach out. The app builds the one it offers
// (Services::sandbox).
class Sandbox {
public:
  class Run {
  public:
    virtual ~Run() = default;
    virtual Engine& engine() = 0;
  };

  virtual ~Sandbox() = default;
  virtual std::unique_ptr<Run> open(const MatchStart& start) = 0;
};

}  // namespace pv
