/*
 * Pins down the engine's ordering rules and its maths. The engine tests open small fixture screens
 * whose recorder behaviours write awake, start and update lines to one shared journal, run frames
 * by hand and compare the exact list, so a missing call fails as surely as a changed order.
 * Loading problems are looked for in the log, which is drained beforehand for the same reason the
 * journal is emptied. The later tests need no app: they check rotations, transforms and random
 * draws on bare objects, with a tolerance where rounding is allowed and byte for byte where it is
 * not.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/Recorder.h"
#include "platform/engine/Log.h"
#include "support/TestApp.h"

namespace pv::test {
namespace {

const std::string kFixtures = std::string(PARVELLO_TEST_DIR) + "/fixtures/engine";

// Returns what was recorded since the last take. The copy must be made before the clear, since
// journal() hands out the shared list itself.
std::vector<std::string> take_journal() {
  auto j = t_recorder::journal();
  t_recorder::journal().clear();
  return j;
}

// Drains the log as it searches, so a second call sees only newer lines. A test with several lines
// to look for must drain once and search its own copy.
bool logged(const std::string& needle) {
  auto lines = Log::get().drain();
  return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(needle) != std::string::npos; });
}

class EngineTest : public ::testing::Test {
protected:
  // The journal outlives a single test, so leftovers of an earlier one are dropped here. The app
  // is a member and already built by now, so anything it recorded on the way goes too.
  void SetUp() override { take_journal(); }
  TestApp t{kFixtures};
  Engine& e = t.engine();
};

TEST_F(EngineTest, FindGoesDepthFirstAndSeesHiddenButNotRemovedObjects) {
  ASSERT_TRUE(e.open_screen_now("order"));
  SceneObject* dup = t.find("dup");
  ASSERT_NE(dup, nullptr);
  EXPECT_EQ(dup->tag, "first") << "the hidden child of the first object comes before the later sibling";
  e.destroy(dup);
  EXPECT_EQ(t.find("dup")->tag, "second") << "a removed object is never found, even before the frame ends";
  EXPECT_EQ(t.find("a/a1")->name, "a1");
  // An a1 exists, but under a. The steps of a path must follow parent and child, and the last name
  // alone is not enough.
  EXPECT_EQ(t.find("b/a1"), nullptr);
}

TEST_F(EngineTest, AwakeAndStartRunOnLoadThenUpdatesInTreeOrderEachFrame) {
  ASSERT_TRUE(e.open_screen_now("order"));
  // Every awake comes before the first start, so a start may rely on the other objects of its
  // screen having been awoken.
  EXPECT_EQ(take_journal(), (std::vector<std::string>{"awake:a", "awake:a1", "awake:b", "start:a", "start:a1", "start:b"}));
  e.frame();
  EXPECT_EQ(take_journal(), (std::vector<std::string>{"update:a", "update:a1", "update:b"}));
}

TEST_F(EngineTest, ObjectReferencesResolveAfterEverythingExists) {
  ASSERT_TRUE(e.open_screen_now("order"));
  auto* rec = t.find("a1")->get<t_recorder>();
  ASSERT_NE(rec->g_other, nullptr);
  EXPECT_EQ(rec->g_other, t.find("b")) << "a field may name an object that comes later in the file";
}

TEST_F(EngineTest, CreatedObjectsStartNextFrameAndRemovalsWaitForFrameEnd) {
  ASSERT_TRUE(e.open_screen_now("order"));
  take_journal();
  struct Spawner : Behaviour {
    void update() override {
      // The count is still 0 while the first frame runs, so the second frame neither spawns nor
      // destroys again.
      if (engine().frame_count() != 0) return;
      SceneObject* c = engine().create("spawned");
      auto r = std::make_unique<t_recorder>();
      r->st_label = "spawned";
      c->add_behaviour(std::move(r));
      engine().destroy(find("b"));
    }
  };
  // Added after the screen's own start pass, so it is marked as started by hand and simply joins
  // the next frame's updates.
  t.find("a")->add_behaviour(std::make_unique<Spawner>())->started = true;
  e.frame();
  // b was removed by a's update: it is skipped in the same frame; spawned waits for the next.
  EXPECT_EQ(take_journal(), (std::vector<std::string>{"update:a", "update:a1"}));
  e.frame();
  // The pending start runs ahead of all the updates, although the spawned object comes last among
  // them.
  EXPECT_EQ(take_journal(), (std::vector<std::string>{"start:spawned", "update:a", "update:a1", "update:spawned"}));
}

// Either call made inside a frame: an immediate open would free the objects being stepped.
TEST_F(EngineTest, ScreenChangeHappensAfterTheWholeFrame) {
  struct Changer : Behaviour {
    explicit Changer(bool now) : now(now) {}
    void update() override {
      if (now) engine().open_screen_now("next");
      else engine().open_screen_at_frame_end("next");
    }
    bool now;
  };
  for (bool now : {false, true}) {
    ASSERT_TRUE(e.open_screen_now("order"));
    // Drops the awake and start lines of the screen just opened. In the second round that is a
    // return from "next" to "order".
    take_journal();
    t.find("a")->add_behaviour(std::make_unique<Changer>(now))->started = true;
    e.frame();
    EXPECT_EQ(e.screen().name(), "next");
    EXPECT_EQ(take_journal(), (std::vector<std::string>{"update:a", "update:a1", "update:b", "awake:n", "start:n"}))
        << "every update of the old screen runs, then the new screen loads and starts (now: " << now << ")";
  }
}

TEST_F(EngineTest, FrameHooksRunAtTheFramesEdgesTheEndOnesAfterTheScreenChange) {
  ASSERT_TRUE(e.open_screen_now("order"));
  e.add_frame_hook(Engine::FrameEdge::start, [] { t_recorder::journal().push_back("hook:start"); });
  e.add_frame_hook(Engine::FrameEdge::end, [] { t_recorder::journal().push_back("hook:end"); });
  e.open_screen_at_frame_end("next");
  take_journal();
  e.frame();
  // The end hook comes after the new screen's awake and start, so code hooked there already finds
  // the new screen in place.
  EXPECT_EQ(take_journal(), (std::vector<std::string>{"hook:start", "update:a", "update:a1", "update:b", "awake:n", "start:n", "hook:end"}));
}

TEST_F(EngineTest, MissingOrMalformedScreenKeepsTheCurrentOne) {
  ASSERT_TRUE(e.open_screen_now("order"));
  Log::get().drain();
  // The last name leads back by a path to a screen that does exist, so it has to be refused for
  // its form and not because the file is absent.
  for (const char* bad : {"nowhere", "malformed", "../screens/order"}) {
    EXPECT_FALSE(e.open_screen_now(bad)) << bad;
    EXPECT_EQ(e.screen().name(), "order");
    EXPECT_NE(t.find("a"), nullptr);
  }
  EXPECT_TRUE(logged("staying on \"order\""));
}

TEST_F(EngineTest, UnknownBehaviourFieldAndHandlerAreLoggedAndTheRestLoads) {
  Log::get().drain();
  ASSERT_TRUE(e.open_screen_now("broken"));
  // Taken once and kept, because four different lines are searched for below.
  auto lines = Log::get().drain();
  auto has = [&](const std::string& s) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(s) != std::string::npos; });
  };
  EXPECT_TRUE(has("broken.json: object \"x\": unknown behaviour c_nothing_like_it"));
  EXPECT_TRUE(has("object \"x\": t_recorder has no field no_such_field"));
  EXPECT_TRUE(has("field in_count does not take \"text\""));
  EXPECT_TRUE(has("object \"btn\": no behaviour offers handler f_missing"));
  EXPECT_NE(t.find("y"), nullptr);
  EXPECT_NE(t.find("x")->get<t_recorder>(), nullptr);
}

TEST_F(EngineTest, TimeScaleThinsWorldFramesButUnscaledBehavioursRunEveryFrame) {
  ASSERT_TRUE(e.open_screen_now("order"));
  auto* scaled = t.find("a")->get<t_recorder>();
  auto* unscaled = t.find("b")->get<t_recorder>();
  unscaled->unscaled = true;
  e.set_time_scale(0.01f);
  // At a scale of 0.01, 300 displayed frames make 300 x 0.01 = 3 world frames. The behaviour
  // marked unscaled counts all 300.
  for (int i = 0; i < 300; ++i) e.frame();
  EXPECT_EQ(unscaled->in_count, 300);
  EXPECT_EQ(scaled->in_count, 3) << "one world frame per hundred displayed frames";
  e.set_time_scale(1);
  // Back at scale 1 the very next frame is a world frame again, taking the count from 3 to 4.
  e.frame();
  EXPECT_EQ(scaled->in_count, 4);
}

TEST_F(EngineTest, HiddenObjectsAwakeButStartOnlyOnceShown) {
  ASSERT_TRUE(e.open_screen_now("order"));
  take_journal();
  SceneObject* parent = e.create("hidden_parent");
  parent->set_active(false);
  SceneObject* c = e.instantiate("prefab/things/card", {}, {}, parent);
  // Awake runs inside instantiate itself, with no frame in between and even under a hidden parent.
  // Only start waits until the object is shown.
  EXPECT_EQ(take_journal(), (std::vector<std::string>{"awake:card"}));
  e.frame();
  EXPECT_EQ(std::count(t_recorder::journal().begin(), t_recorder::journal().end(), "start:card"), 0);
  parent->set_active(true);
  take_journal();
  e.frame();
  // Only the first entry is checked: the overdue start must come before every update of that
  // frame.
  EXPECT_EQ(take_journal().front(), "start:card");
  EXPECT_FALSE(c->removed());
}

TEST_F(EngineTest, TemplateCopiesAreNamedAfterTheirPathAndResolveTheirOwnObjects) {
  ASSERT_TRUE(e.open_screen_now("order"));
  SceneObject* c = e.instantiate("prefab/things/card", {1, 2, 3}, {0, 90, 0});
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->name, "card");
  EXPECT_EQ(t.find("card"), c) << "found at once";
  EXPECT_EQ(c->get<t_recorder>()->g_other, c->find("face"));
  EXPECT_EQ(c->world_position(), (Vec3{1, 2, 3}));
  EXPECT_EQ(e.instantiate("prefab/things/none", {}, {}), nullptr);
  SceneObject* copy = e.clone(*c, {0, 0, 0}, {0, 0, 0});
  EXPECT_EQ(copy->name, "card");
  // Two objects named "face" exist by now, one under the card and one under its copy. Comparing
  // with copy->find tells them apart, where a search of the whole screen would stop at the first.
  EXPECT_EQ(copy->get<t_recorder>()->g_other, copy->find("face")) << "a copy's references point into the copy";
  EXPECT_EQ(copy->get<t_recorder>()->st_label, "card");
}

TEST_F(EngineTest, FieldsAreReadAndSetByName) {
  ASSERT_TRUE(e.open_screen_now("order"));
  auto* rec = t.find("a")->get<t_recorder>();
  // Setting a field takes a function that turns an object's name into the object. No value set
  // here names one, so it can return null.
  auto none = [](const std::string&) -> SceneObject* { return nullptr; };
  std::string error;
  EXPECT_TRUE(rec->fields().set("l_values", nlohmann::json::array({1, 2, 3}), none, error));
  // The first element is good and the second is not. The list must be taken whole or not at all:
  // filling the field while reading would leave it holding just 1.
  EXPECT_FALSE(rec->fields().set("l_values", nlohmann::json::array({1, "x"}), none, error));
  EXPECT_EQ(rec->l_values, (std::vector<int>{1, 2, 3})) << "a rejected value leaves the field as it was";
  EXPECT_FALSE(rec->fields().set("nope", 1, none, error));
  auto j = rec->fields().to_json();
  EXPECT_EQ(j["st_label"], "a");
  EXPECT_EQ(j["g_other"], nullptr);
}

// Angles are in degrees, with pitch on x, yaw on y and roll on z. The two cases that combine
// angles show that yaw is applied last. For {0, 90, 90}, roll takes +x to +y and yaw leaves it
// there, whereas yaw first would have sent +x to -z, which the roll cannot move.
TEST(EulerTest, FollowsTheEngineConventions) {
  struct Case {
    Vec3 euler, in, out;
  } cases[] = {
      {{0, 90, 0}, {0, 0, 1}, {1, 0, 0}},   // yaw 90 turns forward onto +x
      {{90, 0, 0}, {0, 0, 1}, {0, -1, 0}},  // pitch 90 looks down
      {{0, 0, 90}, {1, 0, 0}, {0, 1, 0}},   // roll 90 turns +x onto +y
      {{90, 90, 0}, {0, 1, 0}, {1, 0, 0}},  // pitch first, then yaw: up tips forward, then turns to +x
      {{0, 90, 90}, {1, 0, 0}, {0, 1, 0}},  // roll first, then yaw leaves the rolled +y alone
  };
  for (const auto& c : cases) {
    Vec3 r = Mat3::from_euler(c.euler) * c.in;
    EXPECT_NEAR(r.x, c.out.x, 1e-5) << c.euler.x << "," << c.euler.y << "," << c.euler.z;
    EXPECT_NEAR(r.y, c.out.y, 1e-5);
    EXPECT_NEAR(r.z, c.out.z, 1e-5);
  }
  // The same three angles can be asked back only because the pitch stays between -90 and 90.
  // Straight up or down, yaw and roll turn about the same line and can no longer be told apart.
  Vec3 back = Mat3::from_euler({30, -40, 50}).to_euler();
  EXPECT_NEAR(back.x, 30, 1e-3);
  EXPECT_NEAR(back.y, -40, 1e-3);
  EXPECT_NEAR(back.z, 50, 1e-3);
}

TEST(EulerTest, AnAngleTurnsAsItsRemainderOfAWholeTurnToTheBit) {
  const float angles[] = {0, -0.0f, 1e-30f, 45, -45, 90, 180, -180, 270, 359.99997f, -359.99997f, 360, -360, 360.5f,
                          -725, 1e6f, -3e7f};
  for (float a : angles)
    for (int axis = 0; axis < 3; ++axis) {
      // Only the axis under test is given the angle. With fmod, 360.5 becomes 0.5 and -725 becomes
      // -5: the remainder keeps the sign of the angle.
      Vec3 deg, rest;
      (axis == 0 ? deg.x : axis == 1 ? deg.y : deg.z) = a;
      (axis == 0 ? rest.x : axis == 1 ? rest.y : rest.z) = std::fmod(a, 360.0f);
      Mat3 got = Mat3::from_euler(deg), want = Mat3::from_euler(rest);
      // Compared as bytes because == takes -0 and 0 for equal, and a difference in the sign of a
      // zero must fail here.
      EXPECT_EQ(std::memcmp(&got, &want, sizeof got), 0) << a << " about axis " << axis;
    }
}

TEST(TransformTest, ChildrenFollowParentsAndWorldPositionsRoundTrip) {
  SceneObject parent("p"), *child;
  parent.position = {10, 0, 0};
  parent.rotation = {0, 90, 0};
  parent.scale = {2, 2, 2};
  child = parent.add_child(std::make_unique<SceneObject>("c"));
  child->position = {0, 0, 1};
  // Scale comes first, then rotation, then position: (0, 0, 1) doubles to (0, 0, 2), yaw 90 turns
  // it to (2, 0, 0), and the parent's 10 makes x 12.
  Vec3 w = child->world_position();
  EXPECT_NEAR(w.x, 12, 1e-5);
  EXPECT_NEAR(w.z, 0, 1e-5);
  // A direction takes the parent's turn but not its scale, so its length stays 1 and not 2.
  EXPECT_NEAR(child->forward().x, 1, 1e-5);
  // The parent is undone in reverse. (0, 4, 0) less the position is (-10, 4, 0), turned back it is
  // (0, 4, -10), and halved it gives a local position of (0, 2, -5).
  child->set_world_position({0, 4, 0});
  Vec3 back = child->world_position();
  EXPECT_NEAR(back.x, 0, 1e-4);
  EXPECT_NEAR(back.y, 4, 1e-4);
}

TEST(TransformTest, AxesFollowEveryNewRotationHoweverOftenTheyAreRead) {
  SceneObject parent("p"), *child;
  child = parent.add_child(std::make_unique<SceneObject>("c"));
  struct Case {
    Vec3 parent_turn, child_turn, forward;
  };
  const Case cases[] = {
      {{0, 90, 0}, {0, 0, 0}, {1, 0, 0}},
      {{0, 90, 0}, {0, 90, 0}, {0, 0, -1}},
      {{0, 0, 0}, {0, -90, 0}, {-1, 0, 0}},
      {{-0.0f, 0, 0}, {0, 0, 0}, {0, 0, 1}},
  };
  for (const auto& c : cases) {
    parent.rotation = c.parent_turn;
    child->rotation = c.child_turn;
    // The first read must show the rotation just written, and the second must repeat it. The
    // rotations are plain members assigned directly, so no setter announces the change.
    for (int read = 0; read < 2; ++read) {
      Vec3 f = child->forward();
      EXPECT_NEAR(f.x, c.forward.x, 1e-5) << c.child_turn.y;
      EXPECT_NEAR(f.z, c.forward.z, 1e-5) << c.child_turn.y;
    }
    // Adding the angles is right only because these cases turn about y alone. Turns about
    // different axes do not add up.
    EXPECT_NEAR(child->world_euler().y, Mat3::from_euler(c.parent_turn + c.child_turn).to_euler().y, 1e-3);
  }
}

// Arithmetic with zeros is not neutral: infinity times 0 is NaN, and -0 plus 0 is 0. Even under an
// untouched root, handing back the child's own position could therefore differ from the full
// matrix product, and the odd values below are there to show it.
TEST(TransformTest, AWorldPositionUnderTheRootIsTheRootsProductToTheBit) {
  constexpr float inf = std::numeric_limits<float>::infinity();
  constexpr float nan = std::numeric_limits<float>::quiet_NaN();
  constexpr float tiny = std::numeric_limits<float>::denorm_min();
  struct Root {
    Vec3 position, rotation, scale;
  };
  const Root roots[] = {
      {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},     // untouched
      {{-0.0f, 0, 0}, {0, 0, 0}, {1, 1, 1}},  // a -0 offset keeps some sums at -0
      {{0, 0, 0}, {-0.0f, 0, -0.0f}, {1, 1, 1}},
      {{1, 0, 0}, {0, 0, 0}, {1, 1, 1}},
      {{0, 0, 0}, {0, 30, 0}, {1, 1, 1}},
      {{0, 0, 0}, {0, 0, 0}, {2, 1, 1}},
  };
  const Vec3 positions[] = {{1.5f, -2, 3e7f}, {-0.0f, -1, -2}, {-0.0f, 1, -0.0f}, {-0.0f, -0.0f, -0.0f}, {0, -0.0f, 5},
                            {tiny, -tiny, 0}, {inf, 1, 2}, {-0.0f, inf, 0}, {1, 2, nan}, {-0.0f, -inf, -0.0f}};
  for (const Root& r : roots)
    for (const Vec3& p : positions) {
      SceneObject root("");
      root.position = r.position, root.rotation = r.rotation, root.scale = r.scale;
      SceneObject* child = root.add_child(std::make_unique<SceneObject>("c"));
      child->position = p;
      Vec3 got = child->world_position();
      Vec3 want = root.world_matrix().apply(p);
      // Bytes again: with == a NaN would never match itself, and a wrong sign on a zero would
      // pass.
      EXPECT_EQ(std::memcmp(&got, &want, sizeof got), 0)
          << "root at " << r.position.x << " turned " << r.rotation.y << ", child at " << p.x << "," << p.y << "," << p.z;
    }
}

TEST(TransformTest, AWorldRotationGivenAsAMatrixReadsBackUnderAnyParent) {
  SceneObject root("");
  SceneObject* top = root.add_child(std::make_unique<SceneObject>("top"));
  SceneObject* turned = root.add_child(std::make_unique<SceneObject>("turned"));
  turned->rotation = {0, 90, 30};
  SceneObject* child = turned->add_child(std::make_unique<SceneObject>("child"));
  const Vec3 wanted[] = {{20, -40, 60}, {0, 0, 170}, {-10, 120, 0}};
  // For top, the world rotation is also the local one, as its root is not turned. For child, the
  // parent's turn has to be taken out before storing, or it would count twice when read back.
  for (SceneObject* o : {top, child})
    for (const Vec3& w : wanted) {
      o->set_world_rotation(Mat3::from_euler(w));
      Vec3 back = o->world_euler();
      EXPECT_NEAR(back.x, w.x, 1e-3) << o->name;
      EXPECT_NEAR(back.y, w.y, 1e-3) << o->name;
      EXPECT_NEAR(back.z, w.z, 1e-3) << o->name;
    }
}

TEST(RandomTest, IntegerDrawsIncludeBothEnds) {
  Random r(7);
  bool low = false, high = false;
  // Over 2000 draws from three values, missing an end by chance is out of the question, and the
  // fixed seed makes each run repeat the last.
  for (int i = 0; i < 2000; ++i) {
    int v = r.range(3, 5);
    ASSERT_GE(v, 3);
    ASSERT_LE(v, 5);
    low |= v == 3;
    high |= v == 5;
    float f = r.unit();
    ASSERT_GE(f, 0.0f);
    ASSERT_LT(f, 1.0f);
  }
  EXPECT_TRUE(low && high);
  Random a(42), b(42);
  EXPECT_EQ(a.range(0, 1000000), b.range(0, 1000000)) << "the same seed gives the same draws";
}

}  // namespace
}  // namespace pv::test
