#pragma once
#include <SDL.h>

#include "platform/engine/Screen.h"
#include "platform/render/CanvasPen.h"

namespace pv {

// Draws the canvas widgets of a screen in tree order: their rectangles with rotation, scale,
// colour and opacity, pictures and text; sliders, toggles, input fields (placeholder, caret
// while focused) and scroll views, whose children are clipped to the view and shifted by its
// scroll offset.
class CanvasDrawer {
public:
  CanvasDrawer(RenderKit& kit, const Canvas& canvas, int screen_h, long frame)
      : pen_(kit, canvas), screen_h_(screen_h), frame_(frame) {}
  void draw(Screen& screen);

private:
  void walk(const SceneObject& o, const Affine& parent, float parent_alpha, const SDL_Rect* clip);
  void draw_widget(const SceneObject& o, const CanvasXform& x, const Color& color);
  void draw_slider(const Widget& w, const CanvasXform& x, const Color& color);
  void draw_toggle(const SceneObject& o, const CanvasXform& x, const Color& color);
  void draw_input(const Widget& w, const CanvasXform& x, const Color& color);
  SDL_Rect bounds(const CanvasXform& x, const Widget& w) const;

  CanvasPen pen_;
  int screen_h_;
  long frame_;
};

}  // namespace pv
