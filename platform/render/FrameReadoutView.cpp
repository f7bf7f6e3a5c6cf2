/*
 * Lays a 330 by 44 translucent dark strip 8 canvas units in from the top-left corner, then centres
 * the text over it; an empty text draws neither.
 */
#include "platform/render/FrameReadoutView.h"

namespace pv {

void FrameReadoutView::draw(CanvasPen& pen, const std::string& text, int screen_h) {
  if (text.empty()) return;
  const Canvas& canvas = pen.canvas();
  constexpr float kWidth = 330, kHeight = 44, kMargin = 8;
  Vec3 centre{kMargin + kWidth / 2, Canvas::kHeight - kMargin - kHeight / 2, 0};
  CanvasXform at = CanvasXform::of(Affine{Mat3{}, centre}, canvas, screen_h);
  pen.quad(at, -kWidth / 2, -kHeight / 2, kWidth / 2, kHeight / 2, nullptr, {0, 0, 0, 0.8f});
  pen.text(at, text, 28, TextAlign::center, kWidth, 0, {1, 1, 0.6f, 1});
}

}  // namespace pv
