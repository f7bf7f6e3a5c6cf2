/*
 * Checks that a c_text object placed on a screen relabels its neighbours by the language
 * preference. Small builders put together the screen JSON, the fixture writes the dediduvuzev_game
 * and login screens, and open() stores the language before loading one of them. The tests then
 * compare the shown texts in Korean and English.
 */
#include <gtest/gtest.h>

#include "common_ShellAssets.h"

namespace pv::test {
namespace {

using nlohmann::json;

json text_widget(const std::string& name, const std::string& text) {
  return {{"name", name}, {"widget", {{"kind", "text"}, {"text", text}}}};
}

// Both players' labels have the same names, so the tests reach them by path, as in g_0/Text_road;
// the "-" shows up if a label was not set.
json player(const std::string& name) {
  return {{"name", name},
          {"children", {text_widget("Text_road", "-"), text_widget("Text_wind", "-"), text_widget("Text_zoom", "-")}}};
}

// The caption is a child named t_ plus the button's name, such as t_b_login; shown_text() on the
// button itself still returns it.
json button(const std::string& name, const std::string& label) {
  return {{"name", name}, {"widget", {{"kind", "button"}}}, {"children", {text_widget("t_" + name, label)}}};
}

class LabellerTest : public ::testing::Test {
protected:
  LabellerTest() : app(assets_with_screens()) {}

  static std::string assets_with_screens() {
    static ShellAssets assets;
    json ctext = {{"name", "ctext"}, {"behaviours", {"c_text"}}};
    assets.screen("dediduvuzev_game", {player("g_0"), player("g_1"), ctext});
    assets.screen("login", {text_widget("t_title", "Login"), text_widget("t_existid", "Existing ID"),
                            text_widget("t_newid", "New ID"), button("b_login", "Log in"), button("b_create", "Create"),
                            text_widget("t_info", "info"), text_widget("label_exist", "Auto login"), ctext});
    return assets.path();
  }
  void open(const std::string& screen, const std::string& lang) {
    app.cmd({{"cmd", "pref_set"}, {"key", "lang"}, {"text", lang}});
    ASSERT_TRUE(app.cmd({{"cmd", "open"}, {"screen", screen}})["ok"]);
  }

  TestApp app;
};

TEST_F(LabellerTest, DediDuvuzevLabelsBothPlayersInTheirLanguage) {
  struct Case {
    const char* lang;
    const char* road;
    const char* wind;
    const char* zoom;
  };
  for (const Case& c : {Case{"Korean", "장전", "바람", "확대"}, Case{"eng", "Load", "Wind", "Zoom"}}) {
    open("dediduvuzev_game", c.lang);
    for (const char* p : {"g_0", "g_1"}) {
      EXPECT_EQ(shown_text(app, std::string(p) + "/Text_road"), c.road) << c.lang << " " << p;
      EXPECT_EQ(shown_text(app, std::string(p) + "/Text_wind"), c.wind) << c.lang << " " << p;
      EXPECT_EQ(shown_text(app, std::string(p) + "/Text_zoom"), c.zoom) << c.lang << " " << p;
    }
  }
}

TEST_F(LabellerTest, LoginIsRelabelledInKoreanOnly) {
  open("login", "Korean");
  EXPECT_EQ(shown_text(app, "t_title"), " 로그인 ");
  EXPECT_EQ(shown_text(app, "b_login"), "로그인");
  EXPECT_EQ(shown_text(app, "b_create"), "생  성");
  EXPECT_EQ(shown_text(app, "label_exist"), "            자동로그인");

  // Opening again loads the texts from the JSON, so the English captions are the screen's own and
  // no Korean is left over.
  open("login", "eng");
  EXPECT_EQ(shown_text(app, "t_title"), "Login");
  EXPECT_EQ(shown_text(app, "b_login"), "Log in");
  EXPECT_EQ(shown_text(app, "label_exist"), "Auto login");
}

}  // namespace
}  // namespace pv::test
