#include "platform/render/Renderer.h"

#include "platform/engine/Engine.h"
#include "platform/online/HouseAdverts.h"
#include "platform/render/AdvertOverlayView.h"
#include "platform/render/CanvasDrawer.h"
#include "platform/render/FrameReadoutView.h"
#include "platform/render/Looks.h"
#include "platform/render/RenderKit.h"

namespace pv {

Renderer::Renderer(SDL_Renderer* target, uint32_t format) : target_(target), format_(target_format(target, format)) {
  SDL_RendererInfo info;
  keeps_picture_ = SDL_GetRendererInfo(target, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
  drawn_.reserve(DirtyRects::kMost);  // the most a frame draws, so a frame allocates nothing for them
}

Renderer::~Renderer() = default;

const std::vector<SDL_Rect>& Renderer::draw(Engine& engine) {
  const std::string& root = engine.assets().root();
  if (!kit_ || root != asset_root_) {
    scene_.reset();
    kit_ = std::make_unique<RenderKit>(target_, Looks::shared(root), format_);
    asset_root_ = root;
    have_previous_ = false;  // its textures belonged to the old kit
  }
  if (!scene_) scene_ = std::make_unique<SceneDrawer>(*kit_);
  drawn_pixels_ = 0;
  drawn_.clear();
  // The picture fills the target's viewport: the window sets it to the letterbox.
  SDL_Rect view{0, 0, 0, 0};
  SDL_RenderGetViewport(target_, &view);
  int w = view.w, h = view.h;
  if (w <= 0 || h <= 0) return drawn_;
  kit_->texts.begin_frame();
  DrawList& list = kit_->list;
  const SDL_Rect whole{0, 0, w, h};
  list.begin(w, h, keeps_picture_);
  // The world is recorded again only when something it is drawn from changed (or a text
  // mesh's block left the text cache meanwhile).
  uint64_t world = ChangeTracker::world_fingerprint(engine.screen()) ^ engine.changes().marks();
  if (have_previous_ && world == world_ && previous_.width() == w && previous_.height() == h && scene_->keep_texts()) {
    list.keep_world(previous_);
  } else {
    list.fill(whole, {0, 0, 0, 255});
    SceneDrawer::collect(engine.screen(), drawables_, cameras_);
    scene_->begin_frame();
    for (const SceneObject* camera : cameras_) scene_->draw(*camera, drawables_, w, h);
    list.end_world();
    world_ = world;
    ++worlds_recorded_;
  }

  Canvas canvas(w, h);
  CanvasDrawer(*kit_, canvas, h, engine.frame_count()).draw(engine.screen());

  CanvasPen pen(*kit_, canvas);
  if (auto* house = dynamic_cast<HouseAdverts*>(engine.services().ads)) AdvertOverlayView::draw(pen, house->overlay(), w, h);
  FrameReadoutView::draw(pen, readout_, h);

  list.hide_covered();
  const bool paint = keeps_picture_ && surface_ && view.x >= 0 && view.y >= 0 && view.x + w <= surface_->w &&
                     view.y + h <= surface_->h && surface_->format->BytesPerPixel == 4;
  // Painted pixels come out the same through any clip; SDL's copies need their whole rectangle.
  if (have_previous_) drawn_ = dirty_.between(previous_, list, keeps_picture_ && !paint);
  else drawn_.assign(1, whole);
  // A target that keeps no picture (a graphics card's back buffer) is drawn whole, but only
  // when something in it changed.
  if (!keeps_picture_ && !drawn_.empty()) drawn_.assign(1, whole);
  // Whatever SDL still holds (the window's bars) goes first, so it lies under the picture.
  if (paint) {
    SDL_RenderFlush(target_);
    SDL_LockSurface(surface_);
  }
  for (const SDL_Rect& r : drawn_) {
    if (paint) list.paint(surface_, {view.x, view.y}, r);
    else list.play(target_, r);
    drawn_pixels_ += static_cast<long>(r.w) * r.h;
  }
  if (paint) SDL_UnlockSurface(surface_);
  std::swap(list, previous_);
  have_previous_ = true;
  return drawn_;
}

}  // namespace pv
