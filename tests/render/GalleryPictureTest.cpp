// The picture the window keeps, mended frame by frame where it changed, against the same
// frame drawn whole from nothing, pixel for pixel, after every frame of the gallery's road.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "GalleryRoad.h"
#include "RenderScene.h"
#include "platform/online/HouseAdverts.h"
#include "platform/render/AdvertOverlayView.h"
#include "platform/render/FrameLoop.h"

namespace pv::test {
namespace {

namespace fs = std::filesystem;

// The window's default size: the canvas scaled by three quarters.
constexpr int kWidth = 540, kHeight = 960;
// Every this many frames the whole drawing is also made by a renderer made for it alone,
// with none of the caches a long-lived one keeps.
constexpr int kNewRendererEvery = 97;

struct Road {
  std::string lang;
  std::string part;  // "shell" or a game's name
  bool painter;      // the window's own painting, or SDL's drawing into the surface
};

std::string label_of(const Road& road) {
  return road.part + "_" + (road.lang == "Korean" ? "kor" : "eng") + (road.painter ? "_painted" : "_through_sdl");
}

std::string name_of(const ::testing::TestParamInfo<Road>& info) { return label_of(info.param); }

void PrintTo(const Road& road, std::ostream* out) { *out << label_of(road); }

// Runs frames as the window does (FrameLoop decides which are drawn, the kept picture is
// mended where it changed) and after each one compares the kept picture with a whole drawing.
class WindowModel {
public:
  WindowModel(Engine& engine, bool painter, std::string label)
      : engine_(engine), painter_(painter), label_(std::move(label)), kept_(kWidth, kHeight, painter),
        whole_(kWidth, kHeight, painter), loop_(engine, engine.frame_rate(), [&engine] {
          return static_cast<double>(engine.frame_count()) / engine.frame_rate();
        }) {
    kept_.fill(0, 0, 0);  // a new window is black
    if (auto* house = dynamic_cast<HouseAdverts*>(engine.services().ads))
      loop_.watch_overlay([house] { return AdvertOverlayView::look(house->overlay()); });
  }

  void frame(const std::string& where) {
    if (loop_.step()) {
      kept_.renderer().draw(engine_);
      ++drawn_;
    }
    // Whatever the whole drawing leaves out shows in magenta.
    whole_.fill(255, 0, 255);
    whole_.renderer().draw_whole();
    whole_.renderer().draw(engine_);
    compare(whole_, where);
    if (++checked_ % kNewRendererEvery == 0) {
      Picture fresh(kWidth, kHeight, painter_);
      fresh.fill(255, 0, 255);
      fresh.renderer().draw(engine_);
      compare(fresh, where + ", against a new renderer");
    }
  }

  long checked() const { return checked_; }
  long drawn() const { return drawn_; }
  long wrong() const { return wrong_; }
  const std::string& report() const { return report_; }

private:
  void compare(Picture& truth, const std::string& where) {
    SDL_Rect box;
    long pixels = differing(kept_.surface(), truth.surface(), &box);
    if (pixels == 0) return;
    if (++wrong_ > 3) return;  // once wrong it stays wrong; the first few tell
    fs::path dir = fs::temp_directory_path() / "parvello-pictures";
    fs::create_directories(dir);
    std::string stem = (dir / (label_ + "_frame" + std::to_string(engine_.frame_count()))).string();
    kept_.save(stem + "_window.png");
    truth.save(stem + "_whole.png");
    std::ostringstream s;
    s << "frame " << engine_.frame_count() << " (" << where << ", screen " << engine_.screen().name() << "): " << pixels
      << " pixels differ in " << box.w << "x" << box.h << " at " << box.x << "," << box.y << "; see " << stem
      << "_window.png and _whole.png\n";
    report_ += s.str();
  }

  Engine& engine_;
  bool painter_;
  std::string label_;
  Picture kept_, whole_;
  FrameLoop loop_;
  long checked_ = 0, drawn_ = 0, wrong_ = 0;
  std::string report_;
};

class GalleryPicture : public ::testing::TestWithParam<Road> {};

TEST_P(GalleryPicture, TheWindowHoldsExactlyTheWholeDrawingAfterEveryFrame) {
  const Road& road = GetParam();
  TestApp app;
  Engine& engine = app.engine();
  engine.input().set_screen_size(kWidth, kHeight);
  engine.input().set_phone(false);
  // The desktop's house advert, on the engine's clock, so adverts show over the screens.
  HouseAdverts house(true, [&engine] { return static_cast<double>(engine.frame_count()) / engine.frame_rate(); });
  engine.services().ads = &house;
  std::string label = label_of(road);
  WindowModel window(engine, road.painter, label);
  bool advert_shown = false;
  GalleryRoad gallery(app, road.lang, [&](const std::string& where) {
    window.frame(where);
    advert_shown |= house.overlay().visible;
  });
  if (road.part == "shell") {
    gallery.shell();
    EXPECT_TRUE(advert_shown) << "the road passes an advert";
  } else {
    for (const auto& game : GalleryRoad::games())
      if (game.name == road.part) gallery.game(game);
  }
  EXPECT_GT(window.checked(), 200) << "the road ran";
  EXPECT_EQ(window.wrong(), 0) << window.wrong() << " of " << window.checked() << " frames (" << window.drawn()
                               << " drawn) showed something else:\n"
                               << window.report();
}

std::vector<Road> roads() {
  std::vector<Road> all;
  for (bool painter : {true, false})
    for (const char* lang : {"eng", "Korean"}) {
      all.push_back({lang, "shell", painter});
      for (const auto& game : GalleryRoad::games()) all.push_back({lang, game.name, painter});
    }
  return all;
}

INSTANTIATE_TEST_SUITE_P(Road, GalleryPicture, ::testing::ValuesIn(roads()), name_of);

}  // namespace
}  // namespace pv::test
