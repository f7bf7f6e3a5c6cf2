#pragma once
#include <optional>
#include <string>

#include "platform/engine/Vec3.h"

namespace pv {

// Optional parts of a scene object. Plain data: the renderer, physics and audio read them.

enum class ShapeKind { none, box, sphere, quad, text };

struct Shape {
  ShapeKind kind = ShapeKind::none;
  Vec3 size{1, 1, 1};  // box edges, sphere diameter in x, quad width/height in x/y
  std::string text;    // text meshes
  float font_size = 1; // world units per line for text meshes
};

struct Material {
  Color color;
  std::string texture;  // "texture/..." path; empty for a plain colour
};

enum class ColliderKind { sphere, box };

struct Collider {
  ColliderKind kind = ColliderKind::sphere;
  float radius = 0.5f;   // sphere, before the object's scale
  Vec3 size{1, 1, 1};    // box, before the object's scale
  Vec3 center;
  bool trigger = false;
  bool enabled = true;
};

struct RigidBody {
  float mass = 1;
  float drag = 0;
  float angular_drag = 0.05f;
  bool gravity = true;
  float gravity_scale = 1;       // times the world's 9.81 units/s²; arenas of 100-unit cells want ~200
  bool kinematic = false;
  bool freeze_rotation = false;
  bool ccd = false;              // swept along each step, so a fast small body cannot skip a thin solid
  float max_angular_speed = 7;   // radians per second; large torques spin no faster
  Vec3 velocity;
  Vec3 angular_velocity;  // radians per second about world axes
  Vec3 pending_force;     // pushes of this frame, applied for one physics step
  Vec3 pending_torque;
  std::optional<Vec3> pending_drive;  // a velocity to move at for one physics step (SceneObject::drive)
};

struct Camera {
  float fov = 60;           // vertical, degrees
  float ortho_size = 0;     // half the view height in world units; 0 for perspective
  float near_clip = 0.3f;
  float far_clip = 1000;
  float viewport[4] = {0, 0, 1, 1};  // x, y, w, h as fractions of the screen, from bottom-left
  int depth = 0;                     // draw order, low first
  Color clear{0.1f, 0.1f, 0.12f, 1};
  bool clear_screen = true;
  bool enabled = true;
};

struct SoundSource {
  std::string clip;  // "wav/NAME"
  float volume = 1;
  bool loop = false;
  bool play_on_start = false;
  bool playing = false;
};

struct Animator {
  std::string animation;  // "pulse", "blink", "color_loop", ... ; empty for none
  float speed = 1;
  float time = 0;
  bool playing = false;
};

struct ParticleEmitter {
  // How the particles go: "" or "burst" fly out in every direction; "flat" fly out across the
  // world's floor (x and z), which a camera looking down sees as a spray; "ring" stand evenly
  // on a circle on the floor that widens; "flash" is one glow that swells and fades.
  std::string style;
  int count = 12;
  float lifetime = 0.6f;  // seconds
  float speed = 3;
  float size = 0.2f;
  Color color{1, 0.8f, 0.3f, 1};
  float age = 0;
};

}  // namespace pv
