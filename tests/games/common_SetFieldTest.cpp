// The driver's set_field on a running game: object fields refuse what names nothing, and huge
// counts and clocks neither hang a frame nor wrap.
#include <climits>

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/store/PreferenceStore.h"
#include "support/TestApp.h"

namespace pv::test {
namespace {

struct Game {
  const char* screen;
  int gametype;
};
// Every game screen in a mode with two players (four in the tank battle).
const Game kGames[] = {{"ninja_game", 2}, {"duck_game", 2}, {"dediduvuzev_game", 2},
                       {"zezaduduvo_game", 3}, {"jewel_game", 2}, {"sachunsung_game", 2}};

// The preference and the file are written before the screen opens, so they are in place when its
// behaviours start; the sixty frames then let it settle. ASSERT_TRUE leaves only this helper, not
// the test that called it.
void open(TestApp& app, const Game& g) {
  app.engine().services().prefs->set_int("gametype", g.gametype);
  app.cmd({{"cmd", "file_set"}, {"name", "zk7_da"}, {"content", "9,9000"}});
  ASSERT_TRUE(app.engine().open_screen_now(g.screen));
  app.frames(60);
}

// Every behaviour field of one kind on the screen, as (object path, class, field).
struct Field {
  std::string object, component, name;
};
std::vector<Field> fields_of(TestApp& app, FieldTable::Kind kind) {
  std::vector<Field> out;
  app.engine().screen().each([&](SceneObject& o) {
    // Commands address an object by name, so one that find does not return could not be reached by
    // set_field. Skipping it keeps each entry tied to the object it was read from.
    if (app.find(o.name) != &o) return;  // a name shared with an earlier object
    for (const auto& b : o.behaviours())
      for (const auto& e : b->fields().entries())
        if (e.kind == kind) out.push_back({o.name, b->class_name(), e.name});
  });
  return out;
}

nlohmann::json set(TestApp& app, const Field& f, const nlohmann::json& value) {
  return app.cmd({{"cmd", "set_field"}, {"object", f.object}, {"component", f.component}, {"field", f.name}, {"value", value}});
}

TEST(SetField, AnObjectFieldRefusesNullAndANameThatIsNotThereAndKeepsItsValue) {
  for (const Game& g : kGames) {
    SCOPED_TRACE(g.screen);
    TestApp app;
    open(app, g);
    std::vector<Field> fields = fields_of(app, FieldTable::Kind::object);
    // Without this check a screen that yields no object fields would pass the loop below untested.
    ASSERT_FALSE(fields.empty());
    for (const Field& f : fields) {
      nlohmann::json before = app.cmd({{"cmd", "inspect"}, {"object", f.object}})["components"][f.component][f.name];
      EXPECT_EQ(set(app, f, nullptr)["ok"], false) << f.object << " " << f.name;
      EXPECT_EQ(set(app, f, "no such object")["ok"], false) << f.object << " " << f.name;
      EXPECT_EQ(app.cmd({{"cmd", "inspect"}, {"object", f.object}})["components"][f.component][f.name], before);
    }
    std::vector<Field> lists = fields_of(app, FieldTable::Kind::object_list);
    // The braces build a one-element JSON array holding null, so the value has the shape of a list
    // and it is the element that must be refused.
    for (const Field& f : lists) EXPECT_EQ(set(app, f, {nullptr})["ok"], false) << f.object << " " << f.name;
    app.frames(30);
  }
}

TEST(SetField, EveryCountSetHugeOrMostNegativeLeavesTheGameRunningItsFrames) {
  for (int value : {INT_MAX, INT_MIN}) {
    for (const Game& g : kGames) {
      SCOPED_TRACE(std::string(g.screen) + " " + std::to_string(value));
      TestApp app;
      open(app, g);
      // The replies are not checked: a field may take or refuse the value, and the test asks only
      // that the game keeps running.
      for (const Field& f : fields_of(app, FieldTable::Kind::int_)) set(app, f, value);
      // The fingers land at (100,300), (250,1000), (400,300) and (550,1000), two in each half, so
      // that input is handled while the extreme counts are in place.
      for (int id = 0; id < 4; ++id)
        app.cmd({{"cmd", "touch"}, {"id", id}, {"phase", "began"}, {"x", 100 + 150 * id}, {"y", id % 2 ? 1000 : 300}});
      app.frames(30);
      for (int id = 0; id < 4; ++id)
        app.cmd({{"cmd", "touch"}, {"id", id}, {"phase", "ended"}, {"x", 100 + 150 * id}, {"y", id % 2 ? 1000 : 300}});
      EXPECT_EQ(app.cmd({{"cmd", "frames"}, {"n", 120}})["ok"], true);
    }
  }
}

TEST(SetField, FrameCountersAndClocksStopAtTheLimitInsteadOfWrapping) {
  struct Case {
    Game game;
    Field field;
  } cases[] = {
      {{"duck_game", 0}, {"g_0", "c_game_duck", "in_n"}},
      {{"zezaduduvo_game", 0}, {"Main Camera", "c_cam_zezaduduvo", "in_ladybug_n"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field.name);
    TestApp app;
    open(app, c.game);
    // The in_n case first raises in_fire_interval to the same limit, so both stand at INT_MAX when
    // the frames run.
    if (c.field.name == "in_n") set(app, {"g_0", "c_game_duck", "in_fire_interval"}, INT_MAX);
    ASSERT_EQ(set(app, c.field, INT_MAX)["ok"], true);
    app.frames(3);
    // A counter that wrapped while adding one a frame would read INT_MIN + 2 after three frames,
    // so equality shows that it stayed at the limit.
    EXPECT_EQ(app.cmd({{"cmd", "inspect"}, {"object", c.field.object}})["components"][c.field.component][c.field.name], INT_MAX);
  }
}

}  // namespace
}  // namespace pv::test
