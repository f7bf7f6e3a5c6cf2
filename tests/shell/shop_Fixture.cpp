/*
 * Loads the real shop and result screens into the test assets and carries out the shared helpers
 * on a headless app. The game data file and the advert count are reached through the app's
 * commands, taps through its widgets.
 */
#include "shop_Fixture.h"

#include <fstream>
#include <sstream>

#include "platform/engine/SceneObject.h"

namespace pv::test {

ShopAssets::ShopAssets() {
  for (const char* name : {"shop", "result"}) {
    std::ifstream in(std::string(PARVELLO_ASSETS_DIR) + "/screens/" + name + ".json", std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    // Only the "objects" array is handed on. An absent file leaves empty text, which the JSON
    // parser rejects, so the fixture fails at once.
    screen(name, nlohmann::json::parse(ss.str())["objects"]);
  }
}

PreferenceStore& ShopFixture::prefs() { return *t.engine().services().prefs; }

void ShopFixture::set_data(const std::string& content) {
  t.cmd({{"cmd", "file_set"}, {"name", "zk7_da"}, {"content", content}});
}

std::string ShopFixture::data() {
  nlohmann::json answer = t.cmd({{"cmd", "file_get"}, {"name", "zk7_da"}});
  return answer["content"].is_string() ? answer["content"].get<std::string>() : "";
}

bool ShopFixture::press(const std::string& path) {
  SceneObject* o = t.find(path);
  // An unknown path gives false instead of a tap on null.
  return o && t.engine().widgets().press(*o);
}

std::string ShopFixture::screen() { return t.engine().screen().name(); }

int ShopFixture::adverts_shown() { return t.cmd({{"cmd", "ads_shown"}})["count"].get<int>(); }

}  // namespace pv::test
