/*
 * Draws small screens described in JSON and looks at single pixels to check where widgets appear,
 * how they are scaled, clipped and covered, and that taps land where the drawing is. Each test
 * places its probes just inside and just outside an expected edge. The canvas is 720 by 1280 with
 * y counted upwards, and pixels are read from the bottom left, so canvas and frame positions agree
 * unless the screen has bars.
 */
#include <gtest/gtest.h>

#include "RenderScene.h"
#include "platform/engine/Canvas.h"
#include "platform/online/HouseAdverts.h"
#include "platform/render/AdvertOverlayView.h"
#include "platform/render/Screenshot.h"
#include "platform/store/MemoryCredentialStore.h"
#include "platform/store/MemoryPreferenceStore.h"

namespace pv::test {
namespace {

// Player 2's half turned round: a button off-centre in a half that is rotated 180° about its
// own centre, on a screen wider than the canvas so it is letterboxed.
const char* kHalves = R"({"objects":[
 {"name":"half1","position":[360,960,0],"rotation":[0,0,180],"children":[
   {"name":"b_fire1","position":[200,-150,0],"scale":[1.5,1,1],
    "widget":{"kind":"button","size":[160,80],"color":[1,0,0,1]}}]}
]})";

TEST(Canvas, ATapOnATurnedButtonHitsItWhereItIsDrawn) {
  RenderScene scene;
  ASSERT_TRUE(scene.open("halves", kHalves));
  Engine& e = scene.engine();
  e.input().set_screen_size(1000, 1280);  // 140 px of bars left and right
  SceneObject* button = e.screen().find("b_fire1");
  Frame f(Screenshot::capture(e));
  ASSERT_EQ(f.width(), 1000);
  // The half turn negates the child's offset of (200, -150): 360 - 200 = 160 and 960 + 150 = 1110.
  // The bars then add 140 to x, giving 300 on the screen.
  Canvas canvas(1000, 1280);
  // Turned 180° the button sits left of and above the half's centre: (160, 1110) on the canvas.
  Vec3 expected = canvas.to_screen({160, 1110, 0});
  // The scale widens the button from 160 to 240, so it reaches 120 to each side and 40 up and
  // down. 95 is inside only because of the scale, 130 is beyond the side and 50 beyond the top.
  struct Probe {
    float dx, dy;
    bool inside;
  } probes[] = {{0, 0, true}, {95, 20, true}, {-95, -20, true}, {130, 0, false}, {0, 50, false}};
  for (const auto& p : probes) {
    float x = expected.x + p.dx, y = expected.y + p.dy;
    EXPECT_EQ(Canvas::contains(*button, canvas.to_canvas(x, y)), p.inside) << p.dx << "," << p.dy;
    // Three answers have to agree at each probe: the geometry test, the widget lookup and the
    // drawn colour.
    EXPECT_EQ(e.widgets().widget_at(x, y) == button, p.inside) << p.dx << "," << p.dy;
    Color c = f.at_bottom_left(x, y);
    EXPECT_EQ(c.r > 0.5f && c.g < 0.3f, p.inside) << "drawn where it is hit, at " << p.dx << "," << p.dy << ": " << describe(c);
  }
  // Nothing of the canvas is drawn in the bars.
  EXPECT_TRUE(near(f.at_bottom_left(20, 640), {0, 0, 0, 1}));
}

TEST(Canvas, GaugesAreDrawnByTheirScale) {
  RenderScene scene;
  ASSERT_TRUE(scene.open("gauge", R"({"objects":[
   {"name":"i_energy","position":[360,640,0],"scale":[0.25,1,1],"widget":{"kind":"image","size":[400,40],"color":[0,1,0,1]}}
  ]})"));
  Frame f(Screenshot::capture(scene.engine()));
  // Scaling works about the centre, so the edges lie 50 to either side. 45 is just inside, 55 just
  // outside.
  EXPECT_TRUE(near(f.at_bottom_left(360 + 45, 640), {0, 1, 0, 1}));
  EXPECT_TRUE(near(f.at_bottom_left(360 + 55, 640), {0, 0, 0, 1})) << "a quarter of 400 px is 100 px wide";
  EXPECT_TRUE(near(f.at_bottom_left(360 - 55, 640), {0, 0, 0, 1}));
}

TEST(Canvas, ScrollViewsClipTheirChildrenAndShiftThemByTheOffset) {
  RenderScene scene;
  ASSERT_TRUE(scene.open("scroll", R"({"objects":[
   {"name":"list","position":[360,640,0],"widget":{"kind":"scroll","size":[400,200],"color":[0,0,0,0]},"children":[
     {"name":"row0","position":[0,50,0],"widget":{"kind":"image","size":[400,100],"color":[1,0,0,1]}},
     {"name":"row1","position":[0,-150,0],"widget":{"kind":"image","size":[400,100],"color":[0,0,1,1]}}]}
  ]})"));
  {
    // The view covers y from 540 to 740. row0 fills 640 to 740, while row1 would fill 440 to 540
    // and so lies wholly below.
    Frame f(Screenshot::capture(scene.engine()));
    EXPECT_TRUE(near(f.at_bottom_left(360, 690), {1, 0, 0, 1}));
    EXPECT_TRUE(near(f.at_bottom_left(360, 560), {0, 0, 0, 1})) << "between the rows";
    EXPECT_TRUE(near(f.at_bottom_left(360, 490), {0, 0, 0, 1})) << "row1 lies below the view and is clipped";
  }
  // An offset of 150 moves the children up: row1's centre goes from 490 to 640, the middle of the
  // view, and row0's from 690 to 840.
  scene.engine().screen().find("list")->widget->scroll = {0, 150, 0};
  Frame f(Screenshot::capture(scene.engine()));
  EXPECT_TRUE(near(f.at_bottom_left(360, 640), {0, 0, 1, 1})) << "scrolled up into view";
  EXPECT_TRUE(near(f.at_bottom_left(360, 760), {0, 0, 0, 1})) << "row0 moved out above the view";
}

TEST(Canvas, HouseAdvertIsDrawnOverTheScreenWhileItShows) {
  TempFolder folder;
  folder.write("screens/plain.json", R"({"objects":[{"name":"bg","position":[360,640,0],
    "widget":{"kind":"image","size":[720,1280],"color":[0,1,0,1]}}]})");
  MemoryPreferenceStore prefs;
  MemoryCredentialStore creds;
  // The adverts read this variable through the callback, so the test moves time by changing it.
  double now = 100;
  HouseAdverts ads(true, [&] { return now; });
  // Holds plain pointers to the objects above, which are declared before the engine so that they
  // outlive it.
  Services services;
  services.prefs = &prefs;
  services.creds = &creds;
  services.ads = &ads;
  Engine e(services, Assets(folder.path()));
  ASSERT_TRUE(e.open_screen_now("plain"));
  Color corner_before;
  {
    Frame f(Screenshot::capture(e));
    // Taken near the screen's edge, away from the advert's card, so the later difference comes
    // from the dimming alone.
    corner_before = f.at_bottom_left(10, 10);
  }
  ads.initialise("id", true);
  ads.show([](AdResult) {});
  // Two seconds on the advert's clock pass before the second picture is taken.
  now += 2;
  Frame f(Screenshot::capture(e));
  Color corner = f.at_bottom_left(10, 10);
  EXPECT_LT(corner.g, corner_before.g * 0.5f) << "the screen behind is dimmed: " << describe(corner);
  Color card = f.at_bottom_left(360, 640 + 400);
  EXPECT_GT(card.r, 0.8f) << "the advert's card covers the middle: " << describe(card);
  // A point 72 in from the card's right and upper edges closes the advert; the middle of the
  // screen does not.
  EXPECT_TRUE(AdvertOverlayView::on_close({AdvertOverlayView::kCentreX + AdvertOverlayView::kWidth / 2 - 72,
                                           AdvertOverlayView::kCentreY + AdvertOverlayView::kHeight / 2 - 72, 0}));
  EXPECT_FALSE(AdvertOverlayView::on_close({360, 640, 0}));
}

}  // namespace
}  // namespace pv::test
