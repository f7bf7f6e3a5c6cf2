#pragma once
#include <string>

#include "platform/render/CanvasPen.h"

namespace pv {

// The frame readout drawn in the picture's top-left corner: its text on a dark strip.
class FrameReadoutView {
public:
  static void draw(CanvasPen& pen, const std::string& text, int screen_h);
};

}  // namespace pv
