/*
 * Draws the house advert over the screen and tells whether a point hits its close button. Both
 * take the button's place from one helper, so the drawn disc and the area that answers stay
 * together. No state is kept between calls.
 */
#include "platform/render/AdvertOverlayView.h"

#include <cmath>
#include <string>

#include "platform/render/LookPainter.h"

namespace pv {

namespace {

// Three quarters of the button's size in from the card's right and top edges: 360 + 300 - 72 = 588
// and 640 + 430 - 72 = 998.
Vec3 close_centre() {
  return {AdvertOverlayView::kCentreX + AdvertOverlayView::kWidth / 2 - AdvertOverlayView::kCloseSize * 0.75f,
          AdvertOverlayView::kCentreY + AdvertOverlayView::kHeight / 2 - AdvertOverlayView::kCloseSize * 0.75f, 0};
}

CanvasXform at(const Canvas& canvas, const Vec3& p, int screen_h) { return CanvasXform::of(Affine{Mat3{}, p}, canvas, screen_h); }

}  // namespace

// Tests the square around the drawn disc, edges included: x from 540 to 636, y from 950 to 1046.
bool AdvertOverlayView::on_close(const Vec3& p) {
  Vec3 c = close_centre();
  return std::fabs(p.x - c.x) <= kCloseSize / 2 && std::fabs(p.y - c.y) <= kCloseSize / 2;
}

void AdvertOverlayView::draw(CanvasPen& pen, const AdOverlay& overlay, int screen_w, int screen_h) {
  if (!overlay.visible) return;
  CanvasXform screen;
  // Sized in window pixels, unlike the card's parts, and drawn first so that the card lies over
  // it.
  pen.quad(screen, 0, 0, static_cast<float>(screen_w), static_cast<float>(screen_h), nullptr, {0, 0, 0, 0.72f});
  const Canvas& canvas = pen.canvas();
  CanvasXform card = at(canvas, {kCentreX, kCentreY, 0}, screen_h);
  pen.nine(card, -kWidth / 2, -kHeight / 2, kWidth / 2, kHeight / 2, "panel", 40, {1.0f, 0.97f, 0.9f, 1});
  pen.quad(card, -200, 60, 200, 360, pen.kit().textures.get("advert/house"), {1, 1, 1, 1});
  pen.text(card, "Parvello", 72, TextAlign::center, kWidth, 0, {0.25f, 0.2f, 0.45f, 1}, true);
  CanvasXform below = at(canvas, {kCentreX, kCentreY - 110, 0}, screen_h);
  pen.text(below, "광고 · Advert", 40, TextAlign::center, kWidth, 0, {0.4f, 0.4f, 0.45f, 1});
  CanvasXform count = at(canvas, {kCentreX, kCentreY - 270, 0}, screen_h);
  pen.disc(count, 0, 0, 80, {0.95f, 0.55f, 0.1f, 1});
  pen.text(count, std::to_string(overlay.seconds_left), 84, TextAlign::center, 160, 0, {1, 1, 1, 1}, true);
  CanvasXform close = at(canvas, close_centre(), screen_h);
  pen.disc(close, 0, 0, kCloseSize / 2, {0.2f, 0.2f, 0.25f, 0.9f});
  pen.text(close, "X", 52, TextAlign::center, kCloseSize, 0, {1, 1, 1, 1}, true);
}

}  // namespace pv
