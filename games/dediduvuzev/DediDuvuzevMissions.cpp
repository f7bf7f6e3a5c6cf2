/*
 * Looks up a stage's rules in two tables, stores them as preferences and words them for the player
 * in Korean or English. kStages gives the turn limit and rewards by range of stages, kRowBullets
 * the computer's bullet by position in a row of nine. Numbers and wording sit side by side in the
 * same rows, so a change to one must be matched in the other.
 */
#include "games/dediduvuzev/DediDuvuzevMissions.h"

#include "platform/store/PreferenceStore.h"
#include "games/dediduvuzev/GameName.h"
#include "kit/storage/PrefKeys.h"

namespace pv {

namespace {

struct Bullet {
  int kind;  // the computer tank's bullet (an item number; -1 the normal bullet)
  const char* eng;
  const char* kor;
};

// The order of the bullets within each row of nine stages.
constexpr Bullet kRowBullets[] = {
    {-1, "Normal", "일반탄환"},
    {0, "Big", "큰탄환"},
    {3, "PowerUp 20%", "파워20%더 많은 탄"},
    {4, "PowerUp 40%", "파워40%더 많은 탄"},
    {5, "PowerUp 60%", "파워60%더 많은 탄"},
    {7, "PowerUp 200%", "파워2배 더 많은 탄"},
    {1, "three-footed", "3개분리탄"},
    {2, "five-footed", "5개분리탄"},
    {6, "Laser", "레이저탄"},
};

// A run of stages, both ends included; `coin` and `hearts` are what is stored, `eng` and `kor`
// only the wording of the reward.
struct Stages {
  int first, last;
  int turns;  // -1 for no limit
  float coin;
  int hearts;
  const char* eng;
  const char* kor;
};

// write() takes the first row that holds the stage, so overlapping ranges would hide the later
// row.
constexpr Stages kStages[] = {
    {1, 9, -1, 1, 0, "Coin payment according to the number of TURNs.", "성공 턴수에 따라 Coin 지급."},
    {10, 18, 30, 2, 0, "Coin(X2) payment according to the number of TURNs.", "성공 턴수에 따라 Coin(X2) 지급."},
    {19, 27, 25, 3, 0, "Coin(X3) payment according to the number of TURNs.", "성공 턴수에 따라 Coin(X3) 지급."},
    {28, 29, 20, 3, 1, "Coin & Heart payment", "Coin & Heart 지급."},
    {30, 31, 20, 1, 1, "Coin & Heart payment", "Coin & Heart 지급."},
    {32, 33, 20, 2, 1, "Coin(X2) & Heart payment", "Coin(X2) & Heart 지급."},
    {34, 34, 20, 3, 1, "Coin(X3) & Heart payment", "Coin(X3) & Heart 지급."},
    {35, 35, 20, 1, 2, "Coin & Heart(X2) payment", "Coin & Heart(X2) 지급."},
    {36, 36, 20, 2, 2, "Coin(X2) & Heart(X2) payment", "Coin(X2) & Heart(X2) 지급."},
};

}  // namespace

MissionTexts DediDuvuzevMissions::write(PreferenceStore& prefs, int stage, bool kor) {
  const std::string game = games::dediduvuzev;
  // Set before the search, so a stage outside 1 to 36 ends with no turn limit, the normal bullet
  // and empty texts; the reward keys are then not written.
  prefs.set_int(keys::single_turn(game), -1);
  prefs.set_int(keys::single_bullet(game), -1);
  for (const Stages& s : kStages) {
    if (stage < s.first || stage > s.last) continue;
    // Stages count from 1: stage 20 gives 19 % 9 = 1, the Big bullet, with the 25 turns of its
    // range.
    const Bullet& b = kRowBullets[(stage - 1) % 9];
    prefs.set_int(keys::single_turn(game), s.turns);
    prefs.set_int(keys::single_bullet(game), b.kind);
    prefs.set_float(keys::single_reward_coin(game), s.coin);
    prefs.set_int(keys::single_reward_heart(game), s.hearts);
    MissionTexts t;
    std::string limit = s.turns < 0 ? "" : std::to_string(s.turns);
    if (kor) {
      t.mission = std::string(b.kor) + "을 사용하는 탱크를 제압하라." + (limit.empty() ? "" : "(" + limit + "턴안에)");
      t.reward = s.kor;
    } else {
      t.mission = "Beat in the tank using " + std::string(b.eng) + " bullet." + (limit.empty() ? "" : "(in " + limit + "Turns)");
      t.reward = s.eng;
    }
    return t;
  }
  return {};
}

}  // namespace pv
