#pragma once
#include <optional>
#include <string>
#include <vector>

#include "online_screens/c_database_rank.h"
#include "platform/engine/Behaviour.h"

namespace pv {

class SceneObject;

// The ranking screen "ranking": the ranking and the hall of fame of the game in "nametogo",
// the start of a ranking attempt, and the nickname entry of a won attempt's result. Sits on
// one object with the ranking service and the mission controller.
class c_rank_start : public Behaviour {
public:
  static constexpr int rows = 36;
  static constexpr int last_enterable = 35;

  c_rank_start();
  void start() override;
  void update() override;

  void f_press_rank();
  void f_press_fame();
  void f_press_start();
  void f_press_g_sart();
  void f_press_enter();
  void f_press_back();

  void f_fill_text();
  void f_fill_gamename(SceneObject* txname);
  void f_reset_ranklist(int in_range);
  void f_fill_ranklist(const std::string& bname);
  void f_press_list(const std::string& bname);
  void f_checkrank();
  void f_change_ok(const std::string& ko, const std::string& en);
  void f_enter_nick();
  void f_hiderankshine();
  void f_start_exp();
  std::string f_passtime(const std::string& vtime) const;
  static std::string f_passtime(int vtime);

  std::string nametogo;
  bool kor = false;
  c_database_rank* cc = nullptr;
  SceneObject* g_loading = nullptr;
  std::string s_rank0, s_rank1, s_rank2, s_rank3, s_alpha;
  std::vector<std::string> s_ranks;
  SceneObject* g_shine = nullptr;
  SceneObject* g_start = nullptr;
  SceneObject* g_rank0 = nullptr;
  SceneObject* g_rank1 = nullptr;
  SceneObject* g_rank2 = nullptr;
  SceneObject* g_inputnick = nullptr;
  int in_rank = -1;
  int in_score = 0;
  std::string st_nick;

private:
  bool list_ready() const;
  SceneObject* row_part(int k, const std::string& child) const;
  void f_scalecolor_button(const std::string& name, float scale, float grey, bool chosen);
  bool by_score() const;
  bool message_only() const;
  // After a nickname is entered: the list shows once its writes have answered.
  void step_entry();

  std::optional<c_database_rank::WriteDone> entering_;
};

}  // namespace pv
