#pragma once
#include "platform/render/DrawList.h"
#include "platform/render/LookTextures.h"
#include "platform/render/TextCache.h"

namespace pv {

// What the scene and canvas drawers share for one target renderer.
struct RenderKit {
  // `format`: the pixel format of what `r` draws into, which textures are made in.
  RenderKit(SDL_Renderer* r, Looks& looks, uint32_t format) : renderer(r), textures(r, looks, format), texts(r, format) {}
  SDL_Renderer* renderer;
  DrawList list;  // the frame being recorded
  LookTextures textures;
  TextCache texts;
};

}  // namespace pv
