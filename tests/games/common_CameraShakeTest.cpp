/*
 * Steps a camera shake by hand with chosen draws in place of random ones, so that each offset and
 * the return to rest are predictable.
 */
#include <gtest/gtest.h>

#include "games/common/CameraShake.h"
#include "platform/engine/SceneObject.h"

namespace pv::test {
namespace {

TEST(CameraShake, OddCountsMoveTheCameraAndEvenCountsBringItBack) {
  SceneObject cam("Main Camera0");
  cam.position = {5, 40, -120};
  CameraShake shake;
  shake.pos0 = cam.position;
  shake.start(2, 30);
  std::vector<std::pair<int, int>> draws;
  auto top = [&](int a, int b) {
    draws.push_back({a, b});
    return b;
  };
  shake.step(cam, top);  // count 29: odd
  // 29 / 2 is 14 in whole numbers, giving the range -14 to 13; the draw of 13 moves x from 5 to
  // 18.
  EXPECT_EQ(draws.back(), (std::pair<int, int>{-14, 13}));
  EXPECT_FLOAT_EQ(cam.position.x, 18);
  shake.step(cam, top);  // count 28: even
  EXPECT_FLOAT_EQ(cam.position.x, 5);
  EXPECT_FLOAT_EQ(cam.position.y, 40) << "only x shakes";
}

TEST(CameraShake, EndsAtRestWithItsCountBackAt80) {
  SceneObject cam("Main Camera0");
  CameraShake shake;
  shake.start(12, 3);
  auto low = [](int a, int) { return a; };
  shake.step(cam, low);
  shake.step(cam, low);
  EXPECT_TRUE(shake.bo_camshake);
  // Displaced on purpose: the third and last step must write the rest position, not merely add no
  // offset.
  cam.position.x = 99;
  shake.step(cam, low);
  EXPECT_FALSE(shake.bo_camshake);
  EXPECT_EQ(shake.in_camshake_n, 80);
  EXPECT_FLOAT_EQ(cam.position.x, 0);
}

TEST(CameraShake, ACountBelowThePowerDrawsNothing) {
  SceneObject cam("Main Camera0");
  CameraShake shake;
  shake.start(12, 6);
  int lo = 1, hi = -1;
  shake.step(cam, [&](int a, int b) {
    lo = a;
    hi = b;
    return a;
  });
  // The first count is 5, and 5 / 12 is 0 in whole numbers.
  EXPECT_EQ(lo, 0);
  EXPECT_EQ(hi, 0);
  EXPECT_FLOAT_EQ(cam.position.x, 0);
}

}  // namespace
}  // namespace pv::test
