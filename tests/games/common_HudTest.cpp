// The head-up display pieces the games share: a drawn bar that follows a gauge, heart-letter
// tokens that light up, and the panel on the unused half of a one-player game.
#include <memory>

#include <gtest/gtest.h>

#include "games/common/c_hud_gauge.h"
#include "games/common/c_hud_tokens.h"
#include "platform/engine/ChangeTracker.h"
#include "platform/engine/SceneObject.h"
#include "platform/store/PreferenceStore.h"
#include "support/TestApp.h"

namespace pv::test {
namespace {

using nlohmann::json;

// update is shallow: a key in extra replaces the default value whole. Scale or behaviours are
// simply added, but an extra widget would take the place of the size and colour given here.
json image(const std::string& name, json extra = json::object()) {
  json o = {{"name", name}, {"widget", {{"kind", "image"}, {"size", {100, 20}}, {"color", {0.2, 0.8, 0.4, 0.9}}}}};
  o.update(extra);
  return o;
}

json text(const std::string& name, const std::string& value = "", json extra = json::object()) {
  json o = {{"name", name}, {"widget", {{"kind", "text"}, {"size", {100, 40}}, {"text", value}}}};
  o.update(extra);
  return o;
}

// Each letter has three parts sharing its number: a glow, a token and the text. The text's colour
// carries the state: black means not collected, and c_hud_tokens on the parent lights the token
// when it changes.
json letters() {
  json children = json::array();
  for (int k = 0; k < 5; ++k) {
    std::string n = std::to_string(k);
    children.push_back(image("i_hglow_" + n));
    children.push_back(image("i_htoken_" + n));
    children.push_back(text("t_h" + n, std::string("HEART").substr(k, 1), {{"widget", {{"kind", "text"}, {"color", {0, 0, 0, 1}}}}}));
  }
  return {{"name", "g_hearttext"}, {"behaviours", {"c_hud_tokens"}}, {"children", children}};
}

// Builds the cover panel; more adds fields to the defaults or overrides them, as the action screen
// does to give a stage source and a goal.
json cover(json more = json::object()) {
  json fields = {{"st_game", "jewel"}, {"st_title_english", "Zeriv Ivavavur"}, {"st_title_korean", "보석맞추기"}};
  fields.update(more);
  return {{"name", "i_black"},
          {"widget", {{"kind", "image"}}},
          {"behaviours", {{{"class", "c_solo_panel"}, {"fields", fields}}}},
          {"children", {text("t_black"), text("t_solo_stage"), text("t_solo_goal"), text("t_solo_goal_label", "GOAL")}}};
}

// Offers three screens: hud with both bars, the letters and a cover, hud_action with a stage
// message the cover follows, and hud_steps with one bar moving in whole pixels.
class Hud : public ::testing::Test {
protected:
  Hud() {
    json bar = image("i_time_bar", {{"behaviours", {{{"class", "c_hud_gauge"}, {"fields", {{"g_source", "g_0/i_time"}}}}}}});
    // This bar and its gauge both start at height 0, so the upright test sees a rise from empty.
    json tall = image("i_score_bar", {{"scale", {1, 0, 1}},
                                      {"behaviours", {{{"class", "c_hud_gauge"},
                                                       {"fields", {{"g_source", "g_0/i_score"}, {"bo_vertical", true}}}}}}});
    json g0 = {{"name", "g_0"},
               {"children", {image("i_time"), bar, image("i_score", {{"scale", {1, 0, 1}}}), tall, letters()}}};
    folder.write("screens/hud.json", json{{"objects", {g0, cover()}}}.dump());
    // A game whose stage advances during play, with a goal of its own.
    json goal = {{"g_stage", "g_0/t_stage"}, {"st_goal_english", "Beat the boss"}, {"st_goal_korean", "보스를 물리치세요"}};
    json player = {{"name", "g_0"}, {"children", {text("t_stage", "1 STAGE")}}};
    folder.write("screens/hud_action.json", json{{"objects", {player, cover(goal)}}}.dump());
    json stepped = image("i_time_bar", {{"behaviours", {{{"class", "c_hud_gauge"},
                                                         {"fields", {{"g_source", "g_0/i_time"}, {"bo_pixel_steps", true}}}}}}});
    folder.write("screens/hud_steps.json", json{{"objects", {{{"name", "g_0"}, {"children", {image("i_time"), stepped}}}}}}.dump());
  }
  // Preferences go in before the screen opens so that the panel finds them at start-up. The one
  // frame afterwards lets the bars and tokens take their first state before a test looks.
  void open(const std::string& lang = "", int stage = 0, const std::string& mission = "",
            const std::string& screen = "hud") {
    app = std::make_unique<TestApp>(folder.path());
    PreferenceStore& prefs = *app->engine().services().prefs;
    prefs.set_text("lang", lang);
    prefs.set_int("jewel_single_stage", stage);
    prefs.set_text("jewel_single_mission", mission);
    ASSERT_TRUE(app->engine().open_screen_now(screen));
    app->frames(1);
  }
  SceneObject& find(const std::string& name) { return *app->find(name); }
  Color colour(const std::string& name) { return find(name).widget->color; }
  // True when a frame would be drawn: something visible changed since the last call.
  bool changed() { return app->engine().changes().take(app->engine().screen(), 0); }

  TempFolder folder;
  std::unique_ptr<TestApp> app;
};

// From 0.2 to 1 the gap is 0.8, and a fifth of it, 0.16, gives 0.36. From 1 down to 0.5 a fifth of
// 0.5 gives 0.9. A gap of 0.01 is closed in one step.
TEST(HudGaugeFollow, ClosesSmallGapsAtOnceAndLargeOnesByAShareWithoutOvershooting) {
  struct Case {
    float shown, target, expected;
  } cases[] = {
      {1.0f, 0.9995f, 0.9995f},  // the clock's tick
      {0.2f, 0.21f, 0.21f},      // within the snap
      {0.2f, 1.0f, 0.36f},       // a refill: a fifth of the gap
      {1.0f, 0.5f, 0.9f},        // a loss runs down the same way
  };
  for (const Case& c : cases) EXPECT_NEAR(c_hud_gauge::follow(c.shown, c.target, 0.2f), c.expected, 1e-5f) << c.shown << "→" << c.target;
  float shown = 0;
  // Each step leaves four fifths of the gap, so after about 21 steps it is below 0.01 and the snap
  // closes it. Without the snap the bar would only creep closer, and the exact comparison below
  // could fail.
  for (int i = 0; i < 40; ++i) {
    shown = c_hud_gauge::follow(shown, 1, 0.2f);
    EXPECT_LE(shown, 1.0f);
  }
  EXPECT_EQ(shown, 1.0f) << "it arrives exactly";
}

TEST_F(Hud, ABarRunsUpToAJumpOfItsGaugeLighterWhileItFillsThenRestsOnItInItsColour) {
  open();
  EXPECT_FLOAT_EQ(find("i_time_bar").scale.x, 1) << "the first frame takes the gauge as it is";
  find("i_time").scale.x = 0.2f;
  find("i_time").widget->color = {1, 0, 0.5f, 0};
  app->frames(1);
  float partway = find("i_time_bar").scale.x;
  EXPECT_GT(partway, 0.2f);
  EXPECT_LT(partway, 1.0f);
  find("i_time").scale.x = 0.9f;
  app->frames(1);
  // The gauge's own green is 0, so any green on the bar at this point comes from the lightening.
  EXPECT_GT(colour("i_time_bar").g, 0.2f) << "lighter while it fills";
  app->frames(40);
  EXPECT_FLOAT_EQ(find("i_time_bar").scale.x, 0.9f);
  Color c = colour("i_time_bar");
  EXPECT_FLOAT_EQ(c.r, 1);
  EXPECT_FLOAT_EQ(c.g, 0);
  EXPECT_FLOAT_EQ(c.a, 0.9f) << "its own opacity, not the hidden gauge's";
  // Called for its side effect: it takes the changes made so far, so the next call reports only
  // the three frames in between.
  changed();
  app->frames(3);
  EXPECT_FALSE(changed()) << "a settled bar changes nothing";
}

TEST_F(Hud, ABarInPixelStepsMovesOnlyWhenItsEdgeReachesTheNextPixelOfTheScreen) {
  open("", 0, "", "hud_steps");
  auto& gauge = *find("g_0/i_time_bar").get<c_hud_gauge>();
  struct Case {
    int screen_width;
    float value;
    float shown;
  };
  // 100 reference pixels long: 100 screen pixels on a 720-wide screen, 75 on a 540-wide one.
  const Case cases[] = {
      {720, 0.5f, 0.5f}, {720, 0.4999f, 0.5f}, {720, 0.4901f, 0.5f}, {720, 0.4899f, 0.49f},
      {540, 0.5f, 38.0f / 75}, {540, 0.0001f, 1.0f / 75}, {540, 0, 0},
  };
  for (const Case& c : cases) {
    app->engine().input().set_screen_size(c.screen_width, c.screen_width * 16 / 9);
    find("i_time").scale.x = c.value;
    app->frames(60);  // a jump is run up to
    EXPECT_FLOAT_EQ(find("i_time_bar").scale.x, c.shown) << c.value << " on " << c.screen_width;
    EXPECT_FALSE(gauge.wants_frames()) << "caught up";
    find("i_time").scale.x = c.value - 1e-6f;
    // The bar asks for a frame only when the tiny loss crosses a pixel step, so the expected
    // answer is worked out with the same rounding.
    EXPECT_EQ(gauge.wants_frames(), c_hud_gauge::stepped(c.value - 1e-6f, gauge.steps()) != c.shown);
  }
  EXPECT_FALSE(gauge.wants_frames()) << "a value a millionth less shows in the same step";
  // The value stays as it was, so only the colour can make the bar ask for a frame.
  find("i_time").widget->color = {1, 0, 0, 0};
  EXPECT_TRUE(gauge.wants_frames()) << "a new colour is due";
}

TEST_F(Hud, AnUprightBarFollowsItsGaugesHeight) {
  open();
  find("i_score").scale.y = 0.5f;
  app->frames(60);
  EXPECT_FLOAT_EQ(find("i_score_bar").scale.y, 0.5f);
  EXPECT_FLOAT_EQ(find("i_score_bar").scale.x, 1);
}

// The test changes only the letter's text colour, as a game does on collecting one; token, glow
// and pop must all follow from that. Eight frames fall inside the pop and 38 lie past its end.
TEST_F(Hud, ALetterCollectedInPlayLightsItsTokenWithAPopThatEnds) {
  open();
  EXPECT_EQ(colour("i_htoken_2").r, c_hud_tokens::unlit.r);
  EXPECT_FLOAT_EQ(colour("i_hglow_2").a, 0);
  find("t_h2").widget->color = {0.6f, 0.8f, 0, 1};
  app->frames(8);
  EXPECT_GT(find("i_htoken_2").scale.x, 1.1f) << "it pops";
  EXPECT_GT(colour("i_htoken_2").g, c_hud_tokens::unlit.g) << "lit in the letter's colour";
  EXPECT_GT(colour("i_hglow_2").a, 0.5f);
  app->frames(30);
  EXPECT_FLOAT_EQ(find("i_htoken_2").scale.x, 1);
  EXPECT_FLOAT_EQ(find("t_h2").scale.x, 1);
  EXPECT_FLOAT_EQ(find("i_htoken_0").scale.x, 1) << "the others stay still";
  changed();
  app->frames(3);
  EXPECT_FALSE(changed()) << "a lit token at rest changes nothing";
  // Black again is the sign that the set was spent. The token goes dark within one frame, with no
  // pop or fade to wait for.
  find("t_h2").widget->color = {0, 0, 0, 1};
  app->frames(1);
  EXPECT_EQ(colour("i_htoken_2").r, c_hud_tokens::unlit.r) << "letters spent for a heart go dark again";
  EXPECT_FLOAT_EQ(colour("i_hglow_2").a, 0);
}

// The arguments are the frame and the length of the pop. The scale is 1 at both ends, so the
// swelling starts and stops without a jump.
TEST(HudTokensPop, SwellsAndComesBackToRest) {
  EXPECT_FLOAT_EQ(c_hud_tokens::pop_scale(0, 24), 1);
  EXPECT_FLOAT_EQ(c_hud_tokens::pop_scale(24, 24), 1);
  EXPECT_GT(c_hud_tokens::pop_scale(12, 24), 1.3f);
}

TEST_F(Hud, TheCoverOfAOnePlayerGameShowsTheTitleTheStageAndItsMissionInThePlayersLanguage) {
  struct Case {
    std::string lang;
    const char* title;
  } cases[] = {{"Korean", "보석맞추기"}, {"eng", "Zeriv Ivavavur"}};
  for (const Case& c : cases) {
    // The stored stage counts from 0, so 4 is shown as "5 STAGE". The mission text is shown as
    // stored in either language; only the title is chosen by it.
    open(c.lang, 4, "There is a part that is blocked.");
    EXPECT_EQ(find("t_black").widget->text, c.title);
    EXPECT_EQ(find("t_solo_stage").widget->text, "5 STAGE");
    EXPECT_EQ(find("t_solo_goal").widget->text, "There is a part that is blocked.");
    EXPECT_TRUE(find("t_solo_goal_label").active_in_hierarchy());
  }
  // With neither a stored mission nor a goal in the panel's fields, the line and its label are
  // both hidden.
  open("eng", 0, "");
  EXPECT_FALSE(find("t_solo_goal").active_in_hierarchy()) << "no mission text, no goal line";
  EXPECT_FALSE(find("t_solo_goal_label").active_in_hierarchy());
}

// The goal comes from the stored mission if there is one, otherwise from the panel's own goal in
// the player's language. The stage is copied from the message text while playing, and an empty
// text is passed over so the last stage stays readable.
TEST_F(Hud, TheCoverOfAGameWhoseStagesAdvanceInPlayFollowsItsStageMessageAndShowsTheGamesOwnGoal) {
  open("Korean", 0, "", "hud_action");
  EXPECT_EQ(find("t_solo_goal").widget->text, "보스를 물리치세요");
  EXPECT_TRUE(find("t_solo_goal_label").active_in_hierarchy());
  find("t_stage").widget->text = "3 STAGE";
  app->frames(1);
  EXPECT_EQ(find("t_solo_stage").widget->text, "3 STAGE");
  find("t_stage").widget->text = "";
  app->frames(1);
  EXPECT_EQ(find("t_solo_stage").widget->text, "3 STAGE") << "an emptied message leaves the stage shown";
  open("eng", 0, "Clear every block", "hud_action");
  EXPECT_EQ(find("t_solo_goal").widget->text, "Clear every block") << "a stage's own mission comes first";
}

}  // namespace
}  // namespace pv::test
