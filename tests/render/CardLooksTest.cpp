// Card faces of Ru-Dide-Daze as a player sees them: every pair kind by its big symbol or its
// colour, single and heart cards apart from all pair cards; and the legend sheet of all kinds.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "RenderScene.h"
#include "platform/render/Looks.h"
#include "platform/render/Screenshot.h"

namespace pv::test {
namespace {

constexpr int kPairKinds = 83;

Color pixel(SDL_Surface* s, int x, int y) {
  const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

float distance(const Color& a, const Color& b) {
  return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b));
}

// What an arm's length shows of a face: the card's paper (a lower corner inside the rim),
// the silhouette of what is printed on it in the middle of the card (the corner number left
// out) and that print's mean colour.
struct Reading {
  Color paper;
  std::vector<bool> print;
  Color ink;
};

Reading read_face(SDL_Surface* s) {
  Reading r;
  r.paper = pixel(s, s->w * 14 / 128, s->h * 114 / 128);
  double sr = 0, sg = 0, sb = 0, n = 0;
  for (int y = s->h * 22 / 128; y < s->h * 118 / 128; ++y)
    for (int x = s->w * 22 / 128; x < s->w * 118 / 128; ++x) {
      Color c = pixel(s, x, y);
      bool printed = distance(c, r.paper) > 0.3f;
      r.print.push_back(printed);
      if (printed) sr += c.r, sg += c.g, sb += c.b, ++n;
    }
  r.ink = n ? Color{static_cast<float>(sr / n), static_cast<float>(sg / n), static_cast<float>(sb / n), 1} : r.paper;
  return r;
}

// Share of the printed area that only one of the two faces prints.
double silhouette_difference(const std::vector<bool>& a, const std::vector<bool>& b) {
  size_t either = 0, one = 0;
  for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
    either += a[i] || b[i];
    one += a[i] != b[i];
  }
  return either ? static_cast<double>(one) / either : 0.0;
}

std::vector<Reading> read_kinds(int first, int last) {
  Looks looks("/nonexistent-assets");
  std::vector<Reading> out;
  for (int k = first; k <= last; ++k) {
    SDL_Surface* s = looks.surface("texture/sachunsung/card/b_" + std::to_string(k));
    EXPECT_NE(s, nullptr) << k;
    if (s) out.push_back(read_face(s));
  }
  return out;
}

TEST(CardLooks, EveryPairKindDiffersFromEveryOtherInSymbolOrColour) {
  std::vector<Reading> faces = read_kinds(0, kPairKinds - 1);
  ASSERT_EQ(faces.size(), static_cast<size_t>(kPairKinds));
  for (int a = 0; a < kPairKinds; ++a)
    for (int b = a + 1; b < kPairKinds; ++b) {
      bool other_colour = distance(faces[a].ink, faces[b].ink) > 0.2f;
      bool other_symbol = silhouette_difference(faces[a].print, faces[b].print) > 0.2;
      EXPECT_TRUE(other_colour || other_symbol) << "pair kinds " << a << " and " << b << " share symbol and colour";
    }
}

TEST(CardLooks, SingleAndHeartCardsCannotPassForPairCards) {
  std::vector<Reading> pairs = read_kinds(0, kPairKinds - 1);
  std::vector<Reading> others = read_kinds(83, 90);
  for (size_t i = 0; i < others.size(); ++i)
    for (size_t k = 0; k < pairs.size(); ++k)
      EXPECT_GT(distance(others[i].paper, pairs[k].paper), 0.5f)
          << "card " << 83 + i << " is printed on the paper of pair kind " << k << ": " << describe(others[i].paper);
}

TEST(CardLooks, WritesTheLegendOfAllKindsWhenAsked) {
  const char* out = std::getenv("PARVELLO_CARD_LEGEND");
  if (!out) GTEST_SKIP() << "set PARVELLO_CARD_LEGEND=FILE.png to write the legend of card kinds";
  // Pair kinds as a table: a row per symbol, a column per colour; then singles, hearts, backs.
  nlohmann::json objects = nlohmann::json::array();
  objects.push_back({{"name", "paper"}, {"position", {360, 640, 0}},
                     {"widget", {{"kind", "image"}, {"size", {720, 1280}}, {"picture", "white"}, {"color", {0.13, 0.32, 0.24, 1}}}}});
  auto put = [&](int kind, float x, float y) {
    objects.push_back({{"name", "b_" + std::to_string(kind)}, {"position", {x, y, 0}},
                       {"widget", {{"kind", "image"}, {"size", {70, 74}}, {"picture", "texture/sachunsung/card/b_" + std::to_string(kind)}}}});
    objects.push_back({{"name", "t_" + std::to_string(kind)}, {"position", {x, y - 45, 0}},
                       {"widget", {{"kind", "text"}, {"size", {90, 18}}, {"text", std::to_string(kind)}, {"font_size", 15}}}});
  };
  for (int k = 0; k < kPairKinds; ++k) put(k, 72 + (k % 7) * 96.0f, 1236 - (k / 7) * 86.0f);
  for (int k = 83; k <= 93; ++k) put(k, 72 + (k - 83) % 7 * 96.0f, 1236 - (12 + (k - 83) / 7) * 86.0f - 16);
  RenderScene scene;
  ASSERT_TRUE(scene.open("legend", nlohmann::json{{"objects", objects}}.dump()));
  EXPECT_TRUE(Screenshot::save(scene.engine(), out));
}

}  // namespace
}  // namespace pv::test
