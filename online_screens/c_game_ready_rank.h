#pragma once
#include <optional>
#include <string>

#include "online_screens/c_database_rank.h"
#include "platform/engine/Behaviour.h"

namespace pv {

class SceneObject;

// The game-ready screen's daily first-place check, beside `c_game_ready` on its object: once
// a day per game it tells the player where this device stands in the game's ranking, and pays
// 3 hearts for a first place held on a past day, moving that entry to the hall of fame. The
// hearts and the day's confirmation wait until the database confirmed both list writes.
class c_game_ready_rank : public Behaviour {
public:
  static constexpr int reward_due = -100;
  static constexpr int reward_hearts = 3;

  c_game_ready_rank();
  void start() override;
  void update() override;

  void f_checkrank();
  void f_press_notice();
  static std::string f_date(int year, int month, int day);

  std::string date;
  c_database_rank* cc = nullptr;
  std::string phase = "ready";  // "ready", "loadrank", "nointernet", "checkrank", "paying"
  SceneObject* g_loading = nullptr;
  SceneObject* g_notice = nullptr;
  SceneObject* g_rank0 = nullptr;
  int in_yesterdayrank = -1;

private:
  void show(const std::string& eng, const std::string& kor_text);
  void confirm_day();
  void pay_when_written();

  bool kor_ = false;
  std::string game_;
  std::optional<c_database_rank::WriteDone> rank_written_, fame_written_;
  bool rank_ok_ = false, fame_ok_ = false;
  int confirmed_ = 0;
};

}  // namespace pv
