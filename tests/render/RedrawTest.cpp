/*
 * Draws one scene again and again into a kept picture and compares it pixel by pixel with a
 * picture drawn from nothing, so that a mended frame can never differ from a whole one. The
 * renderer's own counters then show how little was drawn and how often the world was recorded, and
 * a replaced operator new shows that a settled frame allocates nothing. Changes within a test pile
 * up: each is made to the scene the one before left, and the kept picture must be drawn between
 * them for each to be tried alone.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <new>

#include "RenderScene.h"
#include "platform/render/Renderer.h"

// Counts the heap allocations of the test's own thread while it asks for it.
namespace {
thread_local bool counting = false;
std::atomic<long> allocations{0};
}  // namespace

// GCC does not see that the replaced new allocates with malloc, and takes the matching free
// for a mismatch.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
  // The default operator new[] calls this one, so array allocations are counted as well. Direct
  // calls to malloc are not.
  if (counting) ++allocations;
  // malloc may answer a request for zero bytes with null, which would be taken for running out of
  // memory; operator new must return a real pointer even then.
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
// Memory from the operator new above comes from malloc, so both forms of delete have to hand it to
// free.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace pv::test {
namespace {

// A camera over two boxes, a gauge, a score and a button; enough pieces that a wrong
// rectangle shows.
constexpr const char* kBoard = R"({"objects":[
  {"name":"cam","position":[0,0,-10],"camera":{"fov":60,"clear_color":[0.1,0.3,0.2,1]}},
  {"name":"box","position":[-1,0,0],"rotation":[20,30,0],"shape":{"kind":"box","size":[1,1,1]},
   "material":{"color":[0.8,0.2,0.2,1],"texture":"texture/jewel/block/block1"}},
  {"name":"ball","position":[1.5,1,0],"shape":{"kind":"sphere","size":[1,1,1]},"material":{"color":[0.2,0.4,0.9,1]}},
  {"name":"label","position":[0,-2,0],"shape":{"kind":"text","text":"READY","font_size":0.8},"material":{"color":[1,1,0,1]}},
  {"name":"i_panel","position":[200,300,0],"widget":{"kind":"image","size":[200,100],"color":[0.3,0.3,0.6,1]},
   "children":[{"name":"badge","position":[2,2,0],"shape":{"kind":"box","size":[0.6,0.6,0.6]},"material":{"color":[0.9,0.9,0.2,1]}}]},
  {"name":"i_time","position":[60,100,0],"widget":{"kind":"image","size":[400,30],"pivot":[0,0.5],"color":[0.1,0.9,0.5,1]}},
  {"name":"t_score","position":[360,1200,0],"widget":{"kind":"text","size":[300,60],"text":"0","font_size":40}},
  {"name":"b_item","position":[600,100,0],"widget":{"kind":"button","size":[160,80],"text":"ITEM"}},
  {"name":"i_cover","active":false,"position":[360,930,0],"widget":{"kind":"image","size":[720,700],"color":[0,0,0,1]}}]})";

// googletest builds this anew for each test, so none sees another's changes. The draw in SetUp
// gives the first whole picture, and what a test draws afterwards starts from that one.
struct Redraw : ::testing::Test {
  void SetUp() override {
    // A failure here ends SetUp, and googletest then skips the test body, which would otherwise
    // look up objects of a board that never opened.
    ASSERT_TRUE(scene.open("board", kBoard));
    kept.renderer().draw(scene.engine());
  }
  // The name must be one the board has, since the result of the lookup is dereferenced unchecked.
  SceneObject& find(const std::string& name) { return *scene.engine().screen().find(name); }
  // The kept picture after the change, against the same screen drawn whole from nothing.
  long wrong_pixels() {
    // This draw mends the kept picture and leaves it up to date, so the next change is measured
    // from here. The fresh picture has a renderer of its own and leaves the kept one's counters
    // alone.
    kept.renderer().draw(scene.engine());
    Picture fresh(720, 1280);
    fresh.renderer().draw(scene.engine());
    return differing(kept.surface(), fresh.surface());
  }

  RenderScene scene;
  Picture kept{720, 1280};
};

TEST_F(Redraw, APictureMendedWhereItChangedEqualsOneDrawnWhole) {
  struct Case {
    const char* what;
    std::function<void(Redraw&)> change;
  };
  const Case cases[] = {
      {"a gauge shrinks", [](Redraw& r) { r.find("i_time").scale.x = 0.4f; }},
      {"a score counts", [](Redraw& r) { r.find("t_score").widget->text = "12345"; }},
      {"a box turns", [](Redraw& r) { r.find("box").rotation.y = 75; }},
      {"a ball moves across the box", [](Redraw& r) { r.find("ball").position = {-1, 0, -1}; }},
      {"a button hides", [](Redraw& r) { r.find("b_item").active = false; }},
      {"a colour fades", [](Redraw& r) { r.find("box").material->color.a = 0.3f; }},
      {"a box takes another picture", [](Redraw& r) { r.find("box").material->texture = "texture/jewel/block/block2"; }},
      {"a ball grows", [](Redraw& r) { r.find("ball").shape->size = {1.4f, 1.4f, 1.4f}; }},
      {"a text mesh says something else", [](Redraw& r) { r.find("label").shape->text = "GO"; }},
      {"a panel carries a box of the world", [](Redraw& r) { r.find("i_panel").position.x = 260; }},
      {"the camera moves", [](Redraw& r) { r.find("cam").position.x = 0.7f; }},
      {"the clear colour changes", [](Redraw& r) { r.find("cam").camera->clear = {0.5f, 0.1f, 0.1f, 1}; }},
  };
  // Nothing is undone between cases: when the box fades to 0.3, the ball has already been moved in
  // front of it, and the camera later moves with all the earlier changes in place.
  for (const Case& c : cases) {
    c.change(*this);
    EXPECT_EQ(wrong_pixels(), 0) << c.what;
  }
}

TEST_F(Redraw, TheFrameReadoutShowsInTheTopLeftCornerAndLeavesNoTraceWhenOff) {
  // Only the kept renderer is given the readout, so whatever differs from the fresh picture is the
  // readout itself.
  kept.renderer().show_readout("60 fps · slowest 2.4 ms");
  Picture fresh(720, 1280);
  fresh.renderer().draw(scene.engine());
  kept.renderer().draw(scene.engine());
  SDL_Rect box;
  EXPECT_GT(differing(kept.surface(), fresh.surface(), &box), 1000);
  // x + w is one past the last differing column, so the readout must stay in the left half of the
  // 720 columns and, below, in the top sixteenth of the 1280 rows.
  EXPECT_LE(box.x + box.w, 360) << "in the corner";
  EXPECT_LE(box.y + box.h, 80) << "in the corner";
  kept.renderer().show_readout("");
  EXPECT_EQ(wrong_pixels(), 0);
}

TEST_F(Redraw, OnlyThePlaceOfAChangeIsDrawnAgain) {
  // SetUp has already drawn this very scene, so a second draw has nothing to do.
  kept.renderer().draw(scene.engine());
  EXPECT_EQ(kept.renderer().drawn_pixels(), 0) << "nothing changed";
  find("t_score").widget->text = "10";
  kept.renderer().draw(scene.engine());
  EXPECT_GT(kept.renderer().drawn_pixels(), 0);
  // 720 * 1280 / 50 is 18432 pixels, just above the 300 by 60 = 18000 of the score's widget.
  EXPECT_LT(kept.renderer().drawn_pixels(), 720 * 1280 / 50) << "about the score's own box";
}

TEST_F(Redraw, TheWorldIsRecordedAgainOnlyWhenSomethingItIsDrawnFromChanged) {
  struct Case {
    const char* what;
    std::function<void(Redraw&)> change;
    bool world;
  };
  // The panel is a widget like the gauge, yet moving it counts as a change of the world, because
  // its child, the badge, is a box drawn there.
  const Case cases[] = {
      {"a gauge shrinks", [](Redraw& r) { r.find("i_time").scale.x = 0.6f; }, false},
      {"a score counts", [](Redraw& r) { r.find("t_score").widget->text = "77"; }, false},
      {"nothing", [](Redraw&) {}, false},
      {"a box turns", [](Redraw& r) { r.find("box").rotation.y = 45; }, true},
      {"a text mesh says something else", [](Redraw& r) { r.find("label").shape->text = "SET"; }, true},
      {"a panel carrying a box of the world moves", [](Redraw& r) { r.find("i_panel").position.y = 340; }, true},
  };
  for (const Case& c : cases) {
    // The counter runs on over the renderer's life, so it is read before the change and only the
    // difference is judged. wrong_pixels draws the kept picture once, hence one recording at most
    // is expected.
    long before = kept.renderer().worlds_recorded();
    c.change(*this);
    EXPECT_EQ(wrong_pixels(), 0) << c.what;
    EXPECT_EQ(kept.renderer().worlds_recorded() - before, c.world ? 1 : 0) << c.what;
  }
}

TEST_F(Redraw, ChangesUnderAnOpaqueCoverDrawNothingAndTheCoverLeavesThemRight) {
  find("i_cover").active = true;
  EXPECT_EQ(wrong_pixels(), 0) << "the cover shows";
  find("ball").position.x = 1.2f;
  find("t_score").widget->text = "12345";
  // Drawn on its own first, so that drawn_pixels tells of the frame in which the ball and the
  // score changed; wrong_pixels would draw again and compare a second frame.
  kept.renderer().draw(scene.engine());
  EXPECT_EQ(kept.renderer().drawn_pixels(), 0);
  EXPECT_EQ(wrong_pixels(), 0) << "under the cover";
  // The ball and the score changed while hidden and nothing was drawn for them, so uncovering must
  // show them as they are now, not as they stood when the cover came.
  find("i_cover").active = false;
  EXPECT_EQ(wrong_pixels(), 0) << "the cover goes";
}

// In the window's default size three canvas pixels make four of its own: a creep or a fade is
// drawn exactly when, and where, its pixels change, however small each frame's step.
TEST(RedrawInTheWindow, SmallStepsAreDrawnWhenTheirPixelsChangeAndTheRestStandsAsItWas) {
  RenderScene scene;
  ASSERT_TRUE(scene.open("board", kBoard));
  Engine& e = scene.engine();
  Picture kept(540, 960);
  kept.renderer().draw(e);
  struct Case {
    const char* what;
    std::function<void(int)> step;
    int lowest, highest;  // frames of the 60 that draw something
  };
  // The bounds follow from window pixels, three for four of the canvas. The gauge loses 60 * 0.2 =
  // 12 canvas pixels, 9 in the window; the fade takes 0.06 of the alpha, about 15 steps of 255;
  // the button creeps 6 canvas pixels, 4.5 in the window.
  const Case cases[] = {
      {"a gauge shrinking a fifth of a pixel a frame", [&](int k) { e.screen().find("i_time")->scale.x = 1 - k * 0.2f / 400; }, 8, 12},
      {"a score fading a thousandth a frame", [&](int k) { e.screen().find("t_score")->widget->color.a = 1 - k * 0.001f; }, 10, 20},
      {"a button creeping a tenth of a pixel a frame", [&](int k) { e.screen().find("b_item")->position.y = 100 + k * 0.1f; }, 3, 6},
  };
  for (const Case& c : cases) {
    int drew = 0;
    for (int k = 1; k <= 60; ++k) {
      c.step(k);
      // An empty result means that the frame drew nothing. Frames that draw nothing are compared
      // below too, so a change wrongly skipped is caught at once.
      drew += !kept.renderer().draw(e).empty();
      Picture whole(540, 960);
      whole.renderer().draw(e);
      ASSERT_EQ(differing(kept.surface(), whole.surface()), 0) << c.what << ", frame " << k;
    }
    EXPECT_GE(drew, c.lowest) << c.what;
    EXPECT_LE(drew, c.highest) << c.what;
  }
}

// A row of boxes one behind the other, overlapping on screen: drawn in the wrong order, the
// nearer ones would show behind the farther.
constexpr const char* kRow = R"({"objects":[
  {"name":"cam","position":[0,1,-10],"camera":{"fov":60,"clear_color":[0.1,0.1,0.1,1]}},
  {"name":"b0","position":[0.6,0,0.0],"shape":{"kind":"box","size":[1,1,1]},"material":{"color":[0.9,0.1,0.1,1]}},
  {"name":"b1","position":[0.9,0,0.8],"shape":{"kind":"box","size":[1,1,1]},"material":{"color":[0.1,0.9,0.1,1]}},
  {"name":"b2","position":[1.2,0,1.6],"shape":{"kind":"box","size":[1,1,1]},"material":{"color":[0.1,0.1,0.9,1]}},
  {"name":"b3","position":[1.5,0,2.4],"shape":{"kind":"box","size":[1,1,1]},"material":{"color":[0.9,0.9,0.1,1]}},
  {"name":"b4","position":[1.8,0,3.2],"shape":{"kind":"box","size":[1,1,1]},"material":{"color":[0.9,0.1,0.9,0.6]}},
  {"name":"b5","position":[2.1,0,4.0],"shape":{"kind":"box","size":[1,1,1]},"material":{"color":[0.1,0.9,0.9,1]}}]})";

TEST(RedrawInDepth, PiecesKeptFromFrameToFrameAreDrawnFarToNearAsAFreshDrawingDrawsThem) {
  // A kept drawer mends last frame's order of the pieces; whatever moved, the picture must be
  // the one a drawer starting from nothing draws.
  RenderScene scene;
  ASSERT_TRUE(scene.open("row", kRow));
  Engine& e = scene.engine();
  auto find = [&](const char* name) -> SceneObject& { return *e.screen().find(name); };
  Picture kept(540, 960);
  kept.renderer().draw(e);
  struct Case {
    const char* what;
    std::function<void()> change;
  };
  // The boxes stand at growing z from a camera at z = -10, so b0 is nearest; z = 5 puts it behind
  // b5 at 4. From z = 16, turned by 180 degrees, the order is reversed, and b3 at z = 12 is
  // nearest until the camera's return makes it the farthest. b4 is see-through, so what was drawn
  // before it shows.
  const Case cases[] = {
      {"the camera steps aside", [&] { find("cam").position.x = 0.4f; }},
      {"the nearest box goes to the back", [&] { find("b0").position = {2.1f, 0.4f, 5}; }},
      {"two boxes change places", [&] { find("b2").position.z = 3.3f, find("b4").position.z = 1.5f; }},
      {"the camera goes round to the far side", [&] { find("cam").position = {0, 1, 16}, find("cam").rotation.y = 180; }},
      {"a box leaves", [&] { find("b3").active = false; }},
      {"it comes back at the front", [&] { find("b3").active = true, find("b3").position.z = 12; }},
      {"the camera comes back", [&] { find("cam").position = {0.2f, 1, -10}, find("cam").rotation.y = 0; }},
  };
  for (const Case& c : cases) {
    c.change();
    kept.renderer().draw(e);
    Picture fresh(540, 960);
    fresh.renderer().draw(e);
    EXPECT_EQ(differing(kept.surface(), fresh.surface()), 0) << c.what;
  }
}

TEST_F(Redraw, AFrameOfMovesAndFadesAllocatesNothing) {
  auto change = [&](int k) {
    find("box").rotation.y = 10.0f * k;
    find("ball").position.x = 0.1f * k;
    find("i_time").scale.x = 1 - 0.1f * k;
    find("b_item").widget->color.a = 1 - 0.2f * (k % 2);
  };
  // k runs over 0, 1 and 2, so the button's alpha goes 1, 0.8, 1 and the measured frame, with k =
  // 3, is one more step of the same kind.
  for (int k = 0; k < 3; ++k) {  // buffers grow to their size
    change(k);
    kept.renderer().draw(scene.engine());
  }
  // The change is made before counting starts, so only the draw is measured.
  change(3);
  allocations = 0;
  counting = true;
  kept.renderer().draw(scene.engine());
  // Counting stops before the checks, which may allocate for themselves.
  counting = false;
  // A draw that skipped everything would allocate nothing either, so the frame must be seen to
  // have drawn.
  EXPECT_GT(kept.renderer().drawn_pixels(), 0);
  EXPECT_EQ(allocations, 0);
}

}  // namespace
}  // namespace pv::test
