// The real window on a virtual display of the test's own: after each screen change, the
// pixels the display shows equal those it shows once the same frame is drawn again whole.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "GalleryRoad.h"
#include "platform/render/WindowApp.h"
#include "platform/store/Settings.h"

extern char** environ;

namespace pv::test {
namespace {

namespace fs = std::filesystem;

// An Xvfb of the test's own on a display number it picks for itself (-displayfd), its
// screen kept in a file (-fbdir) so the test reads what the display shows.
class VirtualDisplay {
public:
  VirtualDisplay() {
    const char* xvfb = "/usr/bin/Xvfb";
    if (!fs::exists(xvfb)) return;
    int fds[2];
    if (pipe(fds) != 0) return;
    std::string fd = std::to_string(fds[1]), dir = folder_.path();
    const char* argv[] = {xvfb, "-displayfd", fd.c_str(), "-fbdir", dir.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp", nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    if (posix_spawn(&pid_, xvfb, &actions, nullptr, const_cast<char**>(argv), environ) != 0) pid_ = 0;
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    // It writes the number once it takes connections.
    std::string number;
    pollfd wait{fds[0], POLLIN, 0};
    char c;
    while (pid_ && poll(&wait, 1, 20000) > 0 && ::read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (!number.empty()) name_ = ":" + number;
  }
  ~VirtualDisplay() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  const std::string& name() const { return name_; }
  // The screen's pixels in a rectangle, 24-bit colour in 32; empty when unreadable.
  std::vector<uint32_t> read(const SDL_Rect& r) const {
    std::ifstream file(fs::path(folder_.path()) / "Xvfb_screen0", std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // An XWD file: a header of big-endian words, a colour map, then the pixels.
    auto word = [&](size_t i) {
      const auto* p = reinterpret_cast<const unsigned char*>(bytes.data()) + 4 * i;
      return static_cast<uint32_t>(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3];
    };
    if (bytes.size() < 100) return {};
    const uint32_t header = word(0), width = word(4), height = word(5), bits = word(11), line = word(12), colours = word(19);
    const size_t start = header + static_cast<size_t>(colours) * 12;
    if (bits != 32 || r.x < 0 || r.y < 0 || r.x + r.w > static_cast<int>(width) || r.y + r.h > static_cast<int>(height) ||
        start + static_cast<size_t>(line) * height > bytes.size())
      return {};
    std::vector<uint32_t> out;
    out.reserve(static_cast<size_t>(r.w) * r.h);
    for (int y = r.y; y < r.y + r.h; ++y) {
      const auto* row = reinterpret_cast<const uint32_t*>(bytes.data() + start + static_cast<size_t>(line) * y);
      for (int x = r.x; x < r.x + r.w; ++x) out.push_back(row[x] & 0xFFFFFF);
    }
    return out;
  }

private:
  TempFolder folder_;
  pid_t pid_ = 0;
  std::string name_;
};

// What the display shows of the window once it has taken everything sent to it: a round trip
// to the server (SDL asks it where the pointer is), then two reads alike.
std::vector<uint32_t> shown(const VirtualDisplay& display, SDL_Window* window) {
  SDL_Rect r{0, 0, 0, 0};
  SDL_GetWindowPosition(window, &r.x, &r.y);
  SDL_GetWindowSize(window, &r.w, &r.h);
  std::vector<uint32_t> last;
  for (int tries = 0; tries < 50; ++tries) {
    int x, y;
    SDL_GetGlobalMouseState(&x, &y);
    std::vector<uint32_t> now = display.read(r);
    if (!now.empty() && now == last) break;
    last = std::move(now);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return last;
}

void save(const std::vector<uint32_t>& pixels, int w, int h, const std::string& png) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888);
  for (int y = 0; y < h; ++y) std::copy_n(pixels.data() + static_cast<size_t>(y) * w, w, static_cast<uint32_t*>(s->pixels) + y * s->pitch / 4);
  IMG_SavePNG(s, png.c_str());
  SDL_FreeSurface(s);
}

class WindowPicture : public ::testing::TestWithParam<bool> {};

TEST_P(WindowPicture, AfterEachScreenChangeTheWindowShowsWhatAWholeRedrawShows) {
  const bool gpu = GetParam();
  VirtualDisplay display;
  if (display.name().empty()) GTEST_SKIP() << "no Xvfb (scripts/install-deps.sh installs it)";
  setenv("DISPLAY", display.name().c_str(), 1);
  unsetenv("WAYLAND_DISPLAY");
  TestApp app;
  Engine& engine = app.engine();
  Settings settings = engine.services().settings;
  settings.gpu = gpu;
  settings.window_width = 620;  // wider than the picture: bars beside it are part of what shows
  WindowApp window(engine, settings);
  ASSERT_TRUE(window.open());
  if (gpu && !window.accelerated()) GTEST_SKIP() << "no accelerated renderer on this display";
  int w = 0, h = 0;
  SDL_GetWindowSize(window.window(), &w, &h);
  int changes = 0;
  auto road_frame = [&] {
    for (long at = engine.frame_count(); engine.frame_count() == at;) ASSERT_TRUE(window.turn());
  };
  GalleryRoad road(app, "eng", [&](const std::string&) { road_frame(); });
  road.tour("sachunsung", 30, [&](const std::string& where) {
    ++changes;
    std::vector<uint32_t> kept = shown(display, window.window());
    window.show_whole();
    std::vector<uint32_t> whole = shown(display, window.window());
    ASSERT_EQ(kept.size(), static_cast<size_t>(w) * h) << "the display could not be read";
    ASSERT_EQ(whole.size(), kept.size());
    long wrong = 0;
    for (size_t i = 0; i < kept.size(); ++i) wrong += kept[i] != whole[i];
    if (wrong > 0) {
      fs::path dir = fs::temp_directory_path() / "parvello-pictures";
      fs::create_directories(dir);
      std::string stem = (dir / ("window_" + std::to_string(changes) + (gpu ? "_gpu" : ""))).string();
      save(kept, w, h, stem + "_shown.png");
      save(whole, w, h, stem + "_redrawn.png");
      ADD_FAILURE() << where << ": " << wrong << " pixels differ after a whole redraw; see " << stem << "_shown.png and _redrawn.png";
    }
  });
  EXPECT_GE(changes, 12);
  // The tour ends on the main menu, which stands still: nothing more is sent to the display.
  long before = window.presented();
  for (int i = 0; i < 60; ++i) road_frame();
  EXPECT_EQ(window.presented(), before) << "a still screen is not drawn again";
}

INSTANTIATE_TEST_SUITE_P(Renderer, WindowPicture, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "accelerated" : "software"; });

}  // namespace
}  // namespace pv::test
