#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/Vec3.h"

namespace pv {

enum class WidgetKind { text, image, button, slider, toggle, input, scroll };

// A handler bound by name from a screen file. An empty target searches the whole screen.
struct HandlerBinding {
  std::string target;
  std::string handler;
  nlohmann::json arg;  // optional fixed argument (null when none)
};

enum class TextAlign { left, center, right };

// A canvas widget. Its object's transform gives its centre in reference pixels (720 × 1280,
// from the bottom-left) relative to its parent, its rotation about z and its scale.
struct Widget {
  WidgetKind kind = WidgetKind::image;
  float width = 100, height = 100;
  // Which point of the rectangle the object's position marks, as fractions of its size from
  // the bottom-left: the centre by default; (0.5, 0) makes a gauge grow upwards when scaled.
  float pivot_x = 0.5f, pivot_y = 0.5f;
  // The rectangle's centre in the widget's own pixels, measured from the object's position.
  Vec3 centre_offset() const { return {(0.5f - pivot_x) * width, (0.5f - pivot_y) * height, 0}; }
  Color color;
  std::string picture;
  std::string text;
  float font_size = 36;
  // The face: empty for the text face; any font name (the screens' "font/MyFont") for the
  // display face, drawn bold.
  std::string font;
  TextAlign align = TextAlign::center;
  bool interactable = true;
  bool raycast = true;  // catches taps (images too, so panels block what is under them)

  std::vector<HandlerBinding> on_press, on_down, on_up;  // buttons (toggles use on_press too)
  std::vector<HandlerBinding> on_change;                 // sliders, toggles, input fields
  std::vector<HandlerBinding> on_end;                    // input fields: editing ended

  float value = 0, min_value = 0, max_value = 1;  // sliders
  bool on = false;                                // toggles
  std::string placeholder;                        // input fields
  int max_length = 0;                             // input fields; 0 for no limit
  bool focused = false;
  // A focused field's caret blinks: shown, then hidden, 30 frames each.
  static bool caret_shown(long frame) { return (frame / 30) % 2 == 0; }
  // Scroll views: how far the content is shifted, in the view's own pixels. Dragging moves it
  // up to (content_height - height) upwards and (content_width - width) leftwards.
  Vec3 scroll;
  float content_width = 0, content_height = 0;

  bool pressed = false;  // pointer held down on it
};

const char* widget_kind_name(WidgetKind k);

}  // namespace pv
