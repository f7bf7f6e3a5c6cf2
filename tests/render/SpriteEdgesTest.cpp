// Flat tiles seen from above (cards, jewels, blocks) show their face alone: their rims would be
// slivers of stretched texture along two edges. Boxes with depth keep their sides.
#include <gtest/gtest.h>

#include <string>

#include "RenderScene.h"
#include "platform/render/Screenshot.h"

namespace pv::test {
namespace {

// Pixels of the picture that are not the black clear colour, a camera looking down on a shape
// that stands off to the lower right, so its right and near sides would face the camera.
int lit_pixels(const std::string& shape) {
  RenderScene scene;
  std::string screen = R"({"objects":[
   {"name":"cam","position":[0,60,0],"rotation":[90,0,0],"camera":{"fov":60,"clear_color":[0,0,0,1]}},
   )" + shape + "]}";
  EXPECT_TRUE(scene.open("tile", screen));
  Frame f(Screenshot::capture(scene.engine()));
  int lit = 0;
  for (int y = 0; y < f.height(); y += 2)
    for (int x = 0; x < f.width(); x += 2) {
      Color c = f.at(x, y);
      lit += c.r + c.g + c.b > 0.05f;
    }
  return lit;
}

TEST(SpriteEdges, AFlatTileSeenFromAboveShowsItsFaceAndNoRims) {
  int face = lit_pixels(R"({"name":"face","position":[14,0.75,-14],"rotation":[90,0,0],
    "shape":{"kind":"quad","size":[10,10,1]},"material":{"color":[1,0.2,0.2,1]}})");
  int tile = lit_pixels(R"({"name":"tile","position":[14,0,-14],"shape":{"kind":"box","size":[10,10,10]},
    "scale":[1,0.15,1],"material":{"color":[1,0.2,0.2,1]}})");
  ASSERT_GT(face, 100);
  EXPECT_NEAR(tile, face, face * 0.01) << "the tile covers what its top face covers";
}

TEST(SpriteEdges, ABoxWithDepthKeepsItsSides) {
  int face = lit_pixels(R"({"name":"face","position":[14,0.75,-14],"rotation":[90,0,0],
    "shape":{"kind":"quad","size":[10,10,1]},"material":{"color":[1,0.2,0.2,1]}})");
  int cube = lit_pixels(R"({"name":"cube","position":[14,-4.25,-14],"shape":{"kind":"box","size":[10,10,10]},
    "material":{"color":[1,0.2,0.2,1]}})");
  EXPECT_GT(cube, face * 1.1) << "its sides show beside the top";
}

}  // namespace
}  // namespace pv::test
