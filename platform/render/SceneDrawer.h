#pragma once
#include <vector>

#include <SDL.h>

#include "platform/engine/Screen.h"
#include "platform/render/ParticleLook.h"
#include "platform/render/Projector.h"
#include "platform/render/RenderKit.h"

namespace pv {

// Draws the world through one camera into its viewport: boxes as shaded faces, quads and
// text meshes with their textures, spheres and particles as discs, every piece sorted far
// to near. Large faces are cut into tiles so the sort and the texture mapping hold up close.
class SceneDrawer {
public:
  // A shown object with something to draw, its animation applied to the transform.
  struct Drawable {
    const SceneObject* object;
    Affine world;
    float alpha;
    Color tint;
    float scroll_u;
  };
  // The shown drawables in tree order, and the cameras that draw, low depth first.
  static void collect(Screen& screen, std::vector<Drawable>& drawables, std::vector<const SceneObject*>& cameras);

  explicit SceneDrawer(RenderKit& kit) : kit_(kit) {}
  void draw(const SceneObject& camera, const std::vector<Drawable>& drawables, int screen_w, int screen_h);
  void begin_frame() {
    texts_used_ = 0;
    view_ = 0;
  }
  // The text blocks the views drawn since begin_frame() used, kept in the text cache for one
  // more frame; false when one of them is no longer the block they were drawn with, so a
  // drawing kept from them would be out of date.
  bool keep_texts();

private:
  struct Piece {
    float depth;
    SDL_Texture* texture;
    uint64_t tag;
    int first, count;
  };
  struct Surface {
    Color color;
    SDL_Texture* texture;
    float scroll;  // texture offset across, 0 to 1
    uint64_t tag = 0;
  };

  void add_box(const Drawable& d, const Surface& s);
  void add_quad(const Drawable& d, const Surface& s, float width, float height, bool scroll);
  void add_text(const Drawable& d, Color color);
  const TextBlock* text_block(const std::string& text);
  void add_sphere(const Drawable& d, Color color);
  void add_particles(const Drawable& d);
  // A planar four-cornered face (camera space, corners in texture order TL TR BR BL).
  void add_face(const Vec3 (&corners)[4], const Surface& s, float light, bool scroll);
  void add_patch(const Vec3 (&corners)[4], float a0, float a1, float tu0, float tu1, const Surface& s, float light);
  void add_disc(const Vec3& centre_cam, float radius, const Color& inner, const Color& rim, int segments);
  void emit(const Projector::ClipPolygon& polygon, const Color& c, const Surface& s);

  RenderKit& kit_;
  const Projector* projector_ = nullptr;
  Vec3 light_cam_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<Piece> pieces_;
  std::vector<ParticleLook::Particle> particles_;
  // What one drawable made in a view, so that in the next frame an object that stands as it
  // stood there is not projected again: its pieces and their vertices are copied over.
  struct Made {
    const SceneObject* object;
    uint64_t key;  // all it was made from; 0: made afresh every frame (particles, text)
    int first, count;  // its pieces in View::pieces
  };
  struct View {
    uint64_t projection = 0;  // Projector::fingerprint
    std::vector<Made> made;
    std::vector<Piece> pieces;  // in the order made, before the sort
    std::vector<SDL_Vertex> vertices;
    std::vector<int> order;  // the pieces far to near, as places in `pieces`
  };
  static uint64_t key_of(const Drawable& d, const Surface& s);
  // Copies what the drawable made last frame; false when it must be made afresh.
  bool copy_made(const View& last, size_t& cursor, const SceneObject* object, uint64_t key);

  struct TextUse {
    std::string text;  // strings are reused from frame to frame, so recording them allocates nothing
    uint64_t serial;
  };
  std::vector<TextUse> texts_;
  size_t texts_used_ = 0;
  std::vector<View> views_;  // the last frame's, one for each camera in drawing order
  std::vector<Made> made_;   // this frame's, for the camera being drawn
  size_t view_ = 0;          // the camera being drawn this frame
};

}  // namespace pv
