// Every shipped stage on the real screen: a line may run around the grid, one position outside
// it on each side, so that ring must be in sight of the player's camera and clear of the band
// with the gauges and items along the player's edge.
#include "sachunsung_screen.h"

#include <algorithm>

namespace pv::test {
namespace {

using Keys = SachunsungScreen::Keys;

constexpr int kStages = 36;
constexpr float kMargin = 4;  // pixels: half a line's stroke

// How far the band of a half reaches in from the screen's edge, in pixels.
float band_depth(SachunsungScreen& s) {
  SceneObject* band = s.app.find("g_0/i_band");
  SceneObject* half = s.app.find("g_0");
  EXPECT_TRUE(band && band->widget && half);
  if (!band || !band->widget || !half) return 0;
  return half->position.y + band->position.y + band->widget->height / 2;
}

// The screen pixels of the ring of positions around board p's grid, through the main camera;
// false for a position the camera cannot show.
bool ring_on_screen(SachunsungScreen& s, int p, std::vector<Vec3>& out) {
  c_game_sachunsung& g = s.g(p);
  const float P = g.fl_scale * 10;
  const int w = g.in_x_num - 1, h = g.in_z_num;
  const Vec3 o = g.g_point->world_position();
  const bool turned = p == 1;
  CameraMath cam(*s.app.find("Main Camera"), 720, 1280);
  bool all = true;
  for (int z = -1; z <= h; ++z)
    for (int x = -1; x <= w; ++x) {
      if (z != -1 && z != h && x != -1 && x != w) continue;
      Vec3 at = turned ? Vec3{o.x - x * P, 0, o.z + z * P} : Vec3{o.x + x * P, 0, o.z - z * P};
      float px = 0, py = 0;
      if (!cam.project(at, px, py)) {
        all = false;
        continue;
      }
      out.push_back({px, py, 0});
    }
  return all;
}

struct Mode {
  int gametype;
  int boards;
};

class StageLayout : public ::testing::TestWithParam<Mode> {};

TEST_P(StageLayout, TheRingAroundEveryGridIsInSightAndClearOfTheBands) {
  const Mode m = GetParam();
  for (int n = 0; n < kStages; ++n) {
    SachunsungScreen s(Keys().mode(m.gametype).on_stage(n));
    const float band = band_depth(s);
    for (int p = 0; p < m.boards; ++p) {
      if (p == 1) s.app.frames(1);  // board 1 lays out board 0's deal a frame later
      std::vector<Vec3> ring;
      EXPECT_TRUE(ring_on_screen(s, p, ring)) << "stage " << n + 1 << " board " << p;
      // Board 0 below the middle, board 1 above it; each half keeps its band at its edge. The
      // two boards' top rings meet on the middle line.
      const float low = p == 0 ? band + kMargin : 640 - 0.5f, high = p == 0 ? 640 + 0.5f : 1280 - band - kMargin;
      for (const Vec3& v : ring) {
        EXPECT_TRUE(v.x >= kMargin && v.x <= 720 - kMargin && v.y >= low && v.y <= high)
            << "stage " << n + 1 << " board " << p << ": a line around the grid at (" << v.x << ", " << v.y
            << ") would be out of sight or under the band";
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, StageLayout, ::testing::Values(Mode{0, 1}, Mode{2, 2}),
                         [](const ::testing::TestParamInfo<Mode>& i) {
                           return i.param.gametype == 0 ? std::string("Mission") : std::string("TwoBoards");
                         });

}  // namespace
}  // namespace pv::test
