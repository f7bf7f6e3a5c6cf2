#pragma once
#include "platform/render/DrawList.h"
#include "platform/render/LookTextures.h"
#include "platform/render/TextCache.h"

namespace pv {

// What the scene and canvas drawers share for one target renderer.
struct RenderKit {
  RenderKit(SDL_Renderer* r, Looks& looks) : renderer(r), textures(r, looks), texts(r) {}
  SDL_Renderer* renderer;
  DrawList list;  // the frame being recorded
  LookTextures textures;
  TextCache texts;
};

}  // namespace pv
