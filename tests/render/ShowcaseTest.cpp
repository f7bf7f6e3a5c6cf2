// Not an assertion test: writes a screenshot of a busy fixture screen for a person to look at,
// when PARVELLO_SHOWCASE names the PNG to write.
#include <gtest/gtest.h>

#include <cstdlib>

#include "RenderScene.h"
#include "platform/render/Screenshot.h"

namespace pv::test {
namespace {

// Two cameras share one world: the first looks straight down and fills the lower half of the
// screen, the second looks from the side and fills the upper half. The widgets under ui are placed
// in screen units, with children counted from their parent, so i0 at -300 under items at 360
// stands at x = 60. The list is 100 high but holds three rows of 60, more than fits. The tests
// find in_id by name, so it has to stay.
const char* kShowcase = R"({"objects":[
 {"name":"Main Camera","position":[0,30,0],"rotation":[90,0,0],
  "camera":{"fov":60,"viewport":[0,0,1,0.5],"clear_color":[0.15,0.3,0.25,1]}},
 {"name":"Side Camera","position":[0,12,-30],"rotation":[20,0,0],
  "camera":{"fov":50,"viewport":[0,0.5,1,0.5],"depth":1,"clear_color":[0.2,0.22,0.35,1]}},
 {"name":"floor","position":[0,-1,0],"rotation":[90,0,0],"shape":{"kind":"quad","size":[40,40,1]},
  "material":{"texture":"texture/jewel/block/block2"}},
 {"name":"card_a","position":[-9,0,6],"shape":{"kind":"box","size":[5,0.4,5]},"material":{"texture":"texture/sachunsung/card/b_0"}},
 {"name":"card_b","position":[-3,0,6],"shape":{"kind":"box","size":[5,0.4,5]},"material":{"texture":"texture/sachunsung/card/b_15"}},
 {"name":"card_c","position":[3,0,6],"shape":{"kind":"box","size":[5,0.4,5]},"material":{"texture":"texture/sachunsung/card/b_86"}},
 {"name":"card_d","position":[9,0,6],"shape":{"kind":"box","size":[5,0.4,5]},"material":{"texture":"texture/sachunsung/card/b_92"}},
 {"name":"j0","position":[-9,0,0],"shape":{"kind":"quad","size":[5,5,1]},"rotation":[90,0,0],"material":{"texture":"texture/jewel/card/jewel_0"}},
 {"name":"j1","position":[-3,0,0],"shape":{"kind":"quad","size":[5,5,1]},"rotation":[90,0,0],"material":{"texture":"texture/jewel/card/jewel_5"}},
 {"name":"j2","position":[3,0,0],"shape":{"kind":"quad","size":[5,5,1]},"rotation":[90,0,0],"material":{"texture":"texture/jewel/card/jewel_6"}},
 {"name":"j3","position":[9,0,0],"shape":{"kind":"quad","size":[5,5,1]},"rotation":[90,0,0],"material":{"texture":"texture/jewel/card/jewel_9"}},
 {"name":"crate","position":[-6,2,-7],"rotation":[0,30,0],"shape":{"kind":"box","size":[4,4,4]},"material":{"color":[0.9,0.6,0.3,1]}},
 {"name":"ball","position":[3,2,-7],"shape":{"kind":"sphere","size":[4,4,4]},"material":{"color":[0.3,0.5,1,1]}},
 {"name":"boom","position":[9,2,-7],"particles":{"count":30,"lifetime":1,"speed":6,"size":0.8,"color":[1,0.7,0.2,1]},
  "behaviours":["c_particle_burst"]},
 {"name":"label3d","position":[0,0.5,-12],"rotation":[90,0,0],"shape":{"kind":"text","text":"사천성 3D","font_size":2.5},
  "material":{"color":[1,1,0.4,1]}},
 {"name":"ui","children":[
  {"name":"t_title","position":[360,1230,0],"widget":{"kind":"text","size":[700,80],"text":"안녕하세요 Parvello\n두 번째 줄","font_size":40,"color":[1,1,1,1]}},
  {"name":"b_start","position":[180,700,0],"widget":{"kind":"button","size":[300,100],"color":[0.3,0.7,1,1]},
   "children":[{"name":"label","widget":{"kind":"text","size":[300,100],"text":"시작 Start","font_size":40,"color":[0,0,0,1]}}]},
  {"name":"b_turned","position":[540,700,0],"rotation":[0,0,180],"widget":{"kind":"button","size":[300,100],"color":[1,0.6,0.3,1],"text":"Player 2"}},
  {"name":"s_zoom","position":[360,560,0],"widget":{"kind":"slider","size":[500,50],"value":0.3,"color":[0.4,0.9,0.4,1]}},
  {"name":"tg","position":[160,460,0],"widget":{"kind":"toggle","size":[260,70],"on":true,"text":"Sound"}},
  {"name":"in_id","position":[500,460,0],"widget":{"kind":"input","size":[360,80],"placeholder":"아이디 ID","font_size":32}},
  {"name":"i_gauge","position":[360,380,0],"scale":[0.6,1,1],"widget":{"kind":"image","size":[600,30],"picture":"gauge","color":[1,0.3,0.3,1]}},
  {"name":"items","position":[360,290,0],"children":[
    {"name":"i0","position":[-300,0,0],"widget":{"kind":"image","size":[80,80],"picture":"s_item0"}},
    {"name":"i1","position":[-210,0,0],"widget":{"kind":"image","size":[80,80],"picture":"s_item1"}},
    {"name":"i2","position":[-120,0,0],"widget":{"kind":"image","size":[80,80],"picture":"missilb5"}},
    {"name":"i3","position":[-30,0,0],"widget":{"kind":"image","size":[80,80],"picture":"item7"}},
    {"name":"i4","position":[60,0,0],"widget":{"kind":"image","size":[80,80],"picture":"coin0"}},
    {"name":"i5","position":[150,0,0],"widget":{"kind":"image","size":[80,80],"picture":"heart"}},
    {"name":"i6","position":[240,0,0],"widget":{"kind":"image","size":[80,80],"picture":"lock"}},
    {"name":"i7","position":[320,0,0],"widget":{"kind":"image","size":[80,80],"picture":"no_such_look"}}]},
  {"name":"faces","position":[360,190,0],"children":[
    {"name":"f0","position":[-300,0,0],"widget":{"kind":"image","size":[80,80],"picture":"s_win0"}},
    {"name":"f1","position":[-210,0,0],"widget":{"kind":"image","size":[80,80],"picture":"s_lose1"}},
    {"name":"f2","position":[-120,0,0],"widget":{"kind":"image","size":[80,80],"picture":"s_rank1"}},
    {"name":"f3","position":[-30,0,0],"widget":{"kind":"image","size":[80,80],"picture":"rect"}},
    {"name":"f4","position":[60,0,0],"widget":{"kind":"image","size":[80,80],"picture":"texture/sachunsung/line_2"}},
    {"name":"f5","position":[150,0,0],"widget":{"kind":"image","size":[80,80],"picture":"texture/sachunsung/disrupter/disrupter1_12"}},
    {"name":"f6","position":[240,0,0],"widget":{"kind":"image","size":[80,40],"picture":"texture/dediduvuzev/tank0_eye_sad"}},
    {"name":"f7","position":[320,0,0],"widget":{"kind":"image","size":[80,80],"picture":"texture/duck/item/item_mag"}}]},
  {"name":"list","position":[360,80,0],"widget":{"kind":"scroll","size":[600,100],"color":[0,0,0,0.4]},"children":[
    {"name":"row0","position":[0,40,0],"widget":{"kind":"text","size":[600,60],"text":"첫째 줄 row 0","font_size":30}},
    {"name":"row1","position":[0,-20,0],"widget":{"kind":"text","size":[600,60],"text":"둘째 줄 row 1","font_size":30}},
    {"name":"row2","position":[0,-80,0],"widget":{"kind":"text","size":[600,60],"text":"셋째 줄 row 2","font_size":30}}]}
 ]}
]})";

TEST(Showcase, WritesAScreenshotWhenAsked) {
  const char* out = std::getenv("PARVELLO_SHOWCASE");
  // The skip returns from the test at once, so out is not null below. An ordinary run reports the
  // test as skipped and writes nothing.
  if (!out) GTEST_SKIP() << "set PARVELLO_SHOWCASE=FILE.png to write the showcase";
  RenderScene scene;
  ASSERT_TRUE(scene.open("showcase", kShowcase));
  // Ten frames run before the capture, which gives things that change with time, such as the
  // particles of boom, a chance to get going.
  scene.frames(10);
  // Focus is set by hand, without a touch, and after the frames, so no further frame is run
  // between setting it and taking the picture.
  scene.engine().screen().find("in_id")->widget->focused = true;
  EXPECT_TRUE(Screenshot::save(scene.engine(), out));
}

// Lays out one image widget per look in a grid and saves the picture. It has a variable of its
// own, so either picture can be written without the other.
TEST(Showcase, WritesASheetOfLooksWhenAsked) {
  const char* out = std::getenv("PARVELLO_LOOKS");
  if (!out) GTEST_SKIP() << "set PARVELLO_LOOKS=FILE.png to write the sheet of looks";
  std::vector<std::string> names;
  // A choice of 23 card kinds rather than all 94, so the sheet still fits on one screen: the low
  // numbers, two from the middle, and 82 to 93. The order in which names are added is their order
  // on the sheet.
  for (int k : {0, 1, 2, 3, 4, 5, 6, 7, 8, 13, 40, 82, 83, 84, 85, 86, 87, 88, 89, 90, 91, 92, 93})
    names.push_back("texture/sachunsung/card/b_" + std::to_string(k));
  for (int k = 0; k < 10; ++k) names.push_back("texture/jewel/card/jewel_" + std::to_string(k));
  for (int k = 0; k < 5; ++k) names.push_back("texture/jewel/block/block" + std::to_string(k));
  for (int k = 0; k < 6; ++k) names.push_back("texture/sachunsung/line_" + std::to_string(k));
  for (int k = 0; k < 8; ++k) names.push_back("item" + std::to_string(k));
  // These names, like the items above, carry no folder, while the cards, jewels, blocks and lines
  // are given by full path, so the sheet uses both ways of naming a look. With these 32 the list
  // comes to 84.
  for (const char* n : {"missile_r", "missilb5", "item_mag", "coin0", "coin1", "coin2", "coin3", "heart", "lock", "star",
                        "rank0", "rank1", "rank2", "rank3", "win0", "lose0", "tank0_eye_normal", "tank0_eye_hit",
                        "tank0_eye_sad", "disrupter1_12", "disrupter2_3", "back0_1", "back0_4", "button", "panel",
                        "gauge", "rect", "circle", "check", "arrow_left", "field", "dot"})
    names.push_back(n);
  nlohmann::json objects = nlohmann::json::array();
  for (size_t i = 0; i < names.size(); ++i) {
    // Nine columns, 80 apart, run from x = 40 to 680, and rows go down from y = 1240. i / 9 is a
    // whole-number division, so it stays the same along a row: entry 83 is in column 2 of row 9,
    // at x = 200, y = 520. Rows fit down to y = 40, which makes 16 rows or 144 looks; a longer
    // list would run off the bottom.
    float x = 40 + (i % 9) * 80.0f, y = 1240 - (i / 9) * 80.0f;
    // nlohmann::json turns a brace list into an object when each element is a pair that starts
    // with a string, and into an array otherwise, so {x, y, 0} and {74, 74} become arrays. A size
    // of 74 in steps of 80 leaves a gap of 6 between neighbours.
    objects.push_back({{"name", "l" + std::to_string(i)}, {"position", {x, y, 0}},
                       {"widget", {{"kind", "image"}, {"size", {74, 74}}, {"picture", names[i]}}}});
  }
  RenderScene scene;
  // The objects are dumped to text and opened like the handwritten screens, so they pass through
  // the same loading. The screen holds no camera, just widgets.
  ASSERT_TRUE(scene.open("looks", nlohmann::json{{"objects", objects}}.dump()));
  // No frames are run first: the sheet is captured as it stands after opening.
  EXPECT_TRUE(Screenshot::save(scene.engine(), out));
}

}  // namespace
}  // namespace pv::test
