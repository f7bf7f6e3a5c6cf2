/*
 * Moves a selection between board pieces by direction and marks the selected one with a flat frame
 * beneath it. Distances and directions are judged on the screen, through the camera, so a press
 * follows what the player sees however the board is turned. step drives it all: it picks a piece
 * through nearest or neighbour, remembers its screen point, then has place_frame show or hide the
 * frame.
 */
#include "games/board/BoardCursor.h"

#include <cmath>
#include <limits>

#include "platform/engine/CameraMath.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"

namespace pv {

namespace {

constexpr float kFrameGrowth = 1.3f;   // the frame stands this much wider than its piece
constexpr float kFrameBelow = 0.8f;    // and this far under it, so the piece covers its middle
constexpr float kSideWeight = 2;       // a piece off to the side counts as this much farther

bool live(const SceneObject* o) { return o && !o->removed() && o->active_in_hierarchy(); }

}  // namespace

bool BoardCursor::screen_point(Engine& engine, SceneObject& camera, const SceneObject& piece, Vec3& out) {
  float x = 0, y = 0;
  if (!CameraMath(camera, engine.input().screen_width(), engine.input().screen_height()).project(piece.world_position(), x, y))
    return false;
  out = {x, y, 0};
  return true;
}

SceneObject* BoardCursor::nearest(Engine& engine, const std::vector<SceneObject*>& pieces, SceneObject& camera,
                                  const Vec3& to) const {
  SceneObject* best = nullptr;
  float best_d = std::numeric_limits<float>::max();
  for (SceneObject* o : pieces) {
    Vec3 at;
    // Pieces that are gone, inactive or not projectable can't be chosen; if none is left the
    // result is null.
    if (!live(o) || !screen_point(engine, camera, *o, at)) continue;
    float d = (at - to).length();
    if (d < best_d) best = o, best_d = d;
  }
  return best;
}

SceneObject* BoardCursor::neighbour(Engine& engine, const std::vector<SceneObject*>& pieces, SceneObject& camera,
                                    Control direction) const {
  Vec3 from;
  if (!screen_point(engine, camera, *piece_.get(), from)) return nullptr;
  Vec3 way = direction == Control::up ? Vec3{0, 1, 0} : direction == Control::down ? Vec3{0, -1, 0}
           : direction == Control::left ? Vec3{-1, 0, 0} : Vec3{1, 0, 0};
  SceneObject* best = nullptr;
  float best_d = std::numeric_limits<float>::max();
  for (SceneObject* o : pieces) {
    Vec3 at;
    if (!live(o) || o == piece_.get() || !screen_point(engine, camera, *o, at)) continue;
    Vec3 d = at - from;
    // The dot product gives the distance along the press, the cross product the distance off its
    // line.
    float along = d.x * way.x + d.y * way.y, side = std::abs(d.x * way.y - d.y * way.x);
    // Without this, pieces behind would score below zero and win.
    if (along < 1 || side > along * 2) continue;  // not that way
    // The lowest score wins: a piece 100 along and 30 aside scores 160 and loses to one 150
    // straight ahead.
    float score = along + kSideWeight * side;
    if (score < best_d) best = o, best_d = score;
  }
  return best;
}

SceneObject* BoardCursor::step(Engine& engine, Control direction, const std::vector<SceneObject*>& pieces,
                               SceneObject& camera, const Color& colour) {
  // With no live piece selected, the press only picks one and its direction is ignored.
  if (!live(piece_.get())) {
    Vec3 to = last_point_;
    if (!placed_) {  // the middle of the board
      int n = 0;
      to = {};
      for (SceneObject* o : pieces) {
        Vec3 at;
        if (live(o) && screen_point(engine, camera, *o, at)) to += at, ++n;
      }
      if (n) to = to * (1.0f / static_cast<float>(n));
    }
    piece_ = nearest(engine, pieces, camera, to);
  } else if (direction != Control::count) {
    if (SceneObject* next = neighbour(engine, pieces, camera, direction)) piece_ = next;
  }
  if (SceneObject* at = piece_.get()) {
    placed_ = true;
    // Kept for when this piece goes: the next step then selects the piece nearest to where it was.
    screen_point(engine, camera, *at, last_point_);
  }
  place_frame(engine, colour);
  return piece_.get();
}

void BoardCursor::place_frame(Engine& engine, const Color& colour) {
  SceneObject* at = piece_.get();
  if (!at) return hide();
  SceneObject* frame = frame_.get();
  if (!frame) {
    frame = engine.create("key_cursor");
    frame->shape.emplace();
    frame->shape->kind = ShapeKind::box;
    frame->material.emplace();
    frame_ = frame;
  }
  frame->material->color = colour;
  Vec3 size = at->shape ? at->shape->size : Vec3{9, 1, 9};
  Vec3 scale = at->lossy_scale();
  frame->shape->size = {size.x * scale.x * kFrameGrowth, 0.2f, size.z * scale.z * kFrameGrowth};
  frame->set_active(true);
  // The drop grows with the piece's height scale but never falls under 0.8: scale 2 gives 1.6,
  // scale 0.5 still 0.8.
  frame->position = at->world_position() - Vec3{0, kFrameBelow * std::max(1.0f, scale.y), 0};
  frame->rotation = at->world_euler();
}

void BoardCursor::hide() {
  if (SceneObject* frame = frame_.get()) frame->set_active(false);
}

}  // namespace pv
