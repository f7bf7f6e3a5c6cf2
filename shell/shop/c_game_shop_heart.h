#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Vec3.h"
#include "platform/online/Adverts.h"
#include "kit/handoff/ContinueDialog.h"

namespace pv {

class HeartDialogGame;
class c_file;

// The heart dialog. In the shop it turns one heart into 4000 coins for the two panels; on a
// game screen (a screen named GAME + "_game") it offers to continue the game for one heart and
// calls back into the game's controller on "g_0" (HeartDialogGame). In both it can show a
// rewarded advert worth 5 hearts. It keeps its own file store on its object.
//
// On a game screen, place the template hidden and under this name (its buttons are bound to
// "g_convert_heart"):
//
//   {"template": "prefab/shell/heart_dialog", "name": "g_convert_heart"}
//
// and from the game's controller:
//
//   auto* dialog = find("g_convert_heart")->get<ContinueDialog>();   // kit/handoff
//   dialog->f_start();                                       // when the game starts
//   dialog->f_heart_add(1);                                  // the fifth heart letter
//   find("g_convert_heart")->set_active(true); dialog->f_start();   // the game ended
//
// Accept then calls f_continue() on "g_0" (the dialog takes the heart and closes itself);
// cancel calls f_go_result() and leaves the dialog shown until the screen changes.
class c_game_shop_heart : public Behaviour, public ContinueDialog {
public:
  c_game_shop_heart();
  void start() override;
  void update() override;

  // Reloads the game data and resets the shown count; a game calls it when it starts and
  // again when a game ends, before showing the dialog.
  void f_start() override;
  void f_press_accept();
  void f_press_cancel();
  void f_press_charge();
  void f_accept();
  void onsoResult(AdResult result);
  // Adds k hearts to the game data file at once (a game's five heart letters).
  void f_heart_add(int k) override;

  std::string id;
  std::vector<int> in_gamedata;
  SceneObject* t_heartcount = nullptr;
  SceneObject* t_heartcount_fx = nullptr;
  Color c_hfx;
  int n = 0;
  int nn = 10;
  bool bo_accept = false;

private:
  bool in_game() const;
  HeartDialogGame* game() const;
  c_file* file();
  void save();
  void show_count();
  void flash();
  void set_texts(bool korean);

  c_file* cfile_ = nullptr;
  int shown_ = 0;
  bool loaded_ = false;
  bool colour_kept_ = false;
  // Advert results arrive later; the callback holds this weakly so it never outlives us.
  std::shared_ptr<c_game_shop_heart*> self_;
};

}  // namespace pv
