#pragma once
#include <initializer_list>

#include "platform/engine/CameraMath.h"

namespace pv {

// A camera's projection as the renderer uses it: world → camera space through CameraMath,
// clipping at the near plane, and camera space → pixels with the same formula as
// CameraMath::project, but in SDL's pixel rows (y down from the top).
class Projector {
public:
  Projector(const SceneObject& camera, int screen_width, int screen_height);

  Vec3 to_camera(const Vec3& world) const { return math_.to_camera(world); }
  // SDL pixel of a camera-space point in front of the camera.
  void pixel(const Vec3& cam, float& x, float& y) const;
  // Pixels per world unit at a camera depth.
  float pixels_per_unit(float depth) const;
  bool in_depth_range(float depth) const { return depth >= near_ && depth <= far_; }
  bool ortho() const { return ortho_ > 0; }
  float far_clip() const { return far_; }
  float near_clip() const { return near_; }
  // The viewport in SDL pixels (x, y of its top-left corner, width, height).
  void viewport(int& x, int& y, int& w, int& h) const;
  // Keeps the part of a convex camera-space polygon in front of the near plane, with its
  // per-vertex values interpolated along.
  struct ClipVertex {
    Vec3 p;
    float u, v;
  };
  // A polygon of a few corners, kept on the stack: the drawers make thousands a frame.
  struct ClipPolygon {
    static constexpr int kMost = 8;
    ClipVertex corners[kMost];
    int count = 0;
    ClipPolygon() = default;
    ClipPolygon(std::initializer_list<ClipVertex> list) {
      for (const auto& c : list) push(c);
    }
    void push(const ClipVertex& c) {
      if (count < kMost) corners[count++] = c;
    }
    size_t size() const { return static_cast<size_t>(count); }
    bool empty() const { return count == 0; }
    const ClipVertex* begin() const { return corners; }
    const ClipVertex* end() const { return corners + count; }
  };
  static ClipPolygon clip_near(const ClipPolygon& polygon, float near_clip);
  // Equal for two projectors that place every point alike.
  uint64_t fingerprint() const;

private:
  CameraMath math_;
  int screen_h_;
  float vx_, vy_, vw_, vh_;
  float ortho_, tan_half_, near_, far_;
};

}  // namespace pv
