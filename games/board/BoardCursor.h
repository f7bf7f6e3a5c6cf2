#pragma once
#include <vector>

#include "platform/engine/ObjectRef.h"
#include "platform/engine/PlayerControls.h"
#include "platform/engine/Vec3.h"

namespace pv {

class Engine;
class SceneObject;
struct Color;

// A player's key-moved cursor over the pieces of a board (cards, jewels): a direction moves it
// to the nearest piece that way on the screen, as the board's camera shows it, and a flat frame
// in the player's colour under the piece shows where it stands. It starts on the piece nearest
// the middle of the board and, when its piece leaves, goes to the one nearest where it stood.
class BoardCursor {
public:
  // One frame: moves by `direction` (Control::count for none) and shows the frame; returns
  // the piece under the cursor, null while the board has none.
  SceneObject* step(Engine& engine, Control direction, const std::vector<SceneObject*>& pieces, SceneObject& camera,
                    const Color& colour);
  // Where a piece's centre shows on the screen through the camera (pixels from the bottom-left).
  static bool screen_point(Engine& engine, SceneObject& camera, const SceneObject& piece, Vec3& out);
  SceneObject* piece() const { return piece_.get(); }
  void hide();

private:
  SceneObject* nearest(Engine& engine, const std::vector<SceneObject*>& pieces, SceneObject& camera, const Vec3& to) const;
  SceneObject* neighbour(Engine& engine, const std::vector<SceneObject*>& pieces, SceneObject& camera, Control direction) const;
  void place_frame(Engine& engine, const Color& colour);

  ObjectRef piece_, frame_;
  Vec3 last_point_;
  bool placed_ = false;
};

}  // namespace pv
