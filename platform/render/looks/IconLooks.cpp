// Icons: the window's "app_icon", "locked_stage" (a stage button not yet reached), "heart", "coin" / "coin0".."coin3", "lock", "star", medals "rank0".."rank3" (0 is
// the hall of fame), "circle" / "ring", "check", "arrow_left" / "arrow_right".
#include <string>

#include "platform/render/LookRules.h"

namespace pv {

namespace {

using P = LookPainter;
constexpr int kSize = 128;
const Color kWhite{1, 1, 1, 1};

// The highlight goes on last, over the gradient and the outline.
void heart(P& p) {
  P::Sdf h = P::heart(64, 66, 118);
  p.fill_vertical(h, {1.0f, 0.4f, 0.45f, 1}, {0.85f, 0.05f, 0.15f, 1});
  p.outline(h, 4, {0.55f, 0.0f, 0.08f, 1});
  p.fill(P::circle(40, 40, 9), {1, 1, 1, 0.6f});
}

// The remainder keeps any number inside the four metals, so coin5 looks like coin1. A metal added
// to the table needs the 4 changed too.
void coin(P& p, int n) {
  static const Color metals[] = {{1.0f, 0.8f, 0.15f, 1}, {0.8f, 0.82f, 0.86f, 1}, {0.85f, 0.5f, 0.25f, 1}, {0.4f, 0.9f, 0.6f, 1}};
  const Color& c = metals[n % 4];
  P::Sdf disc = P::circle(64, 64, 56);
  p.fill_vertical(disc, shade(c, 1.25f), shade(c, 0.8f));
  p.outline(disc, 5, shade(c, 0.55f));
  p.outline(P::circle(64, 64, 42), 3, shade(c, 0.7f));
  p.fill(P::star(64, 66, 26, 11, 5), shade(c, 0.65f));
}

// A padlock drawn about (ox, oy) at scale s of the full 128-pixel one.
void lock(P& p, float ox = 64, float oy = 64, float s = 1) {
  // X and Y map the full-size design, centred on (64, 64), to the wanted place and scale. With ox
  // = 100 and s = 0.36, the body's left edge X(26) is 100 - 38 * 0.36 = 86.3. Lengths such as
  // radii and line widths don't pass through them and need their own * s.
  auto X = [&](float x) { return ox + (x - 64) * s; };
  auto Y = [&](float y) { return oy + (y - 64) * s; };
  Color steel{0.55f, 0.58f, 0.64f, 1};
  // Cutting the ring off below Y(56) leaves the arch of the shackle. The two bars that follow are
  // its straight legs, each centred on the ring's line: 64 - 26 = 38, with 7 to either side giving
  // 31 to 45.
  p.fill(P::subtract(P::ring(X(64), Y(52), 26 * s, 7 * s), P::rounded_rect(0, Y(56), kSize, kSize, 0)), steel);
  p.fill(P::rounded_rect(X(31), Y(50), X(45), Y(62), 0), steel);
  p.fill(P::rounded_rect(X(83), Y(50), X(97), Y(62), 0), steel);
  // Starts at Y(56) while the legs run to Y(62), so the body painted over them hides their lower
  // ends.
  P::Sdf body = P::rounded_rect(X(26), Y(56), X(102), Y(116), 10 * s);
  p.fill_vertical(body, {1.0f, 0.8f, 0.25f, 1}, {0.8f, 0.55f, 0.05f, 1});
  p.outline(body, 4 * s, {0.5f, 0.35f, 0.0f, 1});
  p.fill(P::join(P::circle(X(64), Y(80), 8 * s), P::rounded_rect(X(60), Y(80), X(68), Y(100), 2 * s)), {0.3f, 0.2f, 0.0f, 1});
}

// A stage not yet reached: a muted tile that leaves its middle to the stage number, with a
// small padlock in the top-right corner.
void locked_stage(P& p) {
  P::Sdf tile = P::rounded_rect(6, 6, 122, 122, 18);
  p.fill_vertical(tile, {0.86f, 0.87f, 0.9f, 1}, {0.7f, 0.72f, 0.78f, 1});
  p.outline(tile, 4, {0.45f, 0.47f, 0.55f, 1});
  // Painted after the tile so that it lies on top. At this scale the body spans about x 86 to 114
  // and ends near y = 49, clear of the middle.
  lock(p, 100, 30, 0.36f);
}

void star(P& p) {
  P::Sdf s = P::star(64, 68, 60, 26, 5);
  p.fill_vertical(s, {1.0f, 0.95f, 0.4f, 1}, {1.0f, 0.7f, 0.0f, 1});
  p.outline(s, 4, {0.7f, 0.45f, 0.0f, 1});
}

// Place 0 shows a star, other places show their own number. The metal repeats every four places
// but the number does not: place 5 has the metal of place 1 and the text "5".
void medal(P& p, int place) {
  static const Color metals[] = {{0.6f, 0.3f, 0.9f, 1}, {1.0f, 0.8f, 0.15f, 1}, {0.78f, 0.8f, 0.85f, 1}, {0.8f, 0.5f, 0.25f, 1}};
  const Color& c = metals[place % 4];
  p.fill(P::polygon({{36, 0}, {58, 0}, {70, 50}, {48, 50}}), {0.2f, 0.4f, 0.85f, 1});
  p.fill(P::polygon({{70, 0}, {92, 0}, {80, 50}, {58, 50}}), {0.85f, 0.2f, 0.25f, 1});
  // The disc reaches up to y = 82 - 40 = 42 and is painted after the ribbons, so it hides their
  // lower ends at y = 50.
  P::Sdf disc = P::circle(64, 82, 40);
  p.fill_vertical(disc, shade(c, 1.25f), shade(c, 0.8f));
  p.outline(disc, 4, shade(c, 0.5f));
  if (place == 0) p.fill(P::star(64, 84, 26, 11, 5), kWhite);
  else p.text(std::to_string(place), 64, 82, 44, kWhite);
}

void arrow(P& p, bool left) {
  float tip = left ? 20.0f : 108.0f, back = left ? 80.0f : 48.0f, tail = left ? 108.0f : 20.0f;
  P::Sdf a = P::join(P::polygon({{tip, 64}, {back, 24}, {back, 104}}), P::rounded_rect(back, 50, tail, 78, 4));
  p.fill(a, kWhite);
}

// The game's own mark: a heart, the price of every game, on a rounded tile with a coin.
void app_icon(P& p) {
  P::Sdf tile = P::rounded_rect(4, 4, 124, 124, 26);
  p.fill_vertical(tile, {0.35f, 0.62f, 1.0f, 1}, {0.36f, 0.2f, 0.7f, 1});
  p.outline(tile, 4, {1, 1, 1, 0.9f});
  // The larger white heart stays visible around the red one painted next, as a white border.
  p.fill(P::heart(60, 63, 90), kWhite);
  p.fill_vertical(P::heart(60, 62, 80), {1.0f, 0.45f, 0.5f, 1}, {0.88f, 0.06f, 0.18f, 1});
  // Painted last, so the coin overlaps the lower right of the heart.
  P::Sdf c = P::circle(94, 94, 20);
  p.fill_vertical(c, {1.0f, 0.9f, 0.35f, 1}, {0.9f, 0.62f, 0.05f, 1});
  p.outline(c, 3, {0.6f, 0.4f, 0.0f, 1});
  p.fill(P::star(94, 95, 11, 5, 5), {0.7f, 0.45f, 0.0f, 1});
}

}  // namespace

// Each rule ties a name pattern to a picture size and a painter, and the numbers caught by the
// pattern's groups arrive in n. A painter that reads n[0] therefore needs a group in its pattern.
void add_icon_looks(LookRules& rules) {
  // Anchored at both ends, so only the bare name matches, without a folder or prefix.
  rules.add("icons", R"(^app_icon$)", kSize, kSize, [](P& p, const std::vector<int>&) { app_icon(p); });
  rules.add("icons", R"((?:^|/|_)heart[a-z_]*$)", kSize, kSize, [](P& p, const std::vector<int>&) { heart(p); });
  rules.add("icons", R"((?:^|/|_)coin_?(\d*)$)", kSize, kSize, [](P& p, const std::vector<int>& n) { coin(p, n[0]); });
  rules.add("icons", R"((?:^|/)locked_stage$)", kSize, kSize, [](P& p, const std::vector<int>&) { locked_stage(p); });
  rules.add("icons", R"((?:^|/|_)lock$)", kSize, kSize, [](P& p, const std::vector<int>&) { lock(p); });
  rules.add("icons", R"((?:^|/|_)star$)", kSize, kSize, [](P& p, const std::vector<int>&) { star(p); });
  // Exactly one digit is taken, so "rank10" does not match.
  rules.add("icons", R"((?:^|/|_)(?:rank|medal)_?(\d)$)", kSize, kSize,
            [](P& p, const std::vector<int>& n) { medal(p, n[0]); });
  rules.add("icons", R"((?:^|/|_)(?:circle|ring)$)", kSize, kSize,
            [](P& p, const std::vector<int>&) { p.fill(P::ring(64, 64, 54, 7), kWhite); });
  rules.add("icons", R"((?:^|/|_)check$)", kSize, kSize, [](P& p, const std::vector<int>&) {
    // Both strokes share the point (52, 94), and joining them makes one shape with no seam at the
    // bend.
    p.fill(P::join(P::segment({24, 66}, {52, 94}, 9), P::segment({52, 94}, {106, 32}, 9)), kWhite);
  });
  // With no anchor on the left, any prefix is accepted before "arrow".
  rules.add("icons", R"(arrow_?left$)", kSize, kSize, [](P& p, const std::vector<int>&) { arrow(p, true); });
  rules.add("icons", R"(arrow_?right$)", kSize, kSize, [](P& p, const std::vector<int>&) { arrow(p, false); });
}

}  // namespace pv
