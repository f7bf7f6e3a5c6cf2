/*
 * Checks that particle effects and named animations follow the count of frames and change only how
 * an object looks. Some tests open a small scene, attach behaviours by name and step it frame by
 * frame, then read object state or captured pixels. Others skip the engine and ask
 * ParticleLook::at_age or AnimationLook::of for the look at a chosen time. Both routes rest on the
 * same idea: a behaviour advances a time, and the look is worked out from that time, while the
 * object's own position and scale stay as the logic set them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "RenderScene.h"
#include "platform/render/AnimationLook.h"
#include "platform/render/ParticleLook.h"
#include "platform/render/Screenshot.h"

namespace pv::test {
namespace {

// Pins the end of a burst to the exact frame: with a lifetime of 0.5 s, the object must still be
// there after 29 frames and be gone after 30.
TEST(Particles, ABurstLastsItsLifetimeInFramesThenRemovesItsObject) {
  RenderScene scene;
  scene.folder().write("prefab/particle/p_test.json", R"({"particles":{"count":20,"lifetime":0.5,"speed":4,"size":0.5,
    "color":[1,0.5,0,1]},"behaviours":["c_particle_burst"]})");
  ASSERT_TRUE(scene.open("burst", R"({"objects":[
   {"name":"cam","position":[0,0,-10],"camera":{"fov":60,"clear_color":[0,0,0,1]}}]})"));
  Engine& e = scene.engine();
  SceneObject* p = e.instantiate("prefab/particle/p_test", {0, 0, 0}, {0, 0, 0});
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->name, "p_test");
  scene.frames(10);
  {
    Frame f(Screenshot::capture(e));
    // Samples every fourth pixel of a 400 by 400 square round the middle of the canvas, where the
    // camera sees the origin. The background is cleared to black, so red above 0.3 can only come
    // from particles.
    int lit = 0;
    for (int y = 440; y < 840; y += 4)
      for (int x = 160; x < 560; x += 4) lit += f.at_bottom_left(x, y).r > 0.3f;
    EXPECT_GT(lit, 20) << "the particles are drawn";
  }
  scene.frames(19);  // 29 frames: 0.483 s at 60 frames per second
  EXPECT_NE(e.screen().find("p_test"), nullptr);
  scene.frames(1);
  EXPECT_EQ(e.screen().find("p_test"), nullptr) << "gone once half a second of frames has passed";
}

TEST(Particles, EveryShippedEffectTemplateCarriesAnEmitterThatRuns) {
  RenderScene scene;
  const std::string shipped = std::string(PARVELLO_ASSETS_DIR) + "/prefab/particle";
  // The recursive copy creates the particle folder itself but not its parent, so prefab has to
  // exist first.
  std::filesystem::create_directories(scene.folder().path() + "/prefab");
  std::filesystem::copy(shipped, scene.folder().path() + "/prefab/particle", std::filesystem::copy_options::recursive);
  ASSERT_TRUE(scene.open("effects", R"({"objects":[]})"));
  int found = 0;
  // The board games' own looks of the effects live in a folder below.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(shipped)) {
    if (!entry.is_regular_file()) continue;
    // Turns a file path into the name instantiate takes: sub/p_a.json below the shipped folder
    // becomes sub/p_a.
    std::string name = std::filesystem::relative(entry.path(), shipped).replace_extension().string();
    SceneObject* o = scene.engine().instantiate("prefab/particle/" + name, {0, 0, 0}, {0, 0, 0});
    ASSERT_NE(o, nullptr) << name;
    ++found;
    // Has to stop the test on failure, because the next lines read through the optional.
    ASSERT_TRUE(o->particles.has_value()) << name;
    EXPECT_GT(o->particles->count, 0) << name;
    EXPECT_GT(o->particles->lifetime, 0) << name;
    // The file name decides which behaviour is required: a name ending in _loop must repeat, and
    // the others must burst and end. Child parts must burst in either case.
    bool loops = name.ends_with("_loop");
    EXPECT_NE(o->behaviour(loops ? "c_particle_loop" : "c_particle_burst"), nullptr) << name;
    for (const auto& part : o->children()) {
      ASSERT_TRUE(part->particles.has_value()) << name << "/" << part->name;
      EXPECT_LE(part->particles->lifetime, o->particles->lifetime) << name << ": a part outlives its effect";
      EXPECT_NE(part->behaviour("c_particle_burst"), nullptr) << name << "/" << part->name;
    }
  }
  // Keeps the test from passing on an empty folder, where the loop above would check nothing.
  EXPECT_GE(found, 10);
  scene.frames(120);
  EXPECT_EQ(scene.engine().screen().find("p_exp02"), nullptr) << "bursts are over within two seconds";
  EXPECT_NE(scene.engine().screen().find("p_star_loop"), nullptr) << "loops last";
}

// Equal arguments must give equal particles, so a burst can be worked out anew for each frame
// without storing its particles. At an age equal to the lifetime nothing is left, and the eight
// particles still in the reused vector must be cleared.
TEST(Particles, TheSameBurstLooksTheSameAndFadesOut) {
  ParticleEmitter e;
  e.count = 8;
  e.lifetime = 1;
  e.age = 0.5f;
  std::vector<ParticleLook::Particle> a, b;
  ParticleLook::at_age(e, {1, 2, 3}, 1, 42, a);
  ParticleLook::at_age(e, {1, 2, 3}, 1, 42, b);
  ASSERT_EQ(a.size(), 8u);
  for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i].position, b[i].position);
  EXPECT_LT(a[0].color.a, e.color.a);
  e.age = 1;
  ParticleLook::at_age(e, {0, 0, 0}, 1, 42, a);
  EXPECT_TRUE(a.empty());
}

TEST(Particles, EachStyleSpreadsItsParticlesItsOwnWay) {
  struct Case {
    const char* style;
    bool on_floor;     // every particle stays at the centre's height
    bool same_reach;   // every particle as far from the centre as the others
    size_t particles;  // how many are drawn of the 12
  };
  const Case cases[] = {{"", false, false, 12}, {"flat", true, false, 12}, {"ring", true, true, 12}, {"flash", true, true, 1}};
  // Off the origin on all axes, so a style that ignores the centre it is given shows up in the
  // height and reach checks.
  const Vec3 centre{10, 5, -3};
  for (const Case& c : cases) {
    ParticleEmitter e;
    e.style = c.style;
    e.count = 12;
    e.lifetime = 1;
    e.age = 0.4f;
    std::vector<ParticleLook::Particle> out;
    ParticleLook::at_age(e, centre, 2, 7, out);
    ASSERT_EQ(out.size(), c.particles) << c.style;
    // Each flag holds only if all particles agree, and it is compared with the expected value both
    // ways: a style meant to scatter fails if its particles happen to line up. The single particle
    // of a flash is measured against itself, so its reach always matches.
    bool floor = true, same = true;
    float reach = (out[0].position - centre).length();
    for (const auto& q : out) {
      floor = floor && std::fabs(q.position.y - centre.y) < 1e-4f;
      same = same && std::fabs((q.position - centre).length() - reach) < 1e-3f;
    }
    EXPECT_EQ(floor, c.on_floor) << c.style;
    EXPECT_EQ(same, c.same_reach) << c.style;
  }
  ParticleEmitter flash;
  flash.style = "flash";
  flash.lifetime = 1;
  std::vector<ParticleLook::Particle> early, late;
  flash.age = 0.1f;
  ParticleLook::at_age(flash, centre, 1, 7, early);
  flash.age = 0.8f;
  ParticleLook::at_age(flash, centre, 1, 7, late);
  EXPECT_GT(late[0].size, early[0].size) << "a flash swells";
  EXPECT_LT(late[0].color.a, early[0].color.a) << "and fades";
}

TEST(Animation, AOneShotPlaysOnceAndThenRestsSoTheStillScreenIsNotDrawnAgain) {
  RenderScene scene;
  ASSERT_TRUE(scene.open("shake", R"({"objects":[
   {"name":"jewel","shape":{"kind":"box","size":[9,1,9]},"animator":{"animation":"shake"},"behaviours":["c_animation"]}]})"));
  SceneObject* j = scene.engine().screen().find("jewel");
  // Six frames are 0.1 s, in the middle of the shake. The 30 frames that follow bring it to 0.6 s,
  // past its end.
  scene.frames(6);
  EXPECT_NE(AnimationLook::of(*j).shift_x, 0.0f) << "shaking";
  EXPECT_EQ(j->position, (Vec3{0, 0, 0})) << "in the look only";
  scene.frames(30);
  EXPECT_FALSE(j->animator->playing) << "over after " << AnimationLook::length("shake") << " s";
  EXPECT_TRUE(AnimationLook::of(*j).at_rest());
  // The time must stand still as well, not just the look, since a time that kept running would
  // count as a change to the screen.
  float time = j->animator->time;
  scene.frames(5);
  EXPECT_EQ(j->animator->time, time) << "nothing moves any more";
}

TEST(Animation, NamedAnimationsAdvanceByFramesAtTheAnimatorSpeed) {
  RenderScene scene;
  ASSERT_TRUE(scene.open("anim", R"({"objects":[
   {"name":"b_ready","position":[360,640,0],"scale":[2,2,2],"widget":{"kind":"button","size":[100,100]},
    "animator":{"animation":"pulse","speed":2},"behaviours":["c_animation"]}]})"));
  SceneObject* b = scene.engine().screen().find("b_ready");
  scene.frames(30);
  EXPECT_NEAR(b->animator->time, 1.0f, 1e-4f) << "30 frames at speed 2 are one second of animation";
  EXPECT_EQ(b->scale, (Vec3{2, 2, 2})) << "the look pulses; the logic's scale stays";
  b->animator->playing = false;
  scene.frames(5);
  EXPECT_NEAR(b->animator->time, 1.0f, 1e-4f) << "a stopped animation keeps its time";
}

TEST(Animation, EachNamedAnimationChangesItsPartOfTheLook) {
  // Builds an animator without a scene or behaviour, so the look depends on nothing but the name,
  // the time and the playing flag.
  auto at = [](const char* name, float t, bool playing = true) {
    Animator a;
    a.animation = name;
    a.time = t;
    a.playing = playing;
    return AnimationLook::of(a);
  };
  EXPECT_NEAR(at("pulse", 0.25f).scale, 1.08f, 1e-4f);
  EXPECT_EQ(at("blink", 0.25f).alpha, 1.0f);
  // Blink switches instead of fading: full alpha in the first half of the second, none in the
  // second half.
  EXPECT_EQ(at("blink", 0.75f).alpha, 0.0f);
  EXPECT_FALSE(at("color_loop", 0.5f).tint == (Color{1, 1, 1, 1}));
  EXPECT_NEAR(at("spin", 0.5f).spin_deg, 90.0f, 1e-3f);
  EXPECT_TRUE(at("pulse", 0.25f, false).at_rest()) << "stopped: at rest";
  EXPECT_TRUE(at("wobble", 0.25f).at_rest()) << "an animation this renderer does not know changes nothing";
  // The duck's: a jump tilts it up and settles, a death rolls it onto its back.
  EXPECT_GT(at("jump", 0.1f).spin_deg, at("jump", 0.3f).spin_deg);
  EXPECT_TRUE(at("jump", 0.6f).at_rest());
  // Unlike the one-shots, this one does not return to rest; long after the roll the angle must
  // still be exactly 180.
  EXPECT_EQ(at("die", 2.0f).spin_deg, 180.0f);
  // The board games' one-shots: a pop swells and settles, a shake sways and settles.
  EXPECT_GT(at("pop", 0.15f).scale, 1.2f);
  EXPECT_TRUE(at("pop", 0.35f).at_rest());
  EXPECT_NE(at("shake", 0.05f).shift_x, 0.0f);
  EXPECT_TRUE(at("shake", 0.45f).at_rest());
}

TEST(Animation, ABlinkingWidgetVanishesInItsOffHalf) {
  RenderScene scene;
  ASSERT_TRUE(scene.open("blink", R"({"objects":[
   {"name":"t_info","position":[360,640,0],"widget":{"kind":"image","size":[200,200],"color":[1,1,1,1]},
    "animator":{"animation":"blink"},"behaviours":["c_animation"],
    "children":[{"name":"inner","position":[0,0,0],"widget":{"kind":"image","size":[50,50],"color":[1,0,0,1]}}]}]})"));
  scene.frames(15);  // a quarter second: on
  {
    Frame f(Screenshot::capture(scene.engine()));
    // The outer image spans x 260 to 460 and the inner one 335 to 385, so x = 300 shows the parent
    // alone. The inner image is red, and below, x = 360 would stay red if the child were still
    // drawn.
    EXPECT_TRUE(near(f.at_bottom_left(300, 640), {1, 1, 1, 1}));
  }
  scene.frames(30);  // three quarters: off, children too
  Frame f(Screenshot::capture(scene.engine()));
  EXPECT_TRUE(near(f.at_bottom_left(300, 640), {0, 0, 0, 1}));
  EXPECT_TRUE(near(f.at_bottom_left(360, 640), {0, 0, 0, 1}));
}

}  // namespace
}  // namespace pv::test
