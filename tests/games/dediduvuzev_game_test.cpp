// The Dedi Duvuzev screen: start-up, turns and the turn timer, wind, controls, launch, life
// and the end of the game.
#include <set>

#include "dediduvuzev_screen.h"

namespace pv::test {
namespace {

TEST(DuelStart, PlacesBothTanksAtTheirSpawnsWithPlayerTwoTurnedRound) {
  DuelScreen s({});
  ASSERT_NE(s.tank(0), nullptr);
  ASSERT_NE(s.tank(1), nullptr);
  EXPECT_EQ(s.tank(0)->world_position(), (Vec3{0, 0, -900}));
  EXPECT_EQ(s.tank(1)->world_position(), (Vec3{0, 0, 900}));
  EXPECT_EQ(s.tank(1)->rotation.y, 180);
  // The half turn about y is paired with an eye mirrored along its own z axis; both belong to
  // player 2's tank alone.
  EXPECT_EQ(s.tank(1)->find("head/eye")->scale, (Vec3{1, 1, -1}));
  EXPECT_EQ(s.tank(0)->tag, "my_0");
  EXPECT_EQ(s.app.cmd({{"cmd", "find"}, {"prefix", "g_tank_bg"}})["names"].size(), 1u);
  EXPECT_EQ(s.turn(), 0);
  EXPECT_EQ(s.hearts(), 2);  // player 1's controller spent the heart of a new data file
  EXPECT_EQ(s.g(0).fl_range, 1300);
  EXPECT_EQ(s.g(0).i_power->scale.y, 0);
  EXPECT_EQ(s.g(0).i_road->widget->picture, "missile_r");
  EXPECT_EQ(s.g(0).t_info_mis->widget->text, "Normal Missile");
  EXPECT_EQ(s.g(0).t_info->widget->color.a, 0);
  EXPECT_FALSE(s.app.find("g_playtime")->active);
  EXPECT_FALSE(s.g(1).ai);  // two players
  EXPECT_TRUE(s.app.find("g_1/i_fire")->active);
}

TEST(DuelStart, TheComputerTurnsItsTextsToPlayerOneAndHidesItsControls) {
  DuelScreen s({.gametype = 0, .bullet = 5});
  c_game_dediduvuzev& ai = s.g(1);
  EXPECT_TRUE(ai.ai);
  EXPECT_FALSE(s.g(0).ai);
  // These are the controls of a human player. The buttons are made inactive as objects, so a test
  // that wants their handlers has to call them directly.
  for (const char* n : {"g_buy", "i_right", "i_left", "i_ru", "i_rd", "i_fire"})
    EXPECT_FALSE(s.app.find(std::string("g_1/") + n)->active) << n;
  // Player 1 may zoom the computer's view: the slider keeps its plate and label, turned to them.
  for (const char* n : {"s_zoom", "Text_zoom", "i_zoom_frame"}) {
    EXPECT_TRUE(s.app.find(std::string("g_1/") + n)->active) << n;
    EXPECT_EQ(s.app.find(std::string("g_1/") + n)->rotation, (Vec3{0, 0, 180})) << n;
  }
  EXPECT_EQ(s.app.find("g_1/t_info")->rotation, (Vec3{0, 0, 180}));
  EXPECT_EQ(s.app.find("g_1/i_road")->rotation, (Vec3{0, 0, 180}));
  EXPECT_EQ(s.app.find("g_1/i_wind")->rotation, (Vec3{0, 90, 0}));
  EXPECT_EQ(s.app.find("g_1/t_info_turn")->scale.x, 0);
  // The gap between the two spawns, from -900 to 900 along z, is 1800; the computer's aim takes
  // this as its reference distance.
  EXPECT_FLOAT_EQ(ai.ai_fl_distance, 1800);
  EXPECT_EQ(ai.g_mis, "prefab/dediduvuzev/missile5");
  EXPECT_EQ(ai.i_road->widget->picture, "item/dediduvuzev/item5");
  SceneObject* mission = s.app.find("t_mission");
  EXPECT_EQ(mission->widget->text, "Win the duel");
  EXPECT_EQ(mission->widget->color, (Color{1, 0.8f, 0.8f, 1}));
  EXPECT_EQ(s.cam(1).object().rotation, (Vec3{0, -90, 0}));
}

TEST(DuelStart, AComputerBulletAboveSevenIsIgnored) {
  DuelScreen s({.gametype = 0, .bullet = 8});
  // Bullet 8 leaves the normal missile loaded, whereas bullet 5 in the test above selects
  // missile5.
  EXPECT_EQ(s.g(1).g_mis, "prefab/dediduvuzev/missile_r");
}

TEST(DuelStart, ARankingAttemptShowsThePlayTimeAndNoMission) {
  DuelScreen s({.gametype = 0, .tryrank = 1});
  EXPECT_TRUE(s.app.find("g_playtime")->active);
  EXPECT_EQ(s.app.find("t_mission")->widget->text, "");
  s.app.frames(90);
  // The clock counts hundredths of a second: 89 / 60 is 1.483 s, which is cut to 148 and shown as
  // one second and 48 hundredths.
  EXPECT_EQ(s.g(0).in_playtime, 148);  // 89 frames since the load, at 60 frames a second
  EXPECT_EQ(s.app.find("g_playtime/t_playtime")->widget->text, "00:01:48");
}

TEST(DuelTurns, PlayerOneBeginsAfterFiftyFrames) {
  DuelScreen s({});
  s.app.frames(49);
  EXPECT_FALSE(s.g(0).bo_turn);
  s.app.frames(1);
  EXPECT_TRUE(s.g(0).bo_turn);
  EXPECT_TRUE(s.g(0).bo_ready);
  EXPECT_FALSE(s.g(1).bo_turn);
  EXPECT_EQ(s.g(0).in_turn, 1);
  // Both controllers carry the same turn number, although only the active one has bo_turn set.
  EXPECT_EQ(s.g(1).in_turn, 1);
  EXPECT_EQ(s.g(0).t_info_turn->widget->text, "1Turn");
  EXPECT_EQ(s.g(0).t_info->widget->text, "Your Turn");
  EXPECT_EQ(s.app.find("hand0")->material->color.a, 1);
  EXPECT_EQ(s.app.find("hand1")->material->color.a, 0);
  // Both halves show the wind of the turn; the active player's missile takes it.
  float w = s.app.find("g_0/i_wind")->scale.x;
  EXPECT_EQ(s.app.find("g_1/i_wind")->scale.x, w);
  // The arrow's x scale is the wind divided by its limit of 3.5, so it runs from -1 to 1 and its
  // sign gives the direction.
  EXPECT_FLOAT_EQ(s.g(0).fl_wind, w * 3.5f);
}

TEST(DuelTurns, ATimedOutTurnPassesAtOnceWithoutAShot) {
  DuelScreen s({});
  s.begin();
  int frames = 1;  // the first frame of the turn has lowered the timer already
  // The bound of 1100 ends the loop when the timer never runs out, so the test fails on the frame
  // count instead of hanging.
  while (s.turn() == 0 && frames < 1100) {
    s.app.frames(1);
    ++frames;
  }
  EXPECT_NEAR(frames, 1000, 1);
  EXPECT_EQ(s.turn(), 1);
  EXPECT_FALSE(s.g(0).bo_turn);
  // The next turn is already running in the frame that ended the last one. After a shot it would
  // wait for the cameras' hundred-frame return.
  EXPECT_TRUE(s.g(1).bo_turn);
  // The number goes up at each change of player, not once per round of two.
  EXPECT_EQ(s.g(0).in_turn, 2);
  EXPECT_EQ(s.g(1).in_turn, 2);
  EXPECT_EQ(s.g(1).t_info->widget->text, "Your Turn");
  // The tolerance is about two frames of a timer that loses roughly a thousandth a frame.
  EXPECT_NEAR(s.timer(1), 1, 0.002);
  EXPECT_EQ(s.missiles(), 0);
}

TEST(DuelTurns, ChargingAndFlightPauseTheTimer) {
  DuelScreen s({});
  s.begin();
  s.app.frames(10);
  float before = s.timer(0);
  // The hold follows the reading with no frame between, so the timer must match exactly: first
  // through the charge, then through the flight after the release.
  s.hold("i_fire");
  s.app.frames(30);
  EXPECT_EQ(s.timer(0), before);
  s.release("i_fire");
  s.app.frames(30);
  EXPECT_EQ(s.timer(0), before);
}

TEST(DuelTurns, TheWindChangesEveryTurnWithinItsRange) {
  DuelScreen s({});
  s.begin();
  std::set<float> seen;
  for (int t = 0; t < 30; ++t) {
    // The active player is read before f_turn, which moves the turn on; afterwards s.turn() would
    // name the other one.
    int active = s.turn();
    float w = s.g(active).fl_wind;
    EXPECT_LE(std::abs(w), 3.5f);
    EXPECT_FLOAT_EQ(s.app.find("g_0/i_wind")->scale.x * 3.5f, w);
    seen.insert(w);
    // f_turn ends the active player's turn and f_showturn on both controllers starts the next.
    // Calling them directly changes the turn without a shot or a frame in between.
    s.g(active).f_turn();
    s.g(0).f_showturn();
    s.g(1).f_showturn();
  }
  // The set drops repeated values, so a few equal winds among the thirty turns are tolerated, but
  // a wind that rarely changes is not.
  EXPECT_GT(seen.size(), 20u);
}

TEST(DuelControls, TheBarrelStaysStrictlyBetweenHundredAndTwoSeventyFive) {
  DuelScreen s({});
  c_game_dediduvuzev& g = s.g();
  SceneObject* head = s.tank(0)->find("head");
  head->rotation.z = 274.8f;
  // For player 1 the angle changes by minus a: 274.8 + 0.5 would be 275.3, past the limit. The
  // whole step is refused and the angle is not clamped to 275.
  g.f_rotate_head(-0.5f);  // player 1: up by half a degree would reach 275.3
  EXPECT_NEAR(g.barrel(), 274.8f, 1e-3);
  g.f_rotate_head(0.5f);
  EXPECT_NEAR(g.barrel(), 274.3f, 1e-3);
  head->rotation.z = 100.2f;
  // The lower end works the same way: 100.2 - 0.5 would be 99.7, so the barrel stays where it was.
  g.f_rotate_head(0.5f);
  EXPECT_NEAR(g.barrel(), 100.2f, 1e-3);
  // Player 2's tank is turned round: its angle moves the other way for the same a.
  SceneObject* head1 = s.tank(1)->find("head");
  head1->rotation.z = 200;
  // Here a is added instead of subtracted: 200 - 0.5 gives 199.5.
  s.g(1).f_rotate_head(-0.5f);
  EXPECT_NEAR(s.g(1).barrel(), 199.5f, 1e-3);
}

// Ends the turn of whoever has it until it is player p's.
void give_turn(DuelScreen& s, int p) {
  // Without this return, a player who already has the turn would lose it. With two players a
  // single change is otherwise enough.
  if (s.turn() == p) return;
  s.g(s.turn()).f_turn();
  s.g(0).f_showturn();
  s.g(1).f_showturn();
}

// How high the muzzle of player p points (the y of its forward axis).
float elevation(DuelScreen& s, int p) { return s.tank(p)->find("head/po/fire")->forward().y; }

TEST(DuelControls, BarrelUpRaisesTheBarrelOfEitherPlayer) {
  DuelScreen s({});
  s.begin();
  for (int p = 0; p < 2; ++p) {
    give_turn(s, p);
    float before = elevation(s, p);
    // Player 1 stands at negative z and must point towards positive z, and player 2 the reverse;
    // the factor turns both into one check.
    EXPECT_GT(s.tank(p)->find("head/po/fire")->forward().z * (p == 0 ? 1 : -1), 0) << p;  // towards the other tank
    s.hold("i_ru", p);
    s.app.frames(10);
    s.release("i_ru", p);
    EXPECT_GT(elevation(s, p), before + 0.05f) << p;
    // The lowering is measured from the raised barrel, not from where it started, so four frames
    // down after ten up are enough.
    before = elevation(s, p);
    s.hold("i_rd", p);
    s.app.frames(4);
    s.release("i_rd", p);
    EXPECT_LT(elevation(s, p), before) << p;
  }
}

TEST(DuelControls, DrivingFreesTheTankAndItFreezesFiftyFramesAfterTheButtonIsLetGo) {
  DuelScreen s({});
  s.begin();
  s.hold("i_right");
  EXPECT_TRUE(s.cam(0).bo_button);
  s.app.frames(20);
  // Driving needs a body that physics can move, so the tank must not be kinematic while a button
  // is down.
  EXPECT_FALSE(s.tank(0)->body->kinematic);
  EXPECT_GT(s.tank(0)->position.z, -900);  // forward is towards player 2
  s.release("i_right");
  EXPECT_FALSE(s.cam(0).bo_button);
  // Letting go starts a countdown of fifty frames; the tank stays free until it has run out, and
  // only then becomes kinematic again.
  EXPECT_EQ(s.g(0).in_tankcine, 50);
  s.app.frames(50);
  EXPECT_TRUE(s.tank(0)->body->kinematic);
  // Driving may move the tank along z only: no sideways drift and no turning may be left over.
  EXPECT_EQ(s.tank(0)->position.x, 0);
  EXPECT_EQ(s.tank(0)->rotation.y, 0);
}

TEST(DuelControls, OnItsTurnAPlayersZoneDrivesTurnsTheBarrelAndFires) {
  // Player 2's half is turned: their buttons' right and barrel-up are the screen's left and down.
  struct Zone {
    const char *right, *up, *fire;
  } zones[] = {{"d", "w", "space"}, {"left", "down", "return"}};
  DuelScreen s({});
  s.begin();
  // Player 1's shell is not waited for before player 2's pass; give_turn makes the change itself
  // if it is still due.
  for (int p = 0; p < 2; ++p) {
    give_turn(s, p);
    Input& in = s.app.engine().input();
    const Zone& other = zones[1 - p];
    // Queued keys take effect when a frame runs, which is why each press and each release is
    // followed by one before its flag is read.
    in.queue_key(other.right, true);  // out of turn: nothing
    s.app.frames(1);
    EXPECT_FALSE(s.g(1 - p).bo_right) << p;
    in.queue_key(other.right, false);
    in.queue_key(zones[p].right, true);
    s.app.frames(1);
    EXPECT_TRUE(s.g(p).bo_right) << p;
    in.queue_key(zones[p].right, false);
    s.app.frames(1);
    EXPECT_FALSE(s.g(p).bo_right) << p;
    // The height is read after the drive key has been let go, so the comparison covers only the
    // barrel key.
    float before = elevation(s, p);
    in.queue_key(zones[p].up, true);
    s.app.frames(10);
    in.queue_key(zones[p].up, false);
    s.app.frames(1);
    EXPECT_GT(elevation(s, p), before + 0.05f) << p;
    in.queue_key(zones[p].fire, true);
    s.app.frames(30);
    EXPECT_TRUE(s.g(p).bo_power) << p;
    in.queue_key(zones[p].fire, false);
    s.app.frames(1);
    EXPECT_TRUE(s.g(p).bo_fire) << "letting go fires, player " << p + 1;
    EXPECT_NE(s.g(p).g_mis_current, nullptr);
  }
}

TEST(DuelControls, ThePlayerStaysOnTheirSideOfTheRange) {
  DuelScreen s({});
  s.begin();
  // Both tanks are put 200 beyond the range of 1300. Unlike the barrel, which refuses a step, a
  // position outside is pulled back to the limit, here within one frame.
  s.tank(0)->position.z = -1500;
  s.tank(1)->position.z = 1500;
  s.app.frames(1);
  EXPECT_EQ(s.tank(0)->position.z, -1300);
  EXPECT_EQ(s.tank(1)->position.z, 1300);
}

TEST(DuelControls, ButtonsDoNothingOutOfTurnAndOnTheComputersHalf) {
  DuelScreen s({});
  s.begin();
  s.hold("i_right", 1);  // player 2 waits for their turn
  EXPECT_FALSE(s.g(1).bo_right);
  s.hold("i_fire", 1);
  EXPECT_FALSE(s.g(1).bo_power);
  DuelScreen c({.gametype = 0});
  c.begin();
  // The computer's buttons are inactive, so the handler is called by name instead of through a
  // press; it has to ignore the call itself.
  c.g(1).call_handler("f_down_right", nullptr);
  EXPECT_FALSE(c.g(1).bo_right);
}

TEST(DuelLaunch, HoldingFireChargesTheBarAndLettingGoLaunchesTheLoadedMissile) {
  DuelScreen s({});
  s.begin();
  s.hold("i_fire");
  EXPECT_TRUE(s.g(0).bo_power);
  s.app.frames(60);
  float v = s.g(0).i_power->scale.y;
  // The bar gains 0.005 a frame, so sixty frames give 0.3; the tolerance is just over one frame's
  // gain.
  EXPECT_NEAR(v, 0.3f, 0.006);
  EXPECT_GT(s.g(0).i_power->widget->color.r, 0.4f);
  s.release("i_fire");
  c_game_dediduvuzev& g = s.g(0);
  ASSERT_NE(g.g_mis_current, nullptr);
  EXPECT_EQ(g.g_mis_current->name, "missile_r");
  c_missile& m = *g.g_mis_current->get<c_missile>();
  EXPECT_EQ(m.p, 0);
  // The shell receives its shooter's wind at launch.
  EXPECT_EQ(m.fl_wind, g.fl_wind);
  EXPECT_FALSE(g.bo_ready);
  EXPECT_TRUE(g.bo_fire);
  EXPECT_EQ(s.cam(0).g_mis, g.g_mis_current);
  // Both cameras are given the same shell, whoever fired it, so that both can follow it.
  EXPECT_EQ(s.cam(1).g_mis, g.g_mis_current);
  EXPECT_TRUE(s.cam(1).bo_mis_cam);
  // This holds only because no frame has run since the release; after the next physics step the
  // shell has left the muzzle.
  EXPECT_EQ(g.g_mis_current->world_position(), s.tank(0)->find("head/po/fire")->world_position());
  nlohmann::json sounds = s.app.cmd({{"cmd", "sounds"}})["sounds"];
  EXPECT_NE(sounds.dump().find("fire0"), std::string::npos) << sounds.dump();
  s.app.frames(1);
  // One push of v x 100000 along the muzzle for one step, on the body's mass.
  Vec3 vel = g.g_mis_current->body->velocity;
  // The force acts for a sixtieth of a second: with v at 0.3 that is 30000 / 60 = 500, divided by
  // the mass to give the speed. v was read before the release so that it is the power of this
  // shot.
  EXPECT_NEAR(vel.length(), v * 100000 / 60 / g.g_mis_current->body->mass, 30);
  EXPECT_GT(vel.z, 0);
  EXPECT_GT(vel.y, 0);
}

TEST(DuelLaunch, ASpecialMissileIsUsedUpByTheShot) {
  DuelScreen s({.item0 = "7"});
  s.begin();
  // Pressing the first slot loads the item that the item0 key put there; the slot keeps it until
  // the shot.
  EXPECT_TRUE(s.press("g_0/g_buy/i_buy_s_0")["ok"]);
  EXPECT_EQ(s.g(0).g_mis, "prefab/dediduvuzev/missile7");
  EXPECT_EQ(s.g(0).i_road->widget->picture, "item/dediduvuzev/item7");
  EXPECT_EQ(s.g(0).t_info_mis->widget->text, "Double Power Shot.");
  s.shoot(20);
  EXPECT_EQ(s.g(0).g_mis_current->name, "missile7");
  // The shot itself puts the picture back to the normal missile and empties the slot, while the
  // shell in the air is still missile7. The loaded prefab is checked once that shell is gone.
  EXPECT_EQ(s.g(0).i_road->widget->picture, "missile_r");
  EXPECT_EQ(s.app.find("g_0/g_buy/i_buy_s_0")->widget->picture, "rect");
  s.g(0).g_mis_current->get<c_missile>()->f_destroy();
  EXPECT_EQ(s.g(0).g_mis, "prefab/dediduvuzev/missile_r");
}

TEST(DuelLife, DamageIsCountedDownOnePointAFrameAndANewHitReplacesTheRest) {
  DuelScreen s({});
  s.begin();
  c_game_dediduvuzev& g = s.g(1);
  g.f_damage(20);
  EXPECT_EQ(s.tank(1)->find("head/eye")->material->texture, "texture/dediduvuzev/tank0_eye_hit");
  s.app.frames(5);
  // Five of the twenty points have been taken, one hundredth of the bar each: 1 - 0.05 = 0.95.
  EXPECT_NEAR(s.life(1), 0.95f, 1e-4);
  g.f_damage(3);
  s.app.frames(10);
  // The new hit discards the fifteen points still waiting: 0.95 - 0.03 = 0.92. Had they been
  // added, ten frames would have brought the bar to 0.85.
  EXPECT_NEAR(s.life(1), 0.92f, 1e-4);
  EXPECT_EQ(s.tank(1)->find("head/eye")->material->texture, "texture/dediduvuzev/tank0_eye_normal");
  EXPECT_EQ(g.i_life->widget->color, (Color{1 - s.life(1), s.life(1), 0.5f, 1}));
}

TEST(DuelLife, ReachingThreeTenthsMakesTheEyeSadForGood) {
  DuelScreen s({});
  s.begin();
  s.g(1).f_damage(70);
  // After 69 points the bar is at 0.31 and the eye is not yet sad; the seventieth brings it to
  // 0.3, which already counts.
  s.app.frames(69);
  EXPECT_FALSE(s.g(1).bo_sad);
  s.app.frames(1);
  EXPECT_TRUE(s.g(1).bo_sad);
  EXPECT_EQ(s.tank(1)->find("head/eye")->material->texture, "texture/dediduvuzev/tank0_eye_sad");
}

TEST(DuelEnd, AnEmptyLifeBarExplodesTheTankAndTheResultFollowsThreeHundredFramesLater) {
  DuelScreen s({.gametype = 0});
  s.begin();
  s.g(1).f_damage(100);
  // A full bar holds a hundred points, so the tank goes in the hundredth frame, and the wait of
  // 300 starts there.
  s.app.frames(100);
  EXPECT_EQ(s.tank(1), nullptr);
  EXPECT_EQ(s.g(1).in_over, 300);
  EXPECT_EQ(s.app.cmd({{"cmd", "find"}, {"prefix", "tank0_exp"}})["names"].size(), 1u);
  // One frame short of the wait, the game screen must still be up; the next frame opens the
  // result.
  s.app.frames(299);
  EXPECT_EQ(s.app.engine().screen().name(), "dediduvuzev_game");
  s.app.frames(1);
  EXPECT_EQ(s.app.engine().screen().name(), "result");
  EXPECT_EQ(s.prefs().get_int("winner"), 0);
  EXPECT_EQ(s.prefs().get_int("dediduvuzev_single_turn_last"), 1);
}

TEST(DuelEnd, PlayerOnesTankExplodingIsAWinForPlayerTwo) {
  DuelScreen s({});
  s.begin();
  s.g(0).f_damage(100);
  // A hundred frames empty the bar and three hundred more are the wait, which leaves one to spare.
  s.app.frames(401);
  EXPECT_EQ(s.app.engine().screen().name(), "result");
  EXPECT_EQ(s.prefs().get_int("winner"), 1);
}

TEST(DuelEnd, TheMissionTurnLimitEndsTheGameAsALossWhenItsLastTurnIsOver) {
  DuelScreen s({.gametype = 0, .turn_limit = 3});
  s.begin();
  auto pass = [&] {
    s.g(s.turn()).f_turn();
    s.g(0).f_showturn();
    s.g(1).f_showturn();
  };
  pass();
  pass();
  // Two changes take the number from 1 to 3. The third turn is the last one allowed and may still
  // be played, so the next frame must not end the game.
  EXPECT_EQ(s.g(0).in_turn, 3);
  s.app.frames(1);
  EXPECT_EQ(s.app.engine().screen().name(), "dediduvuzev_game");
  pass();  // the change after the third turn, the computer's included
  // The limit is checked while a frame runs, not inside the change of turn.
  s.app.frames(1);
  EXPECT_EQ(s.app.engine().screen().name(), "result");
  EXPECT_EQ(s.prefs().get_int("winner"), 1);
  // The last turn played is stored, not the fourth that the final change would have begun.
  EXPECT_EQ(s.prefs().get_int("dediduvuzev_single_turn_last"), 3);
}

TEST(DuelEnd, NoTurnLimitWithoutOneOrInARankingAttempt) {
  // Two of the cases have a limit that is not positive; the third has a real limit of 1, which the
  // ranking attempt overrides. Three changes bring the turn to 4, well past it.
  for (DuelScreen::Keys k : {DuelScreen::Keys{.gametype = 0, .turn_limit = -1},
                             DuelScreen::Keys{.gametype = 0, .turn_limit = 0},
                             DuelScreen::Keys{.gametype = 0, .turn_limit = 1, .tryrank = 1}}) {
    DuelScreen s(k);
    s.begin();
    for (int t = 0; t < 3; ++t) {
      s.g(s.turn()).f_turn();
      s.g(0).f_showturn();
      s.g(1).f_showturn();
    }
    s.app.frames(1);
    EXPECT_EQ(s.app.engine().screen().name(), "dediduvuzev_game") << k.turn_limit;
    EXPECT_EQ(s.g(0).in_turn, 4);
  }
}

}  // namespace
}  // namespace pv::test

namespace pv::test {
namespace {

// Both tanks side by side with little life left; one blast of `shooter`'s empties both bars.
int winner_after_double_knock_out(int shooter) {
  DuelScreen s({});
  s.begin();
  // Player 2's tank moves to within 100 of player 1's at -900, and the shell below is placed
  // halfway between them, at -850.
  s.tank(1)->position.z = -800;
  // The bars hold 0.1 and 0.15, so at a point a frame they empty five frames apart. The outcome
  // must depend on the shooter and not on which bar is empty first.
  for (int p = 0; p < 2; ++p) s.g(p).i_life->scale.x = 0.1f + 0.05f * p;
  c_missile& m = s.place("missile_r", {0, 40, -850}, shooter);
  m.f_destroy();
  // This covers the countdown of both bars and the 300 frames between an explosion and the result.
  s.app.frames(420);
  EXPECT_EQ(s.app.engine().screen().name(), "result");
  return s.prefs().get_int("winner");
}

TEST(DuelEnd, OneBlastThatEmptiesBothBarsIsALossForThePlayerWhoFiredIt) {
  // Tanks, bars and blast are the same in both calls; only the shooter differs, and the winner
  // must change with it.
  EXPECT_EQ(winner_after_double_knock_out(0), 1);
  EXPECT_EQ(winner_after_double_knock_out(1), 0);
}

TEST(DuelEnd, ThePlayTimeWrittenIsPlayerOnesWhicheverControllerEndsTheGame) {
  DuelScreen s({.gametype = 0, .tryrank = 1});
  s.begin();
  s.app.frames(100);
  s.g(1).f_damage(100);
  s.app.frames(100);
  // The value is read once player 2's tank is gone. A clock still running would gain 500
  // hundredths during the 300 frames that follow, and the stored time would then differ.
  int playtime = s.g(0).in_playtime;  // it stops with player 2's tank
  EXPECT_GT(playtime, 300);
  // Player 2's controller, which ends this game, keeps no time of its own; writing its value would
  // store 0.
  EXPECT_EQ(s.g(1).in_playtime, 0);
  s.app.frames(300);
  ASSERT_EQ(s.app.engine().screen().name(), "result");
  EXPECT_EQ(s.prefs().get_int("playtime"), playtime);
  EXPECT_EQ(s.prefs().get_int("winner"), 0);
}

}  // namespace
}  // namespace pv::test
