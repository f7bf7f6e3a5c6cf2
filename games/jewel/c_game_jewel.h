#pragma once
#include <memory>
#include <string>
#include <vector>

#include "games/board/c_game_board.h"
#include "games/jewel/JewelBoard.h"

namespace pv {

class JewelPiece;
class c_cam_jewel;

// The per-board controller of Zeriv Ivavavur, on "g_0" and "g_1": builds the jewel board,
// takes swipes, runs the cascade phases, scores into the score gauge and applies the items.
// In modes 0 and 1 player 2's controller (user1) plays on board 0's board.
class c_game_jewel : public c_game_board, public JewelBoard::Host {
public:
  static constexpr char jewel_template[] = "prefab/jewel/card02";
  static constexpr char block_template[] = "prefab/jewel/card03";
  static constexpr char anchor_template[] = "prefab/dummy";
  static constexpr int block_frames = 300;
  static constexpr float block_height = 10;

  c_game_jewel();
  void update() override;
  // In play with every jewel still, no block waiting and no jewel taken: the shared board's.
  long due_in() const override;

  // The board this controller plays on (board 0's for user1); null before it is built.
  JewelBoard* board() const { return board_; }
  SceneObject* f_anchor(int x, int z) const;

  // Touches in screen pixels from the bottom-left.
  void f_touchstart(Vec3 v);
  void f_touchend(Vec3 v);
  void f_touch_start(SceneObject* hit);

  void f_score(int s);
  void f_g_score();
  void f_sound(const std::string& ss) override { f_sound(ss, 0); }
  void f_sound(const std::string& ss, int v);

  void f_item012(JewelPiece& o, int v);
  void f_item3();
  void f_item5(JewelPiece& o);

  // JewelBoard::Host
  JewelPiece* f_make_jewel(const std::string& name, const Vec3& at, bool start) override;
  void f_make_anchor(int xx, int zz, const Vec3& at) override;
  void f_createblock(int xx, int zz, const Vec3& at, int type_block) override;
  void f_remove_jewel(JewelPiece& o, const std::string& pname, float sc) override;
  void f_heart_letter(int k) override;
  bool f_checkcard() override;
  int f_random(int a, int b) override;

  // Fields beyond the shared ones.
  int kind_jewel = 5;
  std::vector<SceneObject*> g_cardsxy;   // column by column: index x * H + z
  std::vector<SceneObject*> g_dummysxy;  // likewise
  std::vector<SceneObject*> g_blocks;
  float sv = 50;
  SceneObject* ccj = nullptr;
  Vec3 v_touch0;
  bool bo_touchok = false;
  SceneObject* g_touch = nullptr;
  SceneObject* g_score = nullptr;
  float fl_score_value = 0.0004f;
  float fl_addtime = 0.06f;
  int in_heart_value = 100;
  int in_blocktime = 0;

protected:
  void setup_screen() override;
  bool setup_board() override;
  const BoardItems& item_effects() const override;
  void use_own_item(int item) override;
  float disrupter_height() const override { return 15; }
  int result_measure() const override { return score * 4; }
  const ResultReason& win_reason() const override { return result_reasons::goal_reached; }

private:
  void f_input();
  Vec3 key_touch_;          // where the fire key put its finger down
  bool key_swipe_ = false;  // a jewel taken by the fire key waits for a direction
  void f_keys();
  void f_skip_show();
  void f_ready();
  void f_createcard();
  void f_showcard();
  void f_show(SceneObject& jewel);
  void f_blocktimer();
  void f_mirror();
  // The board has ended: "over_..." or "result_...".
  bool ended() const;
  c_game_jewel* other_jewel() const;
  c_cam_jewel* camera() const;
  JewelPiece* f_piece(SceneObject* o) const;

  JewelStage stage_;
  std::unique_ptr<JewelBoard> own_board_;
  JewelBoard* board_ = nullptr;
};

}  // namespace pv
