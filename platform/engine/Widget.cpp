/*
 * Gives each widget kind its lowercase name as a string literal, which callers must not free.
 */
#include "platform/engine/Widget.h"

namespace pv {

const char* widget_kind_name(WidgetKind k) {
  switch (k) {
    case WidgetKind::text: return "text";
    case WidgetKind::image: return "image";
    case WidgetKind::button: return "button";
    case WidgetKind::slider: return "slider";
    case WidgetKind::toggle: return "toggle";
    case WidgetKind::input: return "input";
    case WidgetKind::scroll: return "scroll";
  }
  // Reached only by a value outside the enumerators.
  return "image";
}

}  // namespace pv
