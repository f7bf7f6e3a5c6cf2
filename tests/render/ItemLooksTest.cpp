// Item pictures: every game's catalogue draws its own icons, told apart by shape, and the
// pictures the screens name for items are drawn by their game's icons.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "RenderScene.h"
#include "platform/render/LookRules.h"
#include "platform/render/Looks.h"
#include "platform/render/Screenshot.h"

namespace pv::test {
namespace {

const char* const kGames[] = {"zezaduduvo", "dediduvuzev", "ninja", "sachunsung", "jewel", "duck"};

// The shop's picture of item n of a game.
std::string picture(const std::string& game, int n) {
  static const char* const duck[] = {"s_item0", "s_item1", "missilb5", "item7", "missilb7", "s_item5", "s_item6", "s_item7"};
  return "item/" + game + "/" + (game == "duck" ? duck[n] : "item" + std::to_string(n));
}

float luminance(SDL_Surface* s, int x, int y) {
  const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
  return (0.3f * p[0] + 0.59f * p[1] + 0.11f * p[2]) * p[3] / (255.0f * 255.0f);
}

// Where the picture has an edge, whatever its colours: what a player sees as its shape. The
// number's corner is left out, so two icons differing only in their number count as equal.
std::vector<bool> edges(SDL_Surface* s) {
  std::vector<bool> e;
  for (int y = 0; y + 1 < s->h; ++y)
    for (int x = 0; x + 1 < s->w; ++x) {
      bool corner = std::hypot(x - s->w * 0.81f, y - s->h * 0.81f) < s->w * 0.18f;
      float gx = luminance(s, x + 1, y) - luminance(s, x, y), gy = luminance(s, x, y + 1) - luminance(s, x, y);
      e.push_back(!corner && std::fabs(gx) + std::fabs(gy) > 0.12f);
    }
  return e;
}

// Share of edge pixels in one picture that the other lacks (within one pixel), from the side
// of the picture with fewer edges.
double shape_difference(const std::vector<bool>& a, const std::vector<bool>& b, int width) {
  auto unmatched = [width](const std::vector<bool>& from, const std::vector<bool>& to) {
    int total = 0, missing = 0, rows = static_cast<int>(from.size()) / width;
    for (int y = 0; y < rows; ++y)
      for (int x = 0; x < width; ++x) {
        if (!from[y * width + x]) continue;
        ++total;
        bool found = false;
        for (int dy = -1; dy <= 1 && !found; ++dy)
          for (int dx = -1; dx <= 1 && !found; ++dx) {
            int xx = x + dx, yy = y + dy;
            found = xx >= 0 && yy >= 0 && xx < width && yy < rows && to[yy * width + xx];
          }
        missing += !found;
      }
    return total ? static_cast<double>(missing) / total : 0.0;
  };
  return std::max(unmatched(a, b), unmatched(b, a));
}

std::vector<std::string> item_pictures_in(const nlohmann::json& j) {
  std::vector<std::string> out;
  if (j.is_string()) {
    std::string s = j.get<std::string>();
    if (s.rfind("item/", 0) == 0 && s != "item/none") out.push_back(s);
  } else if (j.is_structured()) {
    for (const auto& v : j) {
      auto more = item_pictures_in(v);
      out.insert(out.end(), more.begin(), more.end());
    }
  }
  return out;
}

TEST(ItemLooks, EveryCatalogueItemOfEveryGameIsDrawnByItsGamesRule) {
  Looks looks("/nonexistent-assets");
  for (const char* game : kGames)
    for (int n = 0; n < 8; ++n) {
      std::string name = picture(game, n);
      std::vector<int> numbers;
      const auto* rule = LookRules::find(name, numbers);
      ASSERT_NE(rule, nullptr) << name;
      EXPECT_EQ(rule->family, std::string("items/") + game) << name;
      EXPECT_NE(looks.surface(name), nullptr) << name;
      EXPECT_FALSE(looks.is_placeholder(name)) << name;
    }
}

TEST(ItemLooks, TheIconsOfOneGameDifferInShape) {
  Looks looks("/nonexistent-assets");
  for (const char* game : kGames) {
    std::vector<std::vector<bool>> shapes;
    int width = 0;
    for (int n = 0; n < 8; ++n) {
      SDL_Surface* s = looks.surface(picture(game, n));
      ASSERT_NE(s, nullptr);
      shapes.push_back(edges(s));
      width = s->w - 1;
    }
    for (int a = 0; a < 8; ++a)
      for (int b = a + 1; b < 8; ++b)
        EXPECT_GT(shape_difference(shapes[a], shapes[b], width), 0.08)
            << game << " items " << a << " (" << picture(game, a) << ") and " << b << " (" << picture(game, b) << ") look alike";
  }
}

TEST(ItemLooks, APictureLooksTheSameWhereverItsFolderIs) {
  struct Case {
    const char* a;
    const char* b;
  };
  // The card game's slots name its items s_item0..7, the shop item0..7; the duck's pickups
  // live under texture/duck/item/.
  const Case cases[] = {{"item/sachunsung/s_item0", "item/sachunsung/item0"},
                        {"item/sachunsung/s_item7", "item/sachunsung/item7"},
                        {"texture/duck/item/s_item5", "item/duck/s_item5"},
                        {"texture/ninja/item7", "item/ninja/item7"}};
  Looks looks("/nonexistent-assets");
  for (const auto& c : cases) {
    SDL_Surface* a = looks.surface(c.a);
    SDL_Surface* b = looks.surface(c.b);
    ASSERT_TRUE(a && b) << c.a;
    ASSERT_EQ(a->h * a->pitch, b->h * b->pitch) << c.a;
    EXPECT_EQ(std::memcmp(a->pixels, b->pixels, a->h * a->pitch), 0) << c.a << " and " << c.b;
  }
}

TEST(ItemLooks, EveryItemPictureTheScreensNameIsDrawnByItsGamesRule) {
  int seen = 0;
  for (const auto& entry : std::filesystem::directory_iterator(std::string(PARVELLO_ASSETS_DIR) + "/screens")) {
    std::ifstream in(entry.path());
    auto screen = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(screen.is_discarded()) << entry.path();
    for (const auto& name : item_pictures_in(screen)) {
      ++seen;
      std::string game = name.substr(5, name.find('/', 5) - 5);
      std::vector<int> numbers;
      const auto* rule = LookRules::find(name, numbers);
      ASSERT_NE(rule, nullptr) << entry.path() << ": " << name;
      EXPECT_EQ(rule->family, "items/" + game) << entry.path() << ": " << name;
    }
  }
  EXPECT_GT(seen, 0) << "the screens name item pictures";
}

TEST(ItemLooks, WritesASheetOfItemsWhenAsked) {
  const char* out = std::getenv("PARVELLO_ITEM_LOOKS");
  if (!out) GTEST_SKIP() << "set PARVELLO_ITEM_LOOKS=FILE.png to write the sheet of item pictures";
  // Per game a row at shop size and a row at item-slot size.
  nlohmann::json objects = nlohmann::json::array();
  float y = 1220;
  for (const char* game : kGames) {
    for (int size : {100, 56}) {
      for (int n = 0; n < 8; ++n)
        objects.push_back({{"name", std::string(game) + std::to_string(size) + "_" + std::to_string(n)},
                           {"position", {48 + n * 89.0f, y, 0}},
                           {"widget", {{"kind", "image"}, {"size", {size, size}}, {"picture", picture(game, n)}}}});
      y -= size + 8;
    }
    y -= 16;
  }
  RenderScene scene;
  ASSERT_TRUE(scene.open("items", nlohmann::json{{"objects", objects}}.dump()));
  EXPECT_TRUE(Screenshot::save(scene.engine(), out));
}

}  // namespace
}  // namespace pv::test
