#include "platform/render/Renderer.h"

#include <SDL.h>

#include "platform/engine/Engine.h"
#include "platform/online/HouseAdverts.h"
#include "platform/render/AdvertOverlayView.h"
#include "platform/render/CanvasDrawer.h"
#include "platform/render/Looks.h"
#include "platform/render/RenderKit.h"
#include "platform/render/SceneDrawer.h"

namespace pv {

Renderer::Renderer(SDL_Renderer* target) : target_(target) {}

Renderer::~Renderer() = default;

void Renderer::draw(Engine& engine) {
  const std::string& root = engine.assets().root();
  if (!kit_ || root != asset_root_) {
    kit_ = std::make_unique<RenderKit>(target_, Looks::shared(root));
    asset_root_ = root;
  }
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(target_, &w, &h) != 0 || w <= 0 || h <= 0) return;
  kit_->texts.begin_frame();
  SDL_RenderSetClipRect(target_, nullptr);
  SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(target_, 0, 0, 0, 255);
  SDL_RenderClear(target_);

  auto drawables = SceneDrawer::collect(engine.screen());
  SceneDrawer scene(*kit_);
  for (SceneObject* camera : engine.cameras()) scene.draw(*camera, drawables, w, h);

  Canvas canvas(w, h);
  CanvasDrawer(*kit_, canvas, h, engine.frame_count()).draw(engine.screen());

  if (auto* house = dynamic_cast<HouseAdverts*>(engine.services().ads)) {
    CanvasPen pen(*kit_, canvas);
    AdvertOverlayView::draw(pen, house->overlay(), w, h);
    kit_->batch.flush();
  }
}

}  // namespace pv
