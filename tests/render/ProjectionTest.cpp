#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>

#include "RenderScene.h"
#include "platform/engine/CameraMath.h"
#include "platform/render/Projector.h"
#include "platform/render/Screenshot.h"

namespace pv::test {
namespace {

std::unique_ptr<SceneObject> make_camera(const Vec3& position, const Vec3& rotation, float fov, float ortho,
                                         std::array<float, 4> viewport) {
  auto cam = std::make_unique<SceneObject>("cam");
  cam->position = position;
  cam->rotation = rotation;
  Camera c;
  c.fov = fov;
  c.ortho_size = ortho;
  for (int i = 0; i < 4; ++i) c.viewport[i] = viewport[i];
  cam->camera = c;
  return cam;
}

TEST(Projection, KnownPointsLandWhereTheFieldOfViewSays) {
  auto cam = make_camera({0, 0, 0}, {0, 0, 0}, 90, 0, {0, 0, 1, 1});
  CameraMath math(*cam, 720, 1280);
  Projector proj(*cam, 720, 1280);
  float x, y;
  // Straight ahead: the middle of the screen.
  ASSERT_TRUE(math.project({0, 0, 10}, x, y));
  EXPECT_FLOAT_EQ(x, 360);
  EXPECT_FLOAT_EQ(y, 640);
  // At 90° the top edge of the view is at 45°: y = z.
  math.project({0, 9.999f, 10}, x, y);
  EXPECT_NEAR(y, 1280, 0.2f);
  float sx, sy;
  proj.pixel(proj.to_camera({0, 9.999f, 10}), sx, sy);
  EXPECT_NEAR(sy, 0, 0.2f) << "the renderer counts rows from the top";
  // Half the height of the view across at the screen's aspect.
  math.project({10 * 720.0f / 1280 * 0.5f, 0, 10}, x, y);
  EXPECT_NEAR(x, 540, 0.01f);
}

TEST(Projection, RendererAgreesWithCameraMathForEveryKindOfCamera) {
  struct Case {
    const char* what;
    Vec3 position, rotation;
    float fov, ortho;
    std::array<float, 4> viewport;
  } cases[] = {
      {"perspective, looking down", {0, 30, 0}, {90, 0, 0}, 60, 0, {0, 0, 1, 1}},
      {"perspective, turned and tilted, upper half", {5, 12, -30}, {20, 35, 10}, 50, 0, {0, 0.5f, 1, 0.5f}},
      {"orthographic, player 2's half", {0, 50, 0}, {90, 180, 0}, 60, 40, {0, 0.5f, 1, 0.5f}},
      {"orthographic, side strip", {-3, 2, -8}, {0, -20, 0}, 60, 7, {0.25f, 0, 0.5f, 1}},
  };
  const Vec3 points[] = {{0, 0, 0}, {3, 1, 4}, {-7, 2, 9}, {1.5f, -2, 20}, {10, 0, -3}};
  for (const auto& c : cases) {
    auto cam = make_camera(c.position, c.rotation, c.fov, c.ortho, c.viewport);
    CameraMath math(*cam, 720, 1280);
    Projector proj(*cam, 720, 1280);
    for (const Vec3& p : points) {
      float mx = 0, my = 0, depth = 0;
      math.project(p, mx, my, &depth);
      if (depth <= proj.near_clip()) continue;
      float rx, ry;
      proj.pixel(proj.to_camera(p), rx, ry);
      EXPECT_NEAR(rx, mx, 0.01f) << c.what;
      EXPECT_NEAR(ry, 1280 - my, 0.01f) << c.what;
    }
  }
}

TEST(Projection, NearPlaneClipKeepsOnlyWhatIsInFront) {
  Projector::ClipPolygon square = {{{-1, 0, -1}, 0, 0}, {{1, 0, -1}, 1, 0}, {{1, 0, 3}, 1, 1}, {{-1, 0, 3}, 0, 1}};
  auto kept = Projector::clip_near(square, 1);
  ASSERT_EQ(kept.size(), 4u);
  for (const auto& v : kept) {
    EXPECT_GE(v.p.z, 1 - 1e-5f);
    // Texture coordinates follow the cut: z = 1 is half way along v.
    if (std::fabs(v.p.z - 1) < 1e-5f) {
      EXPECT_NEAR(v.v, 0.5f, 1e-5f);
    }
  }
  EXPECT_TRUE(Projector::clip_near({{{0, 0, -2}, 0, 0}, {{1, 0, -2}, 0, 0}, {{0, 1, -2}, 0, 0}}, 0.3f).empty());
}

// A red box straight below a camera that looks down from the upper half of the screen; the
// lower half belongs to a green-clearing camera.
const char* kSplit = R"({"objects":[
 {"name":"top","position":[0,20,0],"rotation":[90,0,0],"camera":{"fov":60,"viewport":[0,0.5,1,0.5],"clear_color":[0,0,1,1]}},
 {"name":"bottom","position":[0,20,100],"rotation":[90,0,0],"camera":{"fov":60,"viewport":[0,0,1,0.5],"clear_color":[0,1,0,1],"depth":1}},
 {"name":"box","position":[4,0,2],"shape":{"kind":"box","size":[2,2,2]},"material":{"color":[1,0,0,1]}}
]})";

TEST(Viewport, ACameraDrawsOnlyIntoItsPartOfTheScreen) {
  RenderScene scene;
  ASSERT_TRUE(scene.open("split", kSplit));
  Frame f(Screenshot::capture(scene.engine()));
  ASSERT_TRUE(f.ok());
  ASSERT_EQ(f.width(), 720);
  ASSERT_EQ(f.height(), 1280);
  EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u) << "screenshots need no video subsystem";
  // Clear colours split the screen at its middle row, counted from the bottom-left.
  EXPECT_TRUE(near(f.at_bottom_left(10, 1270), {0, 0, 1, 1})) << describe(f.at_bottom_left(10, 1270));
  EXPECT_TRUE(near(f.at_bottom_left(10, 660), {0, 0, 1, 1})) << describe(f.at_bottom_left(10, 660));
  EXPECT_TRUE(near(f.at_bottom_left(10, 620), {0, 1, 0, 1})) << describe(f.at_bottom_left(10, 620));
  EXPECT_TRUE(near(f.at_bottom_left(700, 10), {0, 1, 0, 1}));
  // The box's top face appears where CameraMath puts the box, in the upper half only.
  SceneObject* top = scene.engine().screen().find("top");
  float x, y;
  ASSERT_TRUE(CameraMath(*top, 720, 1280).project({4, 1, 2}, x, y));
  EXPECT_GT(y, 640);
  Color seen = f.at_bottom_left(x, y);
  EXPECT_GT(seen.r, 0.6f) << describe(seen);
  EXPECT_LT(seen.g, 0.2f) << describe(seen);
  // Projected into the lower half the same world point would be at y - 640: not drawn there.
  EXPECT_TRUE(near(f.at_bottom_left(x, y - 640), {0, 1, 0, 1})) << describe(f.at_bottom_left(x, y - 640));
}

TEST(Viewport, FacesAreSortedFarToNear) {
  // A small near box in front of a large far one, seen from the side: the near one shows.
  RenderScene scene;
  ASSERT_TRUE(scene.open("depth", R"({"objects":[
   {"name":"cam","position":[0,0,-20],"camera":{"fov":60,"clear_color":[0,0,0,1]}},
   {"name":"near","position":[0,0,-10],"shape":{"kind":"box","size":[1,1,1]},"material":{"color":[1,0,0,1]}},
   {"name":"far","position":[0,0,10],"shape":{"kind":"box","size":[12,12,1]},"material":{"color":[0,0,1,1]}}
  ]})"));
  Frame f(Screenshot::capture(scene.engine()));
  Color centre = f.at_bottom_left(360, 640);
  EXPECT_GT(centre.r, 0.3f) << describe(centre);
  EXPECT_LT(centre.b, 0.1f) << describe(centre);
  Color beside = f.at_bottom_left(360 + 150, 640);
  EXPECT_GT(beside.b, 0.3f) << describe(beside);
}

}  // namespace
}  // namespace pv::test
