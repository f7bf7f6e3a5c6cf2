#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "games/jewel/JewelGrid.h"
#include "games/jewel/JewelStage.h"
#include "platform/engine/Vec3.h"

namespace pv {

class JewelPiece;

// One jewel board: the grid of cells, the live jewels in order of creation, and what is done
// to them — building and the first deal, new jewels, exchange, removal, refilling, the swipe
// and the cascade. It holds no engine: its host makes and removes what the player sees.
class JewelBoard {
public:
  // The controller that shows the board.
  class Host {
  public:
    virtual ~Host() = default;
    // A new jewel's stand-in at a world position, sized 0 when `start` (shown later).
    virtual JewelPiece* f_make_jewel(const std::string& name, const Vec3& at, bool start) = 0;
    virtual void f_make_anchor(int xx, int zz, const Vec3& at) = 0;
    virtual void f_createblock(int xx, int zz, const Vec3& at, int type_block) = 0;
    // The jewel leaves the screen, with the particle pname at size sc.
    virtual void f_remove_jewel(JewelPiece& o, const std::string& pname, float sc) = 0;
    // A removed jewel carried heart letter k.
    virtual void f_heart_letter(int k) = 0;
    // The board's match test: removes and scores the runs; true when it removed any.
    virtual bool f_checkcard() = 0;
    virtual int f_random(int a, int b) = 0;  // both ends included
  };

  static constexpr int block_looks = 5;

  // `p` is the board number; `turned` marks board 1 of a two-board game.
  JewelBoard(Host& host, const JewelStage& stage, int p, bool turned);

  bool turned() const { return turned_; }
  int width() const { return g_cardsxy.width(); }
  int height() const { return g_cardsxy.height(); }
  Host& host() { return host_; }

  float sv;  // the pitch
  int in_heart_value = 100;
  JewelGrid g_cardsxy;
  std::vector<JewelPiece*> g_cards;

  Vec3 f_restpos(int x, int z) const;
  // The first anchor, columns then rows, within the snap distance of `at` in x and z.
  std::optional<Vec3> f_anchor_near(const Vec3& at) const;
  std::string f_cardname(int xx, int zz) const;

  // The first deal: one kind per character of the grid lines, neighbours in order differing.
  std::vector<int> f_readycard();
  // Lays the board out from a deal: anchors, jewels (size 0), blocks, hidden jewels.
  void f_createcard(const std::vector<int>& cards);
  JewelPiece* f_createcard2(const Vec3& at, int xx, int zz, int type);
  // A jewel for cell (xx, zz) placed at `at`; type -1 draws the kind and maybe a heart letter.
  JewelPiece* f_createcard3(const Vec3& at, int xx, int zz, int type, bool start);
  void f_makehidden(int count);

  // Exchanges two jewels' cells; with `check` runs the match test and answers it.
  bool f_change_cardxy(JewelPiece* o0, JewelPiece* o1, bool check);
  void f_erasecard(JewelPiece* o, const std::string& pname, float sc);
  // Removes every jewel of ls still on the board, then refills; answers the refill.
  bool f_erasecard(const std::vector<JewelPiece*>& ls, const std::string& pname, float sc);
  // Removes the jewels match detection found; `phase` becomes "drop" when no top cell was
  // empty afterwards. Answers how many were removed.
  int f_removeruns(const std::vector<JewelPiece*>& found, std::string& phase);
  // New jewels on every empty top cell; true when none was needed.
  bool f_fillcard();

  // The swipe of g_touch in world direction dir: starts both slides, or does nothing.
  bool f_touch_end(JewelPiece* g_touch, int dir);
  bool f_live(const JewelPiece* o) const;
  bool f_anyfalling() const;
  // The cascade phases: "play"/"drop"/"fill"/"play_ready", moved on one frame.
  void f_cascade(std::string& phase, const std::function<bool()>& checkcard);

private:
  Host& host_;
  JewelStage stage_;
  int p_;
  bool turned_;
};

}  // namespace pv
