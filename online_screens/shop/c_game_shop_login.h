#pragma once
#include <string>

#include "online_screens/account/c_database_base.h"
#include "platform/online/Database.h"

namespace pv {

class SceneObject;
class c_keyboard_con;

// A player's login panel in the shop ("g_player_login" + p): logs slot p in, adding the
// slot's coins to the account's, or out, and shows the slot's status line. The slot keeps
// the typed password in the credential store; the panel holds it only while typing.
class c_game_shop_login : public c_database_base {
public:
  enum Message { kNoSuchId, kLoginOk, kWrongPassword, kDuplicate, kNoNetwork };

  c_game_shop_login();
  void start() override;

  void f_press_b_login();
  void f_press_b_logout();
  void f_press_b_info_ok();
  // Opens or closes the form over the shop panel (the panel's "ID" button).
  void f_press_b_account();
  void f_string(const std::string& s);
  void f_info(int message);

  int p = 0;
  SceneObject* c_key = nullptr;
  SceneObject* t_id = nullptr;
  SceneObject* t_pw = nullptr;
  SceneObject* t_id_info = nullptr;
  SceneObject* g_info = nullptr;
  SceneObject* g_form = nullptr;

private:
  void step() override;
  std::string* answer_field(int type) override;
  // The coin merge: the account's coins plus the slot's are written only where the coins read
  // still stand, then read back; a balance another phone changed meanwhile is merged again
  // from what it left, a few times at most.
  enum class Merge { none, writing, reading_back };
  static constexpr int max_merges = 3;
  void start_merge(const nlohmann::json& found);
  void step_merge();
  void merge_again(const nlohmann::json& found);
  void end_merge();
  void complete_login();
  void type_into(SceneObject* field, std::string* secret);
  c_keyboard_con* keyboard() const;
  SceneObject* shop_coin() const;

  std::string typed_pw_;
  Merge merge_ = Merge::none;
  int merges_ = 0;
  std::string balance_;
  Handover<DbResult> merge_answer_;
};

}  // namespace pv
