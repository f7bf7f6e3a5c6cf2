// Dedi Duvuzev's missiles: explosions and damage, the special kinds (splits, laser), the
// computer's second press, and the turn a missile hands over.
#include <algorithm>
#include <vector>

#include "dediduvuzev_screen.h"
#include "platform/render/ParticleLook.h"

namespace pv::test {
namespace {

// Player 1's turn, with a missile of `name` placed as player 1's shot in flight.
c_missile& shot(DuelScreen& s, const std::string& name, const Vec3& at, int owner = 0) {
  // The charge and launch are skipped: the missile starts at `at`, and the three fields below are
  // set by hand to what a shot in flight looks like. The owner also goes to place(), so the
  // missile and the game object agree on whose shot it is, whoever's turn it was before.
  c_missile& m = s.place(name, at, owner);
  s.g(owner).g_mis_current = &m.object();
  s.g(owner).bo_fire = true;
  s.g(owner).bo_ready = false;
  return m;
}

TEST(DuelMissile, TouchingTheGroundExplodesAtOnceAndHandsTheTurnOver) {
  DuelScreen s({});
  s.begin();
  shot(s, "missile_r", {0, 10, 0}, 0);  // inside the hill
  // One frame covers both steps: the missile touches the hill and explodes, and it is freed at the
  // end of that frame. The turn then reads 1, which is player 2.
  s.app.frames(1);
  EXPECT_EQ(s.missiles(), 0);
  EXPECT_EQ(s.turn(), 1);
  EXPECT_FALSE(s.g(0).bo_turn);
  EXPECT_EQ(s.app.cmd({{"cmd", "find"}, {"prefix", "p_exp02"}})["names"].size(), 1u);
}

TEST(DuelMissile, AShotLeavesAPathInItsShootersColourAndOneMarkWhereItLastCameDown) {
  DuelScreen s({});
  s.begin();
  for (int round = 0; round < 2; ++round) {
    c_missile& m = shot(s, "missile_r", {0, 900, -900.0f + 300.0f * static_cast<float>(round)}, 0);
    // The speed along z below gives the path some length; f_destroy later ends the flight in the
    // air, so neither round needs to reach the ground.
    m.in_shooter = 0;
    m.object().body->velocity = {0, 0, 600};
    s.app.frames(40);
    ASSERT_FALSE(m.exploded());
    auto pieces = s.app.cmd({{"cmd", "find"}, {"prefix", "trail_piece"}})["names"];
    ASSERT_GE(pieces.size(), 10u) << "a line, laid as it flies";
    m.f_destroy();
    s.app.frames(1);
  }
  auto marks = s.app.cmd({{"cmd", "find"}, {"prefix", "landing"}})["names"];
  ASSERT_EQ(marks.size(), 1u) << "the older mark gives way";
  EXPECT_EQ(marks[0], "landing0");
  Color mark = s.app.find("landing0")->find("mark")->material->color;
  Color piece = s.app.find("trail_piece")->material->color;
  EXPECT_EQ(mark, piece) << "the mark and the path are the shooter's";
  EXPECT_GT(s.app.find("landing0")->position.z, -900 + 300) << "where the second shot came down";
}

// How far across the blast's bright part (particles at half their strength or more) reaches.
float bright_width(SceneObject& blast) {
  // The limits start the wrong way round, so the first bright particle sets both. With no bright
  // particle the result is -2e9, which fails a comparison with a tank's width instead of passing
  // unnoticed.
  float from = 1e9f, to = -1e9f;
  std::vector<ParticleLook::Particle> out;
  // The blast itself may carry particles as well as its direct children; deeper levels are not
  // searched.
  std::vector<SceneObject*> parts{&blast};
  for (const auto& c : blast.children()) parts.push_back(c.get());
  for (SceneObject* o : parts) {
    if (!o->particles) continue;
    ParticleLook::at_age(*o->particles, o->world_position(), blast.scale.x, 7, out);
    for (const auto& p : out) {
      if (p.color.a < 0.5f) continue;
      // Half the particle's size counts on either side of its centre: one of size 40 at z 10
      // reaches from -10 to 30.
      from = std::min(from, p.position.z - p.size / 2);
      to = std::max(to, p.position.z + p.size / 2);
    }
  }
  return to - from;
}

TEST(DuelMissile, TheBlastShinesAtLeastATankAcrossForAFewFrames) {
  // The normal shot, the widest blast and the narrowest (double power).
  for (const char* missile : {"missile_r", "missile0", "missile7"}) {
    DuelScreen s({});
    s.begin();
    // The tank's length along z is the yardstick, since bright_width measures along z too.
    float tank = s.tank(0)->find("track")->shape->size.z;
    shot(s, missile, {0, 10, 0}, 0);
    s.app.frames(1);
    SceneObject* blast = s.app.find("blast");
    ASSERT_NE(blast, nullptr) << missile;
    // Each pass measures first and steps afterwards, so frame 0 is the blast as the explosion left
    // it. The pointer is kept throughout, so the blast has to outlive the measured frames.
    for (int frame = 0; frame < 6; ++frame) {
      EXPECT_GE(bright_width(*blast), tank) << missile << ", frame " << frame;
      s.app.frames(1);
    }
  }
}

TEST(DuelCamera, TheViewNeverReachesPastTheEndsOfTheField) {
  // The expected values put the ends of the field at z -1700 and 1700, and the view's centre may
  // come no nearer to an end than half the view's width. From 1100 away that leaves 1700 - 714.5 =
  // 985.5; from 1500 away half the width is 974.3, which leaves 725.7. From 3000 away the view is
  // wider than the field, 1948.6 to each side, so it stays centred on 0.
  struct Case {
    float z, distance, expected;
  };
  // fov 60 and aspect 1.125: a camera 1100 away sees 714.5 units to each side.
  const Case cases[] = {{0, 1100, 0}, {900, 1100, 900}, {1500, 1100, 985.5f}, {-1700, 1100, -985.5f},
                        {1500, 1500, 725.7f}, {800, 3000, 0}};
  for (const Case& c : cases)
    EXPECT_NEAR(c_cam_dediduvuzev::within_field(c.z, c.distance, 60, 1.125f), c.expected, 0.5f) << c.z << " at " << c.distance;
}

TEST(DuelMissile, TouchingATankExplodesFiveFramesLater) {
  DuelScreen s({});
  s.begin();
  c_missile& m = shot(s, "missile_r", {0, 40, 900}, 0);  // inside player 2's tank, above the ground
  // Without gravity the missile stays 40 units above the tank's foot during the wait, which is the
  // distance the damage below is worked out from.
  m.object().body->gravity = false;
  s.app.frames(1);
  EXPECT_EQ(m.n, 5);
  EXPECT_FALSE(s.tank(1)->body->kinematic);  // the blast may push it
  EXPECT_EQ(s.g(1).in_tankcine, 50);
  EXPECT_TRUE(s.g(1).ai_bo_move);
  EXPECT_TRUE(s.cam(0).bo_camshake);
  // The touch came in the first frame; four more leave the missile live and the fifth explodes it.
  // After that `m` is gone and must not be read.
  s.app.frames(4);
  EXPECT_FALSE(m.exploded());
  s.app.frames(1);  // it explodes, and is freed at the end of the frame
  EXPECT_EQ(s.missiles(), 0);
  EXPECT_EQ(s.g(1).in_damage, 27);  // 40 units above the tank's foot: 80 / 120 x 40
  EXPECT_EQ(s.g(0).t_info->widget->text, "27");
  EXPECT_EQ(s.g(1).t_info->widget->text, "27");
}

TEST(DuelMissile, ABlastHurtsEveryTankInItsRangeTheShootersOwnIncluded) {
  DuelScreen s({});
  s.begin();
  // Player 1's tank stands at z -900, so with player 2's moved to -800 the blast at -850 is 50
  // units from both.
  s.tank(1)->position.z = -800;
  c_missile& m = shot(s, "missile0", {0, 0, -850}, 0);  // the big one: range 200
  // Called directly, with no frame run, so no touch takes part and the damage is there as soon as
  // the call returns.
  m.f_destroy();
  EXPECT_EQ(s.g(0).in_damage, 30);  // (200 - 50) / 200 x 40
  EXPECT_EQ(s.g(1).in_damage, 30);
}

TEST(DuelMissile, BelowTheFieldItExplodes) {
  DuelScreen s({});
  s.begin();
  // A shot that misses the ground altogether still has to pass the turn on.
  shot(s, "missile_r", {0, -301, 1600}, 0);
  s.app.frames(1);
  EXPECT_EQ(s.missiles(), 0);
  EXPECT_EQ(s.turn(), 1);
}

TEST(DuelMissile, ItDriftsWithTheWindEachFrame) {
  DuelScreen s({});
  s.begin();
  c_missile& m = shot(s, "missile_r", {0, 600, 0}, 0);
  m.object().body->gravity = false;
  m.fl_wind = 2;
  // The wind is added per frame and not per second: 2 units x 10 frames = 20. With gravity off and
  // no launch speed, nothing else moves the missile.
  s.app.frames(10);
  EXPECT_NEAR(m.object().position.z, 20, 1e-3);
}

TEST(DuelMissile, AMissileThatRestsGivesUpAfterSixHundredFramesSoTheTurnPasses) {
  DuelScreen s({});
  s.begin();
  c_missile& m = shot(s, "missile_r", {0, 600, 0}, 0);
  m.object().body->kinematic = true;  // held in the air, touching nothing
  // The limit is exact: after 599 frames the missile is live and the turn is still player 1's, and
  // the 600th frame explodes it, frees it and hands over.
  s.app.frames(599);
  EXPECT_FALSE(m.exploded());
  EXPECT_EQ(s.turn(), 0);
  s.app.frames(1);
  EXPECT_EQ(s.missiles(), 0);
  EXPECT_EQ(s.turn(), 1);
}

TEST(DuelMissile, ItExplodesOnceSoASecondHitInTheSameFrameNeitherDoublesTheDamageNorFlipsTheTurnTwice) {
  DuelScreen s({});
  s.begin();
  c_missile& m = shot(s, "missile_r", {0, 0, 900}, 0);
  // An exploded missile stays in place until the frame ends, so further hits can still reach it.
  // Three are tried here: two direct calls and a touch by a part of the tank. A second handover
  // would put the turn back to 0, and a second blast would add another 40 points.
  m.f_destroy();
  m.f_destroy();
  m.on_trigger(*s.app.find("tank_bg_top3"));
  EXPECT_EQ(s.turn(), 1);
  EXPECT_EQ(s.g(1).in_damage, 40);
  s.app.frames(1);
  EXPECT_EQ(s.app.cmd({{"cmd", "find"}, {"prefix", "p_exp02"}})["names"].size(), 1u);
  // A tank is destroyed once.
  s.g(1).f_damage(100);
  // The fatal hit has played out by now. Another f_gameover and another f_damage must neither
  // start a second explosion nor change in_damage from the value read in between.
  s.app.frames(100);
  s.g(1).f_gameover();
  int left = s.g(1).in_damage;
  s.g(1).f_damage(50);
  EXPECT_EQ(s.app.cmd({{"cmd", "find"}, {"prefix", "tank0_exp"}})["names"].size(), 1u);
  EXPECT_EQ(s.g(1).in_damage, left);
}

TEST(DuelMissile, TheSecondPressOfAPlainMissileOnlyUsesUpThePress) {
  for (const char* name : {"missile_r", "missile0", "missile3", "missile7"}) {
    DuelScreen s({});
    s.begin();
    c_missile& m = shot(s, name, {0, 800, 0}, 0);
    s.g(0).f_down_power();  // the fire button again, in flight
    EXPECT_TRUE(s.g(0).bo_power2) << name;
    EXPECT_TRUE(m.bo_power2) << name;
    EXPECT_FALSE(m.exploded()) << name;
    EXPECT_EQ(s.missiles(), 1) << name;
    // The missile's flag is cleared by hand so that a second press would show. The flag on the
    // game object stays set, and that is what blocks the press.
    m.bo_power2 = false;
    s.g(0).f_down_power();  // used already this turn
    EXPECT_FALSE(m.bo_power2) << name;
  }
}

TEST(DuelMissile, SplitsLeaveTheCarrierAndItsPiecesAndOnlyTheCarrierEndsTheTurn) {
  for (auto [name, pieces] : {std::pair{"missile1", 3}, std::pair{"missile2", 5}}) {
    DuelScreen s({});
    s.begin();
    c_missile& m = shot(s, name, {0, 800, 0}, 0);
    m.f_power2();
    EXPECT_EQ(s.missiles(), 1 + pieces) << name;
    std::vector<c_missile*> bits;
    nlohmann::json live = s.app.cmd({{"cmd", "with"}, {"component", "c_missile"}});
    // The carrier keeps its template's name, so every other live missile is a piece.
    for (const auto& n : live["names"])
      if (n != name) bits.push_back(s.app.find(n.get<std::string>())->get<c_missile>());
    // This has to hold before bits[0] is used further down.
    ASSERT_EQ(static_cast<int>(bits.size()), pieces);
    for (c_missile* b : bits) {
      // An owner of -1 is what keeps a piece from handing the turn over.
      EXPECT_EQ(b->p, -1);
      EXPECT_EQ(b->fl_wind, 0);
      EXPECT_EQ(b->inx, -1);
      EXPECT_NEAR(b->object().world_position().y, 800, 20);
    }
    // The order matters: a piece goes first, while the carrier still flies and the turn must not
    // move; only then does the carrier's own end pass it on.
    bits[0]->f_destroy();
    EXPECT_EQ(s.turn(), 0) << name;  // a piece belongs to nobody
    EXPECT_FALSE(m.exploded());
    m.f_destroy();
    EXPECT_EQ(s.turn(), 1) << name;
  }
}

TEST(DuelMissile, TheLaserStrikesAtTheOpponentsHeightBelowTheMissile) {
  DuelScreen s({});
  s.begin();
  c_missile& m = shot(s, "missile6", {0, 700, 850}, 0);
  m.f_power2();
  EXPECT_TRUE(m.exploded());
  // Scaling to nothing hides the missile, which still exists until the frame ends.
  EXPECT_EQ(m.object().scale, (Vec3{0, 0, 0}));
  // The 700 units of height do not count, only the 50 along z. The peak is 50 points here, against
  // 40 for missile_r and missile0.
  EXPECT_EQ(s.g(1).in_damage, 29);  // 50 units from the tank: 70 / 120 x 50
  auto lines = s.app.cmd({{"cmd", "find"}, {"prefix", "p_line0"}})["names"];
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(s.app.find("p_line0")->world_position(), (Vec3{0, 1000, 850}));
  EXPECT_EQ(s.turn(), 1);
}

TEST(DuelMissile, TheComputerPressesAgainNearPlayerOneOrOnceItHasPassedAbove) {
  struct Case {
    const char* name;
    Vec3 at;
    bool pressed;
  };
  // Splits go by their distance from tank0 at z -900, on either side of it, while the laser waits
  // until its z is below -900. missile3 has no second press, so being right above the tank changes
  // nothing.
  const Case cases[] = {
      {"missile1", {0, 500, -800}, true},   // 100 from tank0 in z
      {"missile2", {0, 500, -1000}, true},
      {"missile1", {0, 500, -700}, false},  // 200 away
      {"missile6", {0, 500, -950}, true},   // past tank0
      {"missile6", {0, 500, -850}, false},
      {"missile3", {0, 500, -900}, false},
  };
  for (const auto& c : cases) {
    // Game type 0 makes player 2 the computer, so the missiles below are placed with owner 1.
    DuelScreen s({.gametype = 0});
    s.begin();
    s.place(c.name, c.at, 1).object().body->gravity = false;
    s.app.frames(1);
    // A split puffs, the laser calls its line from the sky.
    size_t effects = s.app.cmd({{"cmd", "find"}, {"prefix", "p_exp05"}})["names"].size() +
                     s.app.cmd({{"cmd", "find"}, {"prefix", "p_line0"}})["names"].size();
    EXPECT_EQ(effects > 0, c.pressed) << c.name << " " << c.at.z;
  }
}

TEST(DuelMissile, APlayersMissileDoesNotPressForThem) {
  DuelScreen s({.gametype = 2});
  s.begin();
  // Right above tank0, where the computer would press for a missile1; with game type 2 player 2 is
  // a person.
  c_missile& m = s.place("missile1", {0, 500, -900}, 1);
  m.object().body->gravity = false;
  s.app.frames(1);
  EXPECT_FALSE(m.bo_power2);
}

TEST(DuelSlots, AnEmptySlotOnlyClearsTheFramesAndTheUnloadPutsTheMissileBack) {
  // One digit per slot: slot 0 gets item 2, slot 1 gets item 5 and the rest stay empty.
  DuelScreen s({.item0 = "25"});
  s.begin();
  c_game_dediduvuzev& g = s.g();
  s.press("g_0/g_buy/i_buy_s_0");
  EXPECT_EQ(s.app.find("g_0/g_buy/i_buy_f_0")->widget->color, (Color{1, 0.5f, 0, 1}));
  s.press("g_0/g_buy/i_buy_s_4");  // empty
  EXPECT_EQ(s.app.find("g_0/g_buy/i_buy_f_0")->widget->color, (Color{0, 0, 0, 1}));
  // The missile loaded before stays loaded, although its slot's frame is no longer lit.
  EXPECT_EQ(g.g_mis, "prefab/dediduvuzev/missile2");
  s.press("g_0/i_road");
  EXPECT_EQ(g.g_mis, "prefab/dediduvuzev/missile_r");
  EXPECT_EQ(g.i_road->widget->picture, "missile_r");
  // The item was not fired, so its picture returns to the slot it came from.
  EXPECT_EQ(s.app.find("g_0/g_buy/i_buy_s_0")->widget->picture, "item/dediduvuzev/item2");
  EXPECT_EQ(g.t_info_mis->widget->text, "Normal Missile");
}

TEST(DuelSlots, KoreanDescriptions) {
  DuelScreen s({.item0 = "1", .lang = "Korean"});
  s.begin();
  EXPECT_EQ(s.g().t_info_mis->widget->text, "일반탄환");
  // Item 1 loads missile1, the one that splits into 3, and the text on show changes to its
  // description.
  s.press("g_0/g_buy/i_buy_s_0");
  EXPECT_EQ(s.g().t_info_mis->widget->text, "공중에서 [발사]버튼을 한번 더 누르면, 3개로 분리되어 떨어진다.");
  EXPECT_EQ(s.app.find("g_0/Text_road")->widget->text, "장전");
}

// The debug key and the slot code only act with the dev_keys setting on, never in a ranking
// attempt.
TEST(DuelDevKeys, TheDebugKeyAndTheSlotCodeNeedTheDevKeysSetting) {
  struct Case {
    bool dev_keys;
    int tryrank;
    int damage;
  };
  for (const Case& c : {Case{false, 0, 0}, Case{true, 0, 30}, Case{true, 1, 0}}) {
    DuelScreen s({.gametype = 0, .tryrank = c.tryrank, .dev_keys = c.dev_keys});
    s.app.cmd({{"cmd", "platform"}, {"name", "desktop"}});
    s.begin();
    s.app.cmd({{"cmd", "key"}, {"key", "d"}});
    s.app.frames(1);
    // The key takes effect during a frame, after which the count reads 29 instead of 30. The slot
    // code acts inside the call and no frame follows, so the full 30 is seen there.
    EXPECT_EQ(s.g(1).in_damage, c.damage == 0 ? 0 : c.damage - 1) << c.dev_keys << c.tryrank;
    // Cleared so that the code's hit is measured alone.
    s.g(1).in_damage = 0;
    for (char k : std::string("90999099")) s.g(0).f_sel_buy(k - '0');
    EXPECT_EQ(s.g(1).in_damage, c.damage) << c.dev_keys << c.tryrank;
    // The typed digits are emptied in all three cases, also where the code is refused.
    EXPECT_EQ(s.g(0).cheatcode, "");
  }
}

}  // namespace
}  // namespace pv::test
