// What the players see of the tank battle on a 540 × 960 phone window, in every mode: each tank
// whole, between the control bands and big enough to read, its shots visible, and (with four
// players) the whole floor.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/CameraMath.h"
#include "platform/engine/Canvas.h"
#include "zezaduduvo_screen.h"

namespace pv::test {
namespace {

constexpr int kWidth = 540, kHeight = 960;

// The window pixels of a world point, failing when the camera does not see it.
struct View {
  explicit View(ZezaScreen& s) : math(*s.app.find("Main Camera"), kWidth, kHeight), canvas(kWidth, kHeight) {
    s.engine().screen().each([&](SceneObject& o) {
      if (o.widget && o.active_in_hierarchy() && o.widget->color.a > 0) widgets.push_back(&o);
    });
  }
  // The window pixel of a point; `why` names it in a failure.
  Vec3 pixel(const Vec3& world, const std::string& why) const {
    float px = 0, py = 0;
    EXPECT_TRUE(math.project(world, px, py)) << why << " is outside the camera's view";
    return {px, py, 0};
  }
  void expect_clear(const Vec3& world, const std::string& why) const {
    Vec3 p = pixel(world, why);
    Vec3 at = canvas.to_canvas(p.x, p.y);
    for (SceneObject* w : widgets) EXPECT_FALSE(Canvas::contains(*w, at)) << why << " lies under " << w->name;
  }
  CameraMath math;
  Canvas canvas;
  std::vector<SceneObject*> widgets;  // what is drawn over the arena
};

std::vector<Vec3> corners(const SceneObject& piece) {
  Affine m = piece.world_matrix();
  Vec3 h = piece.shape->size * 0.5f;
  if (piece.shape->kind == ShapeKind::quad) h.z = 0;
  std::vector<Vec3> out;
  for (float x : {-h.x, h.x})
    for (float y : {-h.y, h.y})
      for (float z : {-h.z, h.z}) out.push_back(m.apply({x, y, z}));
  return out;
}

// Every corner of every drawn piece below an object.
std::vector<Vec3> drawn_corners(SceneObject& o) {
  std::vector<Vec3> out;
  for (const auto& child : o.children()) {
    if (child->shape && child->active) {
      std::vector<Vec3> c = corners(*child);
      out.insert(out.end(), c.begin(), c.end());
    }
    std::vector<Vec3> below = drawn_corners(*child);
    out.insert(out.end(), below.begin(), below.end());
  }
  return out;
}

struct Mode {
  int gametype;
  float tank_px;  // the least a tank measures across
};

class ZezaLayout : public ::testing::TestWithParam<Mode> {};

TEST_P(ZezaLayout, EveryTankIsWholeBetweenTheBandsAndBigEnoughToRead) {
  const Mode mode = GetParam();
  // Every tank look, so whichever the match draws measures up.
  for (unsigned seed = 1; seed <= 8; ++seed) {
    ZezaScreen s({.gametype = mode.gametype, .seed = seed});
    s.app.frames(1);  // the camera has framed the tanks
    View view(s);
    for (int p = 0; p < s.cam().in_tank_n; ++p) {
      std::string who = "player " + std::to_string(p + 1) + "'s tank (seed " + std::to_string(seed) + ")";
      float left = 1e9f, right = -1e9f;
      for (const Vec3& c : drawn_corners(s.tank(p))) {
        view.expect_clear(c, who);
        Vec3 px = view.pixel(c, who);
        left = std::min(left, px.x);
        right = std::max(right, px.x);
      }
      EXPECT_GE(right - left, mode.tank_px) << who << " in mode " << mode.gametype;
      for (const Vec3& c : drawn_corners(*s.g(p).g_mark)) view.expect_clear(c, who + "'s marker");
      // The floor a cell and a third around the tank, where it drives next.
      Vec3 t = s.tank(p).world_position();
      for (float dx : {-130.0f, 130.0f})
        for (float dz : {-130.0f, 130.0f}) view.expect_clear({t.x + dx, 0, t.z + dz}, "the floor around " + who);
    }
  }
}

TEST_P(ZezaLayout, EveryKindOfShotIsAtLeastTenPixelsWhereItLeavesEachTank) {
  const Mode mode = GetParam();
  ZezaScreen s({.gametype = mode.gametype});
  s.clear_arena();
  View view(s);
  Vec3 across = s.app.find("Main Camera")->right();
  for (int p = 0; p < s.cam().in_tank_n; ++p)
    for (int type = 0; type <= 4; ++type) {
      s.g(p).f_fire(type);
      SceneObject* b = s.app.find("bullet" + std::to_string(type));
      ASSERT_NE(b, nullptr);
      Vec3 at = b->world_position();
      float half = b->shape->size.x * 0.5f;  // across the screen as it leaves a tank
      std::string who = "player " + std::to_string(p + 1) + "'s shot " + std::to_string(type);
      float w = view.pixel(at + across * half, who).x - view.pixel(at - across * half, who).x;
      EXPECT_GE(w, 10.0f) << who << " in mode " << mode.gametype;
      s.engine().destroy(b);
      s.app.frames(1);
    }
}

// Wherever on its own half or across the middle one tank drives while the other waits at its
// start, the camera's rules keep both whole between the bands.
TEST(ZezaLayout, ATankDrivenToAnEdgeOrCornerOfItsHalfStaysInViewWithTheOther) {
  const float edge = 1150;
  // Player 1's half is towards -z; player 2's places are these turned over.
  const Vec3 places[] = {{0, 0, -edge}, {-edge, 0, -edge}, {edge, 0, -edge}, {-edge, 0, 0}, {edge, 0, 0}, {0, 0, 0}, {0, 0, edge}};
  for (int p : {0, 1})
    for (Vec3 at : places) {
      if (p == 1) at = {-at.x, 0, -at.z};
      ZezaScreen s({.gametype = 2});
      s.clear_arena();
      s.place(s.tank(p), at.x, at.z);
      s.app.frames(2);  // framed anew around the moved tank
      View view(s);
      for (int q : {0, 1}) {
        std::string who = "player " + std::to_string(q + 1) + "'s tank with player " + std::to_string(p + 1) + "'s at " +
                          std::to_string(int(at.x)) + "," + std::to_string(int(at.z));
        for (const Vec3& c : drawn_corners(s.tank(q))) view.expect_clear(c, who);
      }
    }
}

// With four, each tank driven to the corner or the two edges of its own quarter, or to the
// middle, while the others wait at their starts: all four stay whole between the bands.
TEST(ZezaLayout, WithFourATankDrivenAboutItsQuarterStaysInViewWithTheOthers) {
  const float k = 1150.0f / 800;  // from a start cell out to the edge of the floor
  for (int p = 0; p < 4; ++p) {
    Vec3 start;
    {
      ZezaScreen s({.gametype = 4});
      start = s.tank(p).world_position();
    }
    for (Vec3 at : {Vec3{start.x * k, 0, start.z * k}, Vec3{0, 0, start.z * k}, Vec3{start.x * k, 0, 0}, Vec3{}}) {
      ZezaScreen s({.gametype = 4});
      s.clear_arena();
      s.place(s.tank(p), at.x, at.z);
      s.app.frames(2);
      View view(s);
      for (int q = 0; q < 4; ++q) {
        std::string who = "player " + std::to_string(q + 1) + "'s tank with player " + std::to_string(p + 1) + "'s at " +
                          std::to_string(int(at.x)) + "," + std::to_string(int(at.z));
        for (const Vec3& c : drawn_corners(s.tank(q))) view.expect_clear(c, who);
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, ZezaLayout,
                         ::testing::Values(Mode{0, 48}, Mode{1, 48}, Mode{2, 48}, Mode{3, 32}, Mode{4, 32}),
                         [](const auto& info) { return "mode" + std::to_string(info.param.gametype); });

TEST(ZezaLayout, WithFourPlayersTheWholeFloorIsInViewBetweenTheBands) {
  for (int gametype : {3, 4}) {
    ZezaScreen s({.gametype = gametype});
    s.app.frames(1);
    View view(s);
    for (float x : {-1250.0f, 1250.0f})
      for (float z : {-1250.0f, 1250.0f})
        view.expect_clear({x, 0, z}, "the floor's corner " + std::to_string(int(x)) + "," + std::to_string(int(z)));
  }
}

}  // namespace
}  // namespace pv::test
