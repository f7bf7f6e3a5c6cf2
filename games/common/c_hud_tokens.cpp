/*
 * Turns the colour of each heart letter into the look of its token. update() finds the objects
 * once, then compares each letter's colour with the remembered `lit`: a change starts or cancels a
 * pop, and a running pop counts down by one per update. show() scales the letter but does not
 * recolour it, since its colour is the input.
 */
#include "games/common/c_hud_tokens.h"

#include <cmath>
#include <string>

#include "platform/engine/SceneObject.h"

namespace pv {

namespace {

constexpr float kPopGrowth = 0.55f;   // how much larger a token is at the height of its pop
constexpr float kHaloRest = 0.55f;    // a lit token's halo opacity
constexpr float kTokenTint = 0.7f;    // share of white in a lit token's colour

Color towards_white(const Color& c, float t) { return {c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t, 1}; }

}  // namespace

c_hud_tokens::c_hud_tokens() { field("in_pop_frames", in_pop_frames); }

bool c_hud_tokens::lit(const Color& letter) { return letter.r + letter.g + letter.b > 0.05f; }

float c_hud_tokens::pop_scale(int left, int frames) {
  if (left <= 0 || frames <= 0) return 1;
  float t = 1 - static_cast<float>(left) / static_cast<float>(frames);  // 0 at the start, 1 at the end
  // Starts and ends at 1; with 12 of 24 frames left, t is 0.5 and the scale is 1 + 0.55 * 1 * 0.75
  // = 1.41.
  return 1 + kPopGrowth * std::sin(t * 3.14159265f) * (1 - t * 0.5f);
}

bool c_hud_tokens::wants_frames() const {
  if (!found_) return true;
  for (const Token& t : tokens_)
    if (t.letter && t.letter->widget && (t.pop > 0 || lit(t.letter->widget->color) != t.lit)) return true;
  return false;
}

void c_hud_tokens::update() {
  SceneObject& me = object();
  bool first = !found_;
  if (first) {
    for (int k = 0; k < HeartLetters::count; ++k) {
      std::string n = std::to_string(k);
      tokens_[k].letter = me.find("t_h" + n);
      tokens_[k].disc = me.find("i_htoken_" + n);
      tokens_[k].glow = me.find("i_hglow_" + n);
    }
    found_ = true;
  }
  for (Token& t : tokens_) {
    if (!t.letter || !t.letter->widget) continue;
    bool now = lit(t.letter->widget->color);
    // The first update must show unlit tokens too: they already match the default `lit` and would
    // otherwise not get their colour.
    if (first || now != t.lit) {
      // Letters already collected when the screen starts light without a pop.
      t.pop = now && !first ? in_pop_frames : 0;
      t.lit = now;
      show(t);
    } else if (t.pop > 0) {
      // Counting down before drawing makes the pop's last frame the rest state, with scale 1 and
      // the halo at kHaloRest.
      --t.pop;
      show(t);
    }
  }
}

void c_hud_tokens::show(Token& t) const {
  const Color& letter = t.letter->widget->color;
  float s = pop_scale(t.pop, in_pop_frames);
  if (t.disc && t.disc->widget) {
    t.disc->widget->color = t.lit ? towards_white(letter, kTokenTint) : unlit;
    t.disc->scale = {s, s, 1};
  }
  t.letter->scale = {s, s, 1};
  if (t.glow && t.glow->widget) {
    float flare = t.pop > 0 ? static_cast<float>(t.pop) / static_cast<float>(in_pop_frames) : 0;
    Color g = letter;
    // Halfway through a pop, flare is 0.5 and the opacity 0.55 + 0.45 * 0.5 = 0.775.
    g.a = t.lit ? kHaloRest + (1 - kHaloRest) * flare : 0;
    t.glow->widget->color = g;
    t.glow->scale = {1 + flare, 1 + flare, 1};
  }
}

}  // namespace pv
