#pragma once
#include <string>

#include "platform/render/LookPainter.h"

namespace pv {

// One item picture on a 128 px square: a round badge in the item's colour, a pictogram of what
// the item does, and the item number in the corner. The pictograms are the vocabulary the
// games' item sets are drawn from; each is a bold shape with a dark rim so that it still reads
// in a 56 px item slot. Keep pictograms clear of the number's corner (beyond x, y = 88).
class ItemIcon {
public:
  using Sdf = LookPainter::Sdf;
  using Point = LookPainter::Point;
  static constexpr int size = 128;

  // Paints the badge.
  ItemIcon(LookPainter& painter, const Color& badge);

  LookPainter& painter() { return p_; }
  void number(int n);

  // Filled with a dark rim.
  void ink(const Sdf& shape, const Color& c, float rim = 4);
  // Text with a dark rim, centred on (cx, cy).
  void label(const std::string& text, float cx, float cy, float height, const Color& c);

  // Cards, gems and blocks.
  void card(float cx, float cy, float w, float h, float turn_deg, const Color& suit);
  void gem(float cx, float cy, float r, const Color& c);
  void bricks(float x0, float y0, float x1, float y1, float alpha = 1);

  // Time.
  void clock(float cx, float cy, float r);
  void hourglass_full(float cx, float cy, float h);
  void pause(float cx, float cy, float h);

  // Marks.
  void plus(float cx, float cy, float r, const Color& c);
  void cross(float cx, float cy, float r, const Color& c);
  void magnifier(float cx, float cy, float r);
  void shuffle();
  void lightning(float cx, float cy, float h, const Color& c);
  void burst(float cx, float cy, float r, const Color& c);
  void chevrons(float cx, float top, int count, const Color& c);
  void speed_lines(float x0, float x1, float cy, float spread, int count);
  void sparkle(float cx, float cy, float r);

  // Shots and weapons.
  void bomb(float cx, float cy, float r);
  void ball(float cx, float cy, float r);
  void shell(Point tail, Point nose, float half_width, const Color& c);
  void shuriken(float cx, float cy, float r, float turn_deg);
  void beam(Point from, Point to, float half_width, const Color& c);

  // Life.
  void shield(float cx, float cy, float h, const Color& c);
  void battery(float x0, float y0, float x1, float y1, float fill, const Color& c);
  void heart(float cx, float cy, float w, float fill);
  void bird(float cx, float cy, float scale);  // a yellow chick, facing right
  void cloud(float cx, float cy, float w);

  // Shape helpers.
  static Sdf rotate(Sdf shape, float cx, float cy, float deg);
  static Sdf intersect(Sdf a, Sdf b);
  static Sdf arrow(Point from, Point to, float half_width, float head);

private:
  LookPainter& p_;
  Color badge_;
};

}  // namespace pv
