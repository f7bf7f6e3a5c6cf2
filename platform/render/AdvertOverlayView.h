#pragma once
#include "platform/online/HouseAdverts.h"
#include "platform/render/CanvasPen.h"

namespace pv {

// The desktop's house advert drawn over the screen: a dimmed screen, a card with the
// countdown and a close button in its top-right corner. Positions are reference pixels.
class AdvertOverlayView {
public:
  static constexpr float kCentreX = 360, kCentreY = 640, kWidth = 600, kHeight = 860;
  static constexpr float kCloseSize = 96;
  // Whether a reference-pixel point is on the close button.
  static bool on_close(const Vec3& canvas_point);
  static void draw(CanvasPen& pen, const AdOverlay& overlay, int screen_w, int screen_h);
  // Changes whenever what draw() shows changes: 0 while hidden.
  static uint64_t look(const AdOverlay& overlay) { return overlay.visible ? 1 + static_cast<uint64_t>(overlay.seconds_left) : 0; }
};

}  // namespace pv
