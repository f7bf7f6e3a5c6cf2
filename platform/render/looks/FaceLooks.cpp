// Faces and eyes: result faces "win0".."win2" and "lose0".."lose2" (also "s_win0"), tank and
// enemy eyes ("..._eye_normal", "..._eye_hit", "..._eye_sad", "..._eyes0" normal,
// "..._eyes1" hit).
#include "platform/render/LookRules.h"

namespace pv {

namespace {

using P = LookPainter;
constexpr int kSize = 128;
const Color kInk{0.12f, 0.1f, 0.1f, 1};

// Picks what eyes() draws: hit is a crossed-out eye with no eyeball, sad is the normal eye with a
// brow and a lid added.
enum class Eyes { normal, hit, sad };

// Centres the pair on x = 64, so it fits only pictures 128 wide; a spread of 22 puts the eyes at
// 42 and 86.
void eyes(P& p, Eyes kind, float y, float spread, float r) {
  for (float x : {64 - spread, 64 + spread}) {
    if (kind == Eyes::hit) {
      p.fill(P::join(P::segment({x - r, y - r}, {x + r, y + r}, r * 0.28f), P::segment({x - r, y + r}, {x + r, y - r}, r * 0.28f)), kInk);
      continue;
    }
    p.fill(P::circle(x, y, r), {1, 1, 1, 1});
    p.outline(P::circle(x, y, r), 3, kInk);
    p.fill(P::circle(x, y + r * 0.2f, r * 0.5f), kInk);
    if (kind == Eyes::sad) {
      float inner = x < 64 ? x + r : x - r, outer = x < 64 ? x - r : x + r;
      p.fill(P::segment({outer, y - r * 1.5f}, {inner, y - r * 1.1f}, 3), kInk);
      // White over the top of the pupil reads as a drooping lid, so it must come after the pupil.
      p.fill(P::segment({x - r, y - r * 0.15f}, {x + r, y - r * 0.15f}, r * 0.3f), {1, 1, 1, 1});
    }
  }
}

void face(P& p, bool win, int variant) {
  // The digit shifts only the hue: win2 gives 48 + 24 = 72, lose2 gives 210 + 30 = 240.
  Color skin = win ? hsv(48 + variant * 12.0f, 0.8f, 1.0f) : hsv(210 + variant * 15.0f, 0.45f, 0.85f);
  P::Sdf head = P::circle(64, 64, 58);
  p.fill_vertical(head, shade(skin, 1.2f), shade(skin, 0.85f));
  p.outline(head, 5, shade(skin, 0.5f));
  eyes(p, win ? Eyes::normal : Eyes::sad, 50, 22, 11);
  // The mouth: the lower or the upper part of a ring.
  float cy = win ? 70.0f : 112.0f;
  P::Sdf arc = P::ring(64, cy, 26, 4);
  // Taking the larger distance below keeps only where ring and half overlap. A win keeps the ring
  // below y = 70, a smile; a loss keeps it above 112 - 12 = 100, a frown.
  P::Sdf half = win ? P::rounded_rect(0, cy, kSize, kSize, 0) : P::rounded_rect(0, 0, kSize, cy - 12, 0);
  p.fill([&](float x, float y) { return std::max(arc(x, y), half(x, y)); }, kInk);
}

}  // namespace

void add_face_looks(LookRules& rules) {
  rules.add("faces", R"((?:^|/|_)win(\d)$)", kSize, kSize, [](P& p, const std::vector<int>& n) { face(p, true, n[0]); });
  rules.add("faces", R"((?:^|/|_)lose(\d)$)", kSize, kSize, [](P& p, const std::vector<int>& n) { face(p, false, n[0]); });
  rules.add("eyes", R"(eyes?_?(?:hit|1)$)", kSize, kSize / 2, [](P& p, const std::vector<int>&) { eyes(p, Eyes::hit, 32, 30, 18); });
  rules.add("eyes", R"(eyes?_?sad$)", kSize, kSize / 2, [](P& p, const std::vector<int>&) { eyes(p, Eyes::sad, 36, 30, 18); });
  // The optional ending also takes names that stop at "eye" or "eyes".
  rules.add("eyes", R"(eyes?_?(?:normal|0)?$)", kSize, kSize / 2,
            [](P& p, const std::vector<int>&) { eyes(p, Eyes::normal, 32, 30, 18); });
}

}  // namespace pv
