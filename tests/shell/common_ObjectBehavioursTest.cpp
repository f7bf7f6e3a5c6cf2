/*
 * Opens one screen with a c_autodestroy object and a red c_disappear object, then steps frames and
 * watches when each fades or is gone. The tests move the second object by writing its position
 * directly.
 */
#include <gtest/gtest.h>

#include "common_ShellAssets.h"

namespace pv::test {
namespace {

using nlohmann::json;

class ObjectBehavioursTest : public ::testing::Test {
protected:
  ObjectBehavioursTest() : app(assets_with_objects()) {
    // A fatal ASSERT_ cannot be used in a constructor, so a failed open is reported by
    // EXPECT_TRUE.
    EXPECT_TRUE(app.cmd({{"cmd", "open"}, {"screen", "objects"}})["ok"]);
  }

  static std::string assets_with_objects() {
    static ShellAssets assets;
    json red = {{"color", {1, 0, 0, 1}}};
    assets.screen("objects", {{{"name", "spark"}, {"behaviours", {"c_autodestroy"}}},
                              {{"name", "faller"}, {"position", {0, 10, 0}}, {"material", red}, {"behaviours", {"c_disappear"}}}});
    return assets.path();
  }
  SceneObject* faller() { return app.find("faller"); }

  TestApp app;
};

TEST_F(ObjectBehavioursTest, AutoDestroyLetsAnObjectLiveFiftyFrames) {
  app.frames(50);
  EXPECT_NE(app.find("spark"), nullptr);
  app.frames(1);
  EXPECT_EQ(app.find("spark"), nullptr);
}

TEST_F(ObjectBehavioursTest, DisappearKeepsItsLookWithinFiftyUnits) {
  app.frames(1);
  // Distance counts from the starting height of 10, so 59 and -39 are both 49 away.
  for (float y : {10 + 49.0f, 10 - 49.0f}) {
    faller()->position.y = y;
    app.frames(5);
    EXPECT_EQ(faller()->material->color, (Color{1, 0, 0, 1})) << y;
  }
}

TEST_F(ObjectBehavioursTest, DisappearFadesPastFiftyUnitsAndGoesEvenIfItComesBack) {
  app.frames(1);
  faller()->position.y = 10 - 51;
  app.frames(1);
  EXPECT_EQ(faller()->material->color.r, 1);
  EXPECT_EQ(faller()->material->color.g, 1);
  EXPECT_NEAR(faller()->material->color.a, 0.98f, 1e-5);
  faller()->position.y = 10;
  // Alpha drops 0.02 a frame: 0.98 after the first, then 0.98 - 48 * 0.02 = 0.02, although the
  // object is back at its start.
  app.frames(48);
  ASSERT_NE(faller(), nullptr);
  EXPECT_NEAR(faller()->material->color.a, 0.02f, 1e-4);
  app.frames(2);
  EXPECT_EQ(faller(), nullptr);
}

}  // namespace
}  // namespace pv::test
