/*
 * Turns a stage number into stored mission parameters and the texts that announce them. A fixed
 * table holds one row per stage, and a row names just the values that differ from the member
 * defaults. write() picks the row, stores its values in the preferences, where the match
 * controller reads them, and builds the texts from the same row. It therefore has to run before
 * the controller reads its parameters.
 */
#include "games/zezaduduvo/ZezaDuduvoMissions.h"

#include "platform/store/PreferenceStore.h"
#include "games/zezaduduvo/GameName.h"
#include "games/zezaduduvo/ZezaduduvoKeys.h"
#include "kit/storage/PrefKeys.h"

namespace pv {

namespace {

// A stage's row; the member defaults are the values of a stage that leaves them alone.
struct Stage {
  // Each row in the table sets either this goal or the tank goal, so the other one stays at -1.
  int ladybug = -1;  // ladybugs to catch; -1 for no such goal
  int ladybug_max = 1;
  int tank = -1;  // computer tanks to destroy; -1 for no such goal
  int tank_max = 0;
  // Unlike in the two goals, -1 is a real choice here and 0 is the value for none.
  int bullet = 0;  // 0 none, 1 paralysis, 2 block, 7 laser, -1 a random special bullet
  // Falls as the stages get harder, from 50 down to 10, while power and the two speeds rise.
  int gunspeed = 50;
  float power = 0.5f;
  float bullet_speed = 40000;
  float tankspeed = 3;
  // The table uses 1, 1.5 and 2, the values the reward text can tell apart. All three are exact in
  // a float, so comparing them with == is reliable.
  float coin = 1;
  int hearts = 0;
  const char* eng = "";
  const char* kor = "";
};

// Row n - 1 is stage n, so the order of the rows is the order of play. A row too many fails to
// compile, but a missing one would silently become a stage of defaults with empty texts.
// Designated initialisers must keep the order in which the members are declared.
const Stage kStages[ZezaDuduvoMissions::stages] = {
    {.ladybug = 2, .eng = "Catch 2 Ladybugs.", .kor = "무당벌레 2마리를 잡아라."},
    {.ladybug = 4, .eng = "Catch 4 Ladybugs.", .kor = "무당벌레 4마리를 잡아라."},
    {.ladybug = 6, .ladybug_max = 3, .gunspeed = 30, .tankspeed = 4, .eng = "Catch 6 Ladybugs.", .kor = "무당벌레 6마리를 잡아라."},
    {.ladybug = 10, .ladybug_max = 5, .gunspeed = 20, .tankspeed = 4, .coin = 1.5f, .eng = "Catch 10 Ladybugs.", .kor = "무당벌레 10마리를 잡아라."},
    {.tank = 4, .tank_max = 4, .eng = "Destroy 4 Tanks.", .kor = "탱크 4대를 파괴하라."},
    {.tank = 8, .tank_max = 4, .eng = "Destroy 8 Tanks.", .kor = "탱크 8대를 파괴하라."},
    {.tank = 10, .tank_max = 5, .gunspeed = 30, .power = 2, .bullet_speed = 50000, .tankspeed = 4, .coin = 1.5f,
     .eng = "Destroy 10 Tanks.", .kor = "탱크 10대를 파괴하라."},
    {.tank = 20, .tank_max = 10, .gunspeed = 10, .power = 4, .bullet_speed = 70000, .tankspeed = 4, .coin = 2,
     .eng = "Destroy 20 Tanks.", .kor = "탱크 20대를 파괴하라."},
    {.tank = 4, .tank_max = 2, .bullet = 2, .eng = "Destroy 4 Tanks.(Block Bullet)", .kor = "블럭탄을 상용하는 탱크 4대를 파괴하라."},
    {.tank = 4, .tank_max = 4, .bullet = 2, .eng = "Destroy 4 Tanks.(Block Bullet)", .kor = "블럭탄을 상용하는 탱크 4대를 파괴하라."},
    {.tank = 4, .tank_max = 2, .bullet = 1, .eng = "Destroy 4 Tanks.(Paralysis Bullet)", .kor = "마비탄을 상용하는 탱크 4대를 파괴하라."},
    {.tank = 4, .tank_max = 4, .bullet = 1, .eng = "Destroy 4 Tanks.(Paralysis Bullet)", .kor = "마비탄을 상용하는 탱크 4대를 파괴하라."},
    {.tank = 12, .tank_max = 6, .bullet = 2, .gunspeed = 10, .power = 4, .bullet_speed = 70000, .tankspeed = 5, .coin = 2,
     .eng = "Destroy 12 Tanks.(Block Bullet)", .kor = "블럭탄을 상용하는 탱크 12대를 파괴하라."},
    {.tank = 12, .tank_max = 6, .bullet = 1, .gunspeed = 10, .power = 4, .bullet_speed = 70000, .tankspeed = 5, .coin = 2,
     .eng = "Destroy 12 Tanks.(Paralysis Bullet)", .kor = "마비탄을 상용하는 탱크 12대를 파괴하라."},
    {.tank = 1, .tank_max = 1, .bullet = 7, .eng = "Destroy Laser Tanks.", .kor = "레이저탄을 상용하는 탱크 1대를 파괴하라."},
    {.tank = 2, .tank_max = 2, .bullet = 7, .eng = "Destroy 2 Laser Tanks.", .kor = "레이저탄을 상용하는 탱크 2대를 파괴하라."},
    {.tank = 4, .tank_max = 4, .bullet = 7, .gunspeed = 30, .power = 2, .bullet_speed = 50000, .tankspeed = 5, .coin = 2,
     .eng = "Destroy 4 Laser Tanks.", .kor = "레이저탄을 상용하는 탱크 4대를 파괴하라."},
    {.tank = 8, .tank_max = 4, .bullet = 7, .gunspeed = 20, .power = 4, .bullet_speed = 70000, .tankspeed = 6, .coin = 2,
     .eng = "Destroy 8 Laser Tanks.", .kor = "레이저탄을 상용하는 탱크 8대를 파괴하라."},
    {.tank = 12, .tank_max = 6, .bullet = 7, .gunspeed = 10, .power = 5, .bullet_speed = 80000, .tankspeed = 7, .coin = 2,
     .hearts = 1, .eng = "Destroy 12 Laser Tanks.", .kor = "레이저탄을 상용하는 탱크 12대를 파괴하라."},
    {.tank = 30, .tank_max = 8, .bullet = -1, .gunspeed = 10, .power = 8, .bullet_speed = 80000, .tankspeed = 6, .hearts = 1,
     .eng = "Destroy 30 Enermy Tanks.", .kor = "적 탱크 30대를 파괴하라."},
};

// The reward text follows from the multiplier and whether hearts are paid.
MissionTexts texts_of(const Stage& s, bool kor) {
  MissionTexts t;
  t.mission = kor ? s.kor : s.eng;
  // Hearts are tested first, and on that branch just a multiplier of 2 is named. Stage 19 (coin 2,
  // hearts 1) reads "Coin(X2) & Heart payment.", while stage 20 leaves coin at 1 and reads "Coin &
  // Heart payment."
  if (s.hearts > 0)
    t.reward = s.coin == 2 ? (kor ? "Coin(X2) & Heart 지급" : "Coin(X2) & Heart payment.")
                           : (kor ? "Coin & Heart 지급." : "Coin & Heart payment.");
  else if (s.coin == 1.5f)
    t.reward = kor ? "점수와 같은 Coin 지급.(X1.5)" : "Coin(X1.5) payment according to score";
  else if (s.coin == 2)
    t.reward = kor ? "점수와 같은 Coin 지급.(X2)" : "Coin(X2) payment according to score";
  else
    t.reward = kor ? "점수와 같은 Coin 지급." : "Coin payment according to score";
  return t;
}

}  // namespace

MissionTexts ZezaDuduvoMissions::write(PreferenceStore& prefs, int stage, bool kor) {
  // Stages count from 1, so this test also guards the index: stage 0 would otherwise read before
  // the table.
  bool listed = stage >= 1 && stage <= stages;
  const Stage s = listed ? kStages[stage - 1] : Stage{};
  // All nine parameters are written whatever the stage, so nothing lingers from the one before:
  // going from stage 3 to stage 5 replaces the ladybug goal 6 with -1.
  prefs.set_int(keys::zezaduduvo_single_ladybug, s.ladybug);
  prefs.set_int(keys::zezaduduvo_single_ladybug_max, s.ladybug_max);
  prefs.set_int(keys::zezaduduvo_single_tank, s.tank);
  prefs.set_int(keys::zezaduduvo_single_tank_max, s.tank_max);
  prefs.set_int(keys::single_bullet(games::zezaduduvo), s.bullet);
  prefs.set_int(keys::zezaduduvo_single_gunspeed, s.gunspeed);
  prefs.set_float(keys::zezaduduvo_single_power, s.power);
  prefs.set_float(keys::zezaduduvo_single_bullet_speed, s.bullet_speed);
  prefs.set_float(keys::zezaduduvo_single_tankspeed, s.tankspeed);
  // A number outside 1 to 20 has stored the defaults, with both goals at -1. It leaves the two
  // reward values as they were and returns empty texts.
  if (!listed) return {};
  prefs.set_float(keys::single_reward_coin(games::zezaduduvo), s.coin);
  prefs.set_int(keys::single_reward_heart(games::zezaduduvo), s.hearts);
  return texts_of(s, kor);
}

}  // namespace pv
