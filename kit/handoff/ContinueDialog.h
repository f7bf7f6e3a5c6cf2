#pragma once

namespace pv {

// The heart dialog as a game screen sees it (the shop's dialog on "g_convert_heart" implements
// it), so a game reaches it without knowing the shop. The games that offer to continue for one
// heart find it among the behaviours of their "g_convert_heart" object:
//
//   ContinueDialog* d = g_convert_heart->get<ContinueDialog>();
//   d->f_start();          // when the game starts, and again when it ends, before showing it
//   d->f_heart_add(1);     // the fifth heart letter
//
// The dialog answers through HeartDialogGame on "g_0".
class ContinueDialog {
public:
  virtual ~ContinueDialog() = default;
  // Reloads the game data file and resets the shown count.
  virtual void f_start() = 0;
  // Adds k hearts to the game data file at once.
  virtual void f_heart_add(int k) = 0;
};

}  // namespace pv
