#pragma once
#include <string>

#include "online_screens/account/c_database_base.h"

namespace pv {

class SceneObject;

// The main menu's account line ("t_id", "t_coinwin") and slot 0's automatic check, started
// once per launch: on success the slot takes the account's coin and win. A missing account
// or a wrong password changes and shows nothing.
class c_database_main : public c_database_base {
public:
  c_database_main();
  void start() override;

  SceneObject* t_id = nullptr;
  SceneObject* t_coinwin = nullptr;

private:
  void step() override;
  // Waits for taps once no login is under way.
  bool wants_frames() const override;
  void show(const std::string& id, const std::string& coin, const std::string& win);

  std::string typed_pw_;
};

}  // namespace pv
