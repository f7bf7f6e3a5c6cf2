#pragma once
#include <string>
#include <vector>

#include "games/board/c_game_board.h"
#include "games/sachunsung/CardSpot.h"
#include "games/sachunsung/SachunsungReasons.h"

namespace pv {

class c_cam_sachunsung;
class c_game_sachunsung_card;

// The per-board controller of Ru-Dide-Daze, on "g_0" and "g_1": reads the stage, deals and
// lays out the cards, shows them, takes touches and selections, scores, draws the line of each
// match, checks the end, and uses the items. The clock, messages, hearts, item panel,
// disrupters and result are the shared board controller's (games/board/c_game_board).
class c_game_sachunsung : public c_game_board {
public:
  c_game_sachunsung();
  void update() override;
  long due_in() const override { return board_due_in(); }

  bool f_readystage();
  bool f_readycard();
  void f_createcard();
  void f_makehidden();

  void f_touchstart(Vec3 v);
  void f_touch(SceneObject& hit);
  void f_presscard(SceneObject* o);
  void f_score();
  void f_erasecard(SceneObject* o, const std::string& pname, float sc);
  void f_reset_card_ani();
  // Line pieces over the path l between the two selected cards.
  void f_link(const std::vector<CardCell>& l);

  int f_type(const SceneObject* o) const;
  SceneObject* f_findmatch(const SceneObject* o);
  std::vector<SceneObject*> f_samecards(const SceneObject* o);
  bool f_checkend();
  // The matching test: a search from a to b, else from b to a; with draw the line is shown.
  bool f_match(SceneObject* a, SceneObject* b, bool draw);

  void f_item0();
  void f_item3();

  int count_card2 = 0;
  int sel = 0;
  std::vector<SceneObject*> g_sels{nullptr, nullptr};

  static constexpr float show_step = 0.7f;
  static constexpr float heart_step = 0.1f;

protected:
  bool setup_board() override;
  const BoardItems& item_effects() const override;
  void use_own_item(int item) override;
  float disrupter_height() const override { return 5; }
  const ResultReason& win_reason() const override { return sachunsung_reasons::board_cleared; }

private:
  void f_touch_input();
  void f_ready();
  void f_showcard();
  void f_clear();
  void f_show_all();
  void f_share_score();
  bool on_board(const SceneObject* o);
  float pitch() const { return fl_scale * 10; }
  bool two_boards() const;
  Vec3 rest_position(int x, int z) const;
  c_cam_sachunsung* camera();

  c_cam_sachunsung* cam_ = nullptr;
};

}  // namespace pv
