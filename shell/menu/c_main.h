#pragma once
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "shell/heart/HeartCounter.h"
#include "shell/menu/MenuNotices.h"

namespace pv {

class SceneObject;
class c_file;

// The main menu ("main"): language, hearts and coins, the six games, the heart charge, the
// links and the login. Until a language is chosen it answers only the language panel and
// quitting. Its notice panel serves the notice steps beside it (MenuNotices).
class c_main : public Behaviour, public MenuNotices {
public:
  c_main();
  void start() override;
  void update() override;
  // Waits for taps while no heart count runs, no screen change waits and the coins shown
  // have caught up with the coins held.
  bool wants_frames() const override;

  void f_lang(const std::string& st);
  void changescene();
  void f_touch();
  bool link_info_fading_ = false;  // the "cannot be opened" line is shown, then fading
  int link_info_hold_ = 0;         // frames it stands before it fades
  HeartCounter& counter() { return hearts_; }

  bool answering() const override { return bo_setting; }
  bool notice_confirmed(const std::string& date) const override;
  void show_notice(const std::string& text) override;
  void hide_notice() override;
  void confirm_notice(const std::string& date, int hearts, int coins) override;

  std::string nametogo;
  std::vector<std::string> st_notices;
  SceneObject* g_notice = nullptr;
  SceneObject* t_notice_content = nullptr;
  int in_coin_s = 0;
  SceneObject* t_coin = nullptr;
  int in_touch_n = 0;
  SceneObject* g_setting = nullptr;
  bool bo_setting = false;
  c_file* cfile = nullptr;

private:
  void f_press_game(const char* game);
  void open_link(const std::string& url);
  void fade_link_info();
  void show_coins(int shown);
  int coins() const;

  HeartCounter hearts_;
};

}  // namespace pv
