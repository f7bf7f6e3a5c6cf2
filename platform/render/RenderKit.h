#pragma once
#include "platform/render/GeometryBatch.h"
#include "platform/render/LookTextures.h"
#include "platform/render/TextCache.h"

namespace pv {

// What the scene and canvas drawers share for one target renderer.
struct RenderKit {
  RenderKit(SDL_Renderer* r, Looks& looks) : renderer(r), batch(r), textures(r, looks), texts(r) {}
  SDL_Renderer* renderer;
  GeometryBatch batch;
  LookTextures textures;
  TextCache texts;
};

}  // namespace pv
