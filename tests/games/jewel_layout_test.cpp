// The jewel screen's layout: on every shipped stage and in every mode, each cell of a board is
// seen clear of the screen's widgets (gauges, item slots and their button, letters, slider), so
// no jewel is hidden or caught by a button instead of a swipe.
#include <string>
#include <vector>

#include "jewel_screen.h"
#include "platform/engine/CameraMath.h"
#include "platform/engine/Canvas.h"

namespace pv::test {
namespace {

constexpr int kStages = 36;
constexpr float kJewelHalf = 4.5f;  // the jewel template is 9 units wide before the size factor

// Shown widgets that could cover the boards; the message texts float over them on purpose,
// and in mode 0 the cover hides player 2's view, which then shows nothing to play.
std::vector<SceneObject*> covering_widgets(Engine& e) {
  std::vector<SceneObject*> out;
  e.screen().each([&](SceneObject& o) {
    if (!o.widget || !o.active_in_hierarchy()) return;
    if (o.name == "t_exp" || o.name == "t_exp2" || o.name == "i_black") return;
    out.push_back(&o);
  });
  return out;
}

class JewelLayout : public ::testing::TestWithParam<int> {};

TEST_P(JewelLayout, EveryCellOfEveryStageIsSeenClearOfTheWidgets) {
  int gametype = GetParam();
  for (int stage = 0; stage < kStages; ++stage) {
    JewelScreen::Keys keys;
    keys.gametype = gametype;
    keys.stage = stage;
    JewelScreen s(keys);
    Engine& e = s.app.engine();
    // The item button stands where the folded panel was: check both at once.
    for (const char* g : {"g_0", "g_1"}) s.app.find(std::string(g) + "/i_items")->scale = {1, 1, 1};
    std::vector<SceneObject*> widgets = covering_widgets(e);
    int w = e.input().screen_width(), h = e.input().screen_height();
    Canvas canvas(w, h);
    std::vector<SceneObject*> views = {s.app.find("Main Camera")};
    if (gametype == 1) views.push_back(s.app.find("Main Camera1"));
    for (int p = 0; p < (gametype == 2 ? 2 : 1); ++p) {
      JewelBoard& board = s.board(p);
      float half = kJewelHalf * s.g(p).fl_scale;
      for (int x = 0; x < board.width(); ++x)
        for (int z = 0; z < board.height(); ++z)
          for (SceneObject* cam : views) {
            Vec3 c = board.f_restpos(x, z);
            for (Vec3 corner : {Vec3{-half, 0, -half}, Vec3{half, 0, -half}, Vec3{-half, 0, half}, Vec3{half, 0, half}}) {
              float px, py;
              ASSERT_TRUE(CameraMath(*cam, w, h).project(c + corner, px, py))
                  << "stage " << stage + 1 << " cell " << x << "," << z << " is outside " << cam->name << "'s view";
              Vec3 at = canvas.to_canvas(px, py);
              for (SceneObject* o : widgets)
                EXPECT_FALSE(Canvas::contains(*o, at)) << "stage " << stage + 1 << ", board " << p << ", cell " << x
                                                       << "," << z << " seen by " << cam->name << " under " << o->name;
            }
          }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, JewelLayout, ::testing::Values(0, 1, 2));

}  // namespace
}  // namespace pv::test
