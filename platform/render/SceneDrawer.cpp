/*
 * Turns the scene tree into textured triangle fans, sorted by depth, for each camera. The tree is
 * first flattened into drawables and cameras; draw then projects the drawables for one camera, the
 * add_ methods append screen vertices and pieces (one fan each), and the sorted pieces go to the
 * kit's draw list. The add_ methods read the projector and light direction that draw sets, so they
 * work only inside it. Each camera's pieces are also kept in a View, chosen by a counter that
 * rises with each draw, so an unchanged drawable under an unchanged projection is copied instead
 * of rebuilt.
 */
#include "platform/render/SceneDrawer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/Hasher.h"
#include "platform/render/AnimationLook.h"
#include "platform/render/DepthOrder.h"
#include "platform/render/LookPainter.h"
#include "platform/render/ParticleLook.h"
#include "platform/render/WholeNumber.h"

namespace pv {

namespace {

constexpr int kMaxTiles = 8;
constexpr float kTilePixels = 160;
// A box is a flat tile when its thinnest side is under this share of the next; its rims are
// hidden while its broad face is seen within about 60 degrees of straight on.
constexpr float kFlatShare = 0.2f;
constexpr float kRimHideCos = 0.5f;
const Vec3 kLight = Vec3{0.35f, 1.0f, -0.55f}.normalized();  // towards the light: above, in front

SDL_Color sdl_color(const Color& c) {
  // The clamp comes before the cast: a channel of 1.2 would be 306, which does not fit a byte.
  auto b = [](float v) { return static_cast<Uint8>(whole_number(std::clamp(v, 0.0f, 1.0f) * 255)); };
  return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

Color times(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

Vec3 lerp(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * t; }

// Local normals → world through the cofactor matrix, which keeps faces of flattened boxes
// pointing the right way; mirrored transforms flip them back.
Vec3 world_normal(const Mat3& m, const Vec3& local) {
  Vec3 c0 = m.column(0), c1 = m.column(1), c2 = m.column(2);
  // No inverse is needed, so a zero scale works: with scale (1, 0, 1) the y normal survives and
  // the x and z normals become zero, which add_box's length test rejects. The result is not of
  // unit length.
  Vec3 n = c1.cross(c2) * local.x + c2.cross(c0) * local.y + c0.cross(c1) * local.z;
  return c0.dot(c1.cross(c2)) < 0 ? -n : n;
}

// The face pair (0 y, 1 z, 2 x, as the box's faces are listed) across which the box is flat,
// or -1 for a box of some depth.
int flat_axis(const Vec3& half) {
  const float sizes[3] = {half.y, half.z, half.x};
  int thin = 0;
  for (int i = 1; i < 3; ++i)
    if (sizes[i] < sizes[thin]) thin = i;
  float next = 1e30f;
  for (int i = 0; i < 3; ++i)
    if (i != thin) next = std::min(next, sizes[i]);
  // Half sizes (1, 0.05, 1) give 0, since 0.05 is under 0.2 of 1. A rod of (0.1, 0.1, 1) gives -1,
  // because its next side is just as thin.
  return sizes[thin] < kFlatShare * next ? thin : -1;
}

float largest_axis(const Mat3& m) {
  return std::max({m.column(0).length(), m.column(1).length(), m.column(2).length()});
}

void collect_from(const SceneObject& o, const Affine& parent, float parent_alpha, std::vector<SceneDrawer::Drawable>& out,
                  std::vector<const SceneObject*>& cameras) {
  for (const auto& child : o.children()) {
    const SceneObject& c = *child;
    // Skipping an object skips its whole subtree. Transform and alpha carry down to the children,
    // while tint and scroll stay with the object itself.
    if (c.removed() || !c.active) continue;
    AnimationLook look = AnimationLook::of(c);
    Affine world = parent * look.local_matrix(c);
    float alpha = parent_alpha * look.alpha;
    bool shaped = c.shape && c.shape->kind != ShapeKind::none && !c.widget;
    if (shaped || c.particles) out.push_back({&c, world, alpha, look.tint, look.scroll_u});
    if (c.camera && c.camera->enabled) {
      // Kept in order of depth, in tree order among equals.
      auto at = cameras.end();
      while (at != cameras.begin() && (*(at - 1))->camera->depth > c.camera->depth) --at;
      cameras.insert(at, &c);
    }
    collect_from(c, world, alpha, out, cameras);
  }
}

}  // namespace

void SceneDrawer::collect(Screen& screen, std::vector<Drawable>& drawables, std::vector<const SceneObject*>& cameras) {
  // Both lists hold plain pointers into the tree, so they must be collected again before use once
  // any object in them is destroyed.
  drawables.clear();
  cameras.clear();
  collect_from(screen.root(), Affine{}, 1.0f, drawables, cameras);
}

void SceneDrawer::draw(const SceneObject& camera, const std::vector<Drawable>& drawables, int w, int h) {
  Projector projector(camera, w, h);
  // The projector lives on this call's stack, so the pointer is cleared again at the end.
  projector_ = &projector;
  // Subtracting the image of the origin removes the camera's position and leaves a pure direction.
  light_cam_ = (projector.to_camera(kLight) - projector.to_camera({0, 0, 0})).normalized();
  vertices_.clear();
  pieces_.clear();

  SDL_Rect view;
  projector.viewport(view.x, view.y, view.w, view.h);
  kit_.list.clip(&view);
  const Camera& cam = *camera.camera;
  if (cam.clear_screen) {
    SDL_Color c = sdl_color(cam.clear);
    c.a = 255;
    kit_.list.fill(view, c);
  }

  if (views_.size() <= view_) views_.resize(view_ + 1);
  // The reference is taken after the resize, which may move the views.
  View& last = views_[view_++];
  const uint64_t projection = projector.fingerprint();
  // Kept vertices are already in pixels, so they are good only for the same projection. The light
  // direction depends on the camera alone, so it needs no place in key_of.
  const bool same_view = last.projection == projection;
  // Room grows in the frames where the drawables' and pieces' own lists grow, never later.
  made_.clear();
  made_.reserve(drawables.capacity());
  last.made.reserve(drawables.capacity());
  size_t cursor = 0;
  for (const Drawable& d : drawables) {
    const SceneObject& o = *d.object;
    int first = static_cast<int>(pieces_.size());
    if (o.particles) add_particles(d);
    if (!o.shape || o.shape->kind == ShapeKind::none || o.widget) continue;
    Color color = o.material ? o.material->color : Color{};
    color = times(color, d.tint);
    color.a *= d.alpha;
    if (color.a <= 0) continue;
    Surface s{color, o.material ? kit_.textures.get(o.material->texture) : nullptr, d.scroll_u};
    // Key 0 forces a rebuild. key_of covers neither the emitter nor the text and font size, and
    // add_text must run so that keep_texts knows the block is in use.
    uint64_t key = o.particles || o.shape->kind == ShapeKind::text ? 0 : key_of(d, s);
    if (key == 0 || !same_view || !copy_made(last, cursor, &o, key)) {
      switch (o.shape->kind) {
        case ShapeKind::box: add_box(d, s); break;
        case ShapeKind::quad: add_quad(d, s, o.shape->size.x, o.shape->size.y, true); break;
        case ShapeKind::sphere: add_sphere(d, color); break;
        case ShapeKind::text: add_text(d, color); break;
        case ShapeKind::none: break;
      }
    }
    // Recorded even with no pieces, so an unchanged shape that is wholly out of view is also known
    // next time.
    made_.push_back({&o, key, first, static_cast<int>(pieces_.size()) - first});
  }
  last.projection = projection;
  last.made.swap(made_);
  last.pieces.reserve(pieces_.capacity());
  // Copied, not swapped, because the sort and the fans below still read the current lists. Pieces
  // stay in the order they were made, which the ranges in made rely on; only indexes are sorted.
  last.pieces.assign(pieces_.begin(), pieces_.end());
  last.vertices.reserve(vertices_.capacity());
  last.vertices.assign(vertices_.begin(), vertices_.end());

  // Far to near; equal depths keep the order they were made in.
  mend_order(last.order, static_cast<int>(pieces_.size()), [this](int a, int b) {
    // Each later piece starts at a higher vertex, so first settles ties and no two pieces compare
    // equal.
    const Piece &p = pieces_[a], &q = pieces_[b];
    return p.depth > q.depth || (p.depth == q.depth && p.first < q.first);
  });
  for (int i : last.order) {
    const Piece& p = pieces_[i];
    kit_.list.fan(p.texture, &vertices_[p.first], p.count, p.tag, kit_.textures.traits(p.texture));
  }
  kit_.list.clip(nullptr);
  projector_ = nullptr;
}

// Hashes what shapes a box, quad or sphere apart from the projection. Any new input to their
// vertices, colour or texture must be added here, or stale pieces will be copied.
uint64_t SceneDrawer::key_of(const Drawable& d, const Surface& s) {
  Hasher h;
  const SceneObject& o = *d.object;
  h.word(reinterpret_cast<uintptr_t>(&o)), h.word(1 + static_cast<int>(o.shape->kind)), h.v(o.shape->size);
  for (const auto& row : d.world.linear.m)
    for (float x : row) h.f(x);
  h.v(d.world.offset), h.c(s.color), h.word(reinterpret_cast<uintptr_t>(s.texture)), h.f(s.scroll);
  return h.h | 1;  // never 0, which means "not kept"
}

bool SceneDrawer::copy_made(const View& last, size_t& cursor, const SceneObject* object, uint64_t key) {
  // The drawables come in tree order, so the match is at the cursor or a little past it.
  constexpr size_t kLookAhead = 8;
  // With the cursor at 5, entries 5 to 12 are searched. A miss leaves the cursor where it is, so a
  // new object does not lose the place of those after it; it only costs a rebuild.
  for (size_t k = cursor; k < last.made.size() && k < cursor + kLookAhead; ++k) {
    const Made& m = last.made[k];
    if (m.object != object) continue;
    cursor = k + 1;
    if (m.key != key) return false;
    for (int i = 0; i < m.count; ++i) {
      Piece p = last.pieces[m.first + i];
      int from = p.first;
      // The piece is moved to its new place: one that began at vertex 40 begins at 32 when 32
      // vertices have been made so far.
      p.first = static_cast<int>(vertices_.size());
      vertices_.insert(vertices_.end(), last.vertices.begin() + from, last.vertices.begin() + from + p.count);
      pieces_.push_back(p);
    }
    return true;
  }
  return false;
}

void SceneDrawer::add_box(const Drawable& d, const Surface& s) {
  // Corner numbers are bits: 1 for +x, 2 for +y, 4 for +z, so corner 6 is (-x, +y, +z). Faces come
  // in opposite pairs, y, z, x, so f / 2 matches flat_axis.
  static const int kFaces[6][4] = {{6, 7, 3, 2}, {0, 1, 5, 4}, {2, 3, 1, 0}, {7, 6, 4, 5}, {3, 7, 5, 1}, {6, 2, 0, 4}};
  static const Vec3 kNormals[6] = {{0, 1, 0}, {0, -1, 0}, {0, 0, -1}, {0, 0, 1}, {1, 0, 0}, {-1, 0, 0}};
  Vec3 half = d.object->shape->size * 0.5f;
  Vec3 cam[8];
  for (int i = 0; i < 8; ++i) {
    Vec3 local{i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y, i & 4 ? half.z : -half.z};
    cam[i] = projector_->to_camera(d.world.apply(local));
  }
  Vec3 origin = projector_->to_camera({0, 0, 0});
  bool ortho = projector_->ortho();
  Vec3 normals[6], centres[6];
  bool facing[6];
  for (int f = 0; f < 6; ++f) {
    normals[f] = (projector_->to_camera(world_normal(d.world.linear, kNormals[f])) - origin).normalized();
    const int* k = kFaces[f];
    centres[f] = (cam[k[0]] + cam[k[1]] + cam[k[2]] + cam[k[3]]) * 0.25f;
    // In perspective the camera sits at the origin, so the line to the face's centre is the view
    // direction; in ortho it is +z everywhere.
    facing[f] = normals[f].length() > 0 && (ortho ? normals[f].z < 0 : normals[f].dot(centres[f]) < 0);
  }
  // A flat tile seen from well above its broad face shows its rims only as slivers of
  // stretched texture along two edges, so they are left out.
  const Mat3& m = d.world.linear;
  // Measured after scaling, so a cube flattened by its transform counts as a tile too.
  int thin = flat_axis({half.x * m.column(0).length(), half.y * m.column(1).length(), half.z * m.column(2).length()});
  bool rims_hidden = false;
  for (int f = 0; f < 6; ++f)
    if (thin >= 0 && f / 2 == thin && facing[f]) {
      Vec3 view = ortho ? Vec3{0, 0, 1} : centres[f].normalized();
      // Straight on gives 1 and hides the rims; at 70 degrees it is about 0.34 and they are drawn.
      rims_hidden = -normals[f].dot(view) > kRimHideCos;
    }
  for (int f = 0; f < 6; ++f) {
    if (!facing[f] || (rims_hidden && f / 2 != thin)) continue;
    const int* k = kFaces[f];
    const Vec3& n = normals[f];
    // A face turned from the light keeps half its brightness; one facing it gets all.
    float light = 0.5f + 0.5f * std::max(0.0f, n.dot(light_cam_));
    Vec3 corners[4] = {cam[k[0]], cam[k[1]], cam[k[2]], cam[k[3]]};
    add_face(corners, s, light, false);
  }
}

void SceneDrawer::add_quad(const Drawable& d, const Surface& s, float width, float height, bool scroll) {
  float hx = width / 2, hy = height / 2;
  // Corners run clockwise from the top left, the order add_patch expects. There is no facing test,
  // so a quad shows from both sides.
  const Vec3 local[4] = {{-hx, hy, 0}, {hx, hy, 0}, {hx, -hy, 0}, {-hx, -hy, 0}};
  Vec3 corners[4];
  for (int i = 0; i < 4; ++i) corners[i] = projector_->to_camera(d.world.apply(local[i]));
  add_face(corners, s, 1.0f, scroll);
}

void SceneDrawer::add_text(const Drawable& d, Color color) {
  const Shape& shape = *d.object->shape;
  const TextBlock* block = text_block(shape.text);
  if (!block) return;
  if (texts_used_ == texts_.size()) texts_.emplace_back();
  // Noted before the line height test, so keep_texts also checks blocks that draw nothing.
  texts_[texts_used_].text.assign(shape.text);
  texts_[texts_used_++].serial = block->serial;
  if (block->line_height <= 0) return;
  float per_line = shape.font_size;
  // font_size is the world height of one line: at size 2, a block 100 by 64 with lines of 32
  // becomes 6.25 by 4 units.
  float height = per_line * block->height / block->line_height;
  float width = per_line * block->width / block->line_height;
  add_quad(d, Surface{color, block->texture, 0, block->serial}, width, height, false);
}

const TextBlock* SceneDrawer::text_block(const std::string& text) {
  return kit_.texts.get(text, 64, 0, TextAlign::center, true);
}

bool SceneDrawer::keep_texts() {
  for (size_t i = 0; i < texts_used_; ++i) {
    // A different serial means the block is no longer the one recorded, so the world must be
    // recorded again.
    const TextBlock* block = text_block(texts_[i].text);
    if (!block || block->serial != texts_[i].serial) return false;
  }
  return true;
}

void SceneDrawer::add_sphere(const Drawable& d, Color color) {
  Vec3 centre = projector_->to_camera(d.world.offset);
  // size.x is the diameter. Under uneven scaling the largest axis counts, so the sphere stays a
  // round disc.
  float radius = d.object->shape->size.x / 2 * largest_axis(d.world.linear);
  add_disc(centre, radius, shade(color, 1.15f), shade(color, 0.65f), 28);
}

void SceneDrawer::add_particles(const Drawable& d) {
  const ParticleEmitter& e = *d.object->particles;
  float scale = largest_axis(d.world.linear);
  // Only the position and largest scale of the transform are passed, so turning the object does
  // not turn its particles.
  ParticleLook::at_age(e, d.world.offset, scale, ParticleLook::seed_of(d.object->name.c_str(), d.world.offset), particles_);
  for (const auto& p : particles_) {
    Color c = p.color;
    c.a *= d.alpha;
    if (c.a <= 0) continue;
    add_disc(projector_->to_camera(p.position), p.size / 2, shade(c, 1.3f), with_alpha(c, c.a * 0.5f), 10);
  }
}

void SceneDrawer::add_face(const Vec3 (&corners)[4], const Surface& s, float light, bool scroll) {
  float shift = scroll && s.texture ? s.scroll : 0.0f;
  if (shift <= 0 || shift >= 1) {
    add_patch(corners, 0, 1, 0, 1, s, light);
    return;
  }
  // A scrolled texture shows its far part first, then wraps round to its start.
  add_patch(corners, 0, 1 - shift, shift, 1, s, light);
  add_patch(corners, 1 - shift, 1, 0, shift, s, light);
}

// Vertices carry no depth, so texture coordinates can only run linearly across the screen. Cutting
// the face into tiles keeps the error in perspective small, and gives each tile its own depth for
// sorting.
void SceneDrawer::add_patch(const Vec3 (&c)[4], float a0, float a1, float tu0, float tu1, const Surface& s, float light) {
  // How finely to cut: by the face's size on screen; a face reaching behind the camera gets
  // the finest cut so the near-plane clip loses little.
  bool in_front = true;
  float minx = 1e9f, maxx = -1e9f, miny = 1e9f, maxy = -1e9f;
  for (const Vec3& p : c) {
    if (p.z < projector_->near_clip()) in_front = false;
    float x, y;
    projector_->pixel(p, x, y);
    minx = std::min(minx, x), maxx = std::max(maxx, x), miny = std::min(miny, y), maxy = std::max(maxy, y);
  }
  int tiles = kMaxTiles;
  // A face 400 by 300 pixels has a diagonal of 500, and 500 / 160 rounds up to 4 tiles.
  if (in_front) tiles = std::clamp(static_cast<int>(std::ceil(std::hypot(maxx - minx, maxy - miny) / kTilePixels)), 1, kMaxTiles);
  // A patch takes its share of the columns: of 4 tiles, a patch three quarters wide gets 3.
  int across = std::max(1, static_cast<int>(whole_number(static_cast<float>(tiles) * (a1 - a0))));
  Color color = shade(s.color, light);
  color.a = s.color.a;
  auto at = [&](float a, float b) { return lerp(lerp(c[0], c[1], a), lerp(c[3], c[2], a), b); };
  for (int i = 0; i < across; ++i) {
    float sa0 = a0 + (a1 - a0) * i / across, sa1 = a0 + (a1 - a0) * (i + 1) / across;
    float u0 = tu0 + (tu1 - tu0) * i / across, u1 = tu0 + (tu1 - tu0) * (i + 1) / across;
    for (int j = 0; j < tiles; ++j) {
      float b0 = static_cast<float>(j) / tiles, b1 = static_cast<float>(j + 1) / tiles;
      Projector::ClipPolygon poly = {
          {at(sa0, b0), u0, b0}, {at(sa1, b0), u1, b0}, {at(sa1, b1), u1, b1}, {at(sa0, b1), u0, b1}};
      // Clipping a four-cornered tile at one plane leaves at most five corners, well within
      // ClipPolygon's room.
      emit(in_front ? poly : Projector::clip_near(poly, projector_->near_clip()), color, s);
    }
  }
}

void SceneDrawer::emit(const Projector::ClipPolygon& poly, const Color& c, const Surface& s) {
  if (poly.size() < 3) return;
  float depth = 0, nearest = 1e30f;
  for (const auto& v : poly) {
    depth += v.p.z;
    nearest = std::min(nearest, v.p.z);
  }
  // Dropped only when wholly past the far plane; a tile that straddles it is drawn whole.
  if (nearest > projector_->far_clip()) return;
  SDL_Color color = sdl_color(c);
  int first = static_cast<int>(vertices_.size());
  for (const auto& v : poly) {
    SDL_Vertex out;
    projector_->pixel(v.p, out.position.x, out.position.y);
    out.color = color;
    out.tex_coord = {v.u, v.v};
    vertices_.push_back(out);
  }
  // The mean corner depth is the sort key: corners at 4, 4, 6 and 6 sort as 5.
  pieces_.push_back({depth / poly.count, s.texture, s.tag, first, poly.count});
}

void SceneDrawer::add_disc(const Vec3& centre, float radius, const Color& inner, const Color& rim, int segments) {
  // Tested by the centre alone: a disc is never cut by the near plane but vanishes whole once its
  // centre passes it.
  if (centre.z < projector_->near_clip() || !projector_->in_depth_range(centre.z)) return;
  float r = radius * projector_->pixels_per_unit(centre.z);
  if (r < 0.3f) return;
  float cx, cy;
  projector_->pixel(centre, cx, cy);
  // A large glow keeps its round edge.
  segments = std::clamp(static_cast<int>(r / 5), segments, 48);
  int first = static_cast<int>(vertices_.size());
  SDL_Color in = sdl_color(inner), out = sdl_color(rim);
  // The bright centre leans towards the light, up and to the left on screen.
  vertices_.push_back({{cx - r * 0.25f, cy - r * 0.25f}, in, {0, 0}});
  // The last step repeats the first rim point to close the fan, so 10 segments make 12 vertices
  // with the centre.
  for (int i = 0; i <= segments; ++i) {
    float a = 2 * std::numbers::pi_v<float> * i / segments;
    vertices_.push_back({{cx + r * std::cos(a), cy + r * std::sin(a)}, out, {0, 0}});
  }
  pieces_.push_back({centre.z, nullptr, 0, first, segments + 2});
}

}  // namespace pv
