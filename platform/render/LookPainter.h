#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Vec3.h"

struct SDL_Surface;

namespace pv {

// Paints looks into an RGBA surface at load time. Shapes are signed distance functions in
// pixels (negative inside), so every edge comes out antialiased.
class LookPainter {
public:
  using Sdf = std::function<float(float x, float y)>;
  struct Point {
    float x, y;
  };

  LookPainter(int width, int height);
  ~LookPainter();
  LookPainter(const LookPainter&) = delete;
  LookPainter& operator=(const LookPainter&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }

  void clear(const Color& c);
  void fill(const Sdf& shape, const Color& c);
  // Vertical gradient inside a shape, `top` at y = 0.
  void fill_vertical(const Sdf& shape, const Color& top, const Color& bottom);
  void outline(const Sdf& shape, float thickness, const Color& c);
  // A line of text centred on (cx, cy), `size` pixels high; nothing when no font is found.
  void text(const std::string& utf8, float cx, float cy, float size, const Color& c, bool bold = true);

  // Hands the pixels over as a new surface (the painter is left empty).
  SDL_Surface* release();

  // Shapes.
  static Sdf circle(float cx, float cy, float r);
  static Sdf rounded_rect(float x0, float y0, float x1, float y1, float radius);
  static Sdf polygon(std::vector<Point> points);
  static Sdf segment(Point a, Point b, float half_width);
  static Sdf ring(float cx, float cy, float r, float half_width);
  static Sdf star(float cx, float cy, float outer, float inner, int points, float turn_deg = -90);
  static Sdf regular(float cx, float cy, float r, int sides, float turn_deg = -90);
  static Sdf heart(float cx, float cy, float size);
  static Sdf join(Sdf a, Sdf b);      // union
  static Sdf subtract(Sdf a, Sdf b);  // a without b

private:
  void blend(int x, int y, const Color& c, float coverage);
  int width_, height_;
  SDL_Surface* surface_;
};

// Colour helpers shared by the look families.
Color hsv(float hue_deg, float s, float v, float a = 1);
Color shade(const Color& c, float factor);  // < 1 darker, > 1 lighter
Color with_alpha(const Color& c, float a);

}  // namespace pv
