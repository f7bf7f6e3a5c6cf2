#pragma once
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"

namespace pv {

class c_file;
struct GameProfile;
class c_text_shop;

// One player's shop panel ("g_shop0", "g_shop1"): the game's eight items, the bought slots,
// the coins, and the ready button that saves everything and opens the game.
class c_game_shop : public Behaviour {
public:
  c_game_shop();
  void start() override;

  void f_sell(int i);
  void f_press_buy();
  void f_sel_buy(int j);
  void f_press_ready();
  void f_press_heart();
  void f_press_ranking();
  // 1: no coins at all, 0: too few coins; either opens the heart dialog. Other values clear.
  void f_print_info(int n);
  void f_buy(int i);
  void f_print_coin(int a);
  int f_convert_itemnumber(const std::string& picture) const;
  void f_save_item();
  void f_save_data();
  void f_game_start(const std::string& gg);

  int p = 0;
  std::string nametogo;
  int in_buy = 10;
  std::vector<SceneObject*> i_buy_ss, i_buy_fs;
  std::vector<SceneObject*> i_sell_ss, i_sell_fs;
  int i_sell_sel = -1;
  std::vector<int> i_prices;
  int in_coin = 0;
  SceneObject* t_coin = nullptr;
  SceneObject* t_sell_info = nullptr;
  SceneObject* t_price = nullptr;
  SceneObject* i_ready = nullptr;
  bool bo_ready = false;
  bool k = false;
  std::string s_rect = "rect";
  SceneObject* g_convert_heart = nullptr;
  std::vector<std::string> st_gamedata;

private:
  // A part of this panel, else of the screen.
  SceneObject* part(const std::string& name) const;
  int gametype() const;
  int price(int item) const;
  bool empty_slot(const SceneObject* slot) const;
  void collect_slots();
  void centre_slots(SceneObject* row);
  // Each catalogue card shows its price before it is chosen.
  void show_prices();
  void paint_ready(bool ready);
  void show_heart_dialog();
  // The unused panel of a one-player game: a cover with the game's title, stage and mission.
  void show_solo_cover(SceneObject& cover, const GameProfile* game);

  c_file* cfile_ = nullptr;
  c_text_shop* ctextshop_ = nullptr;
  bool advice_shown_ = false;  // the info line tells how to get coins
};

}  // namespace pv
