#include "shell/common/Label.h"

#include "platform/engine/SceneObject.h"

namespace pv {

bool Label::set(SceneObject* object, const std::string& text) {
  if (!object) return false;
  if (object->widget) {
    bool labelled = object->widget->kind == WidgetKind::button || object->widget->kind == WidgetKind::toggle;
    SceneObject* label = labelled ? object->label() : nullptr;
    (label ? label->widget : object->widget)->text = text;
    return true;
  }
  if (object->shape && object->shape->kind == ShapeKind::text) {
    object->shape->text = text;
    return true;
  }
  return false;
}

}  // namespace pv
