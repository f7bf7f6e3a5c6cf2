/*
 * Writes a text or font to the widget that shows an object's text, with a text mesh as the
 * fallback for texts only.
 */
#include "kit/language/Label.h"

#include "platform/engine/SceneObject.h"

namespace pv {

namespace {

// The widget that shows an object's text: a button's (or toggle's) label, else its own.
Widget* text_widget(SceneObject& object) {
  if (!object.widget) return nullptr;
  bool labelled = object.widget->kind == WidgetKind::button || object.widget->kind == WidgetKind::toggle;
  SceneObject* label = labelled ? object.label() : nullptr;
  // A button without a label object takes the text itself. A label object without a widget gives
  // null, and set() then tries the button's own shape.
  return label ? label->widget.get() : object.widget.get();
}

}  // namespace

bool Label::set(SceneObject* object, const std::string& text) {
  if (!object) return false;
  if (Widget* w = text_widget(*object)) {
    w->text = text;
    return true;
  }
  if (object->shape && object->shape->kind == ShapeKind::text) {
    object->shape->text = text;
    return true;
  }
  return false;
}

bool Label::set_font(SceneObject* object, const std::string& font) {
  Widget* w = object ? text_widget(*object) : nullptr;
  if (w) w->font = font;
  return w != nullptr;
}

}  // namespace pv
