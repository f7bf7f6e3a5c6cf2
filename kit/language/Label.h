#pragma once
#include <string>

namespace pv {

class SceneObject;

// Puts a text on whatever shows text on an object: a button's (or toggle's) label, a text or
// other widget, or a text mesh.
class Label {
public:
  // False when there is no object or nothing on it shows text.
  static bool set(SceneObject* object, const std::string& text);
  // Sets the face of the same widget; false when there is no such widget.
  static bool set_font(SceneObject* object, const std::string& font);
};

}  // namespace pv
