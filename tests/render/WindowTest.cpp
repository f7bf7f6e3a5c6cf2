#include <gtest/gtest.h>

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "RenderScene.h"
#include "platform/engine/Registry.h"
#include "platform/render/WindowApp.h"
#include "platform/render/WindowInput.h"

extern char** environ;

namespace pv {

// Quits the game after a few frames, so a window run ends by itself.
class t_quit_after : public Behaviour {
public:
  t_quit_after() { field("in_frames", in_frames); }
  void update() override {
    if (--in_frames <= 0) engine().quit();
  }
  int in_frames = 20;
};

PV_REGISTER_BEHAVIOUR(t_quit_after)

namespace test {
namespace {

SDL_Event mouse(Uint32 type, int x, int y) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.which = 0;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event key(Uint32 type, SDL_Keycode k, bool repeat = false) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = k;
  e.key.repeat = repeat;
  return e;
}

TEST(WindowInput, MouseRowsAreCountedFromTheBottom) {
  Input in;
  WindowInput w(in);
  w.handle(mouse(SDL_MOUSEBUTTONDOWN, 100, 0), 540, 960);
  in.begin_frame();
  EXPECT_TRUE(in.mouse_down(0));
  EXPECT_EQ(in.mouse_position(), (Vec3{100, 959, 0})) << "the top row of the window";
  w.handle(mouse(SDL_MOUSEBUTTONUP, 10, 959), 540, 960);
  in.begin_frame();
  EXPECT_TRUE(in.mouse_up(0));
  EXPECT_EQ(in.mouse_position(), (Vec3{10, 0, 0}));
}

TEST(WindowInput, FingersGetSmallIdsThatAreFreedWhenLifted) {
  Input in;
  WindowInput w(in);
  w.handle(finger(SDL_FINGERDOWN, 7001, 0.5f, 0.25f), 540, 960);
  w.handle(finger(SDL_FINGERDOWN, 9009, 0.1f, 0.9f), 540, 960);
  in.begin_frame();
  ASSERT_EQ(in.touch_count(), 2);
  EXPECT_EQ(in.touches()[0].id, 0);
  EXPECT_FLOAT_EQ(in.touches()[0].x, 270);
  EXPECT_FLOAT_EQ(in.touches()[0].y, 720);
  EXPECT_EQ(in.touches()[1].id, 1);
  w.handle(finger(SDL_FINGERUP, 7001, 0.5f, 0.25f), 540, 960);
  w.handle(finger(SDL_FINGERDOWN, 5005, 0.3f, 0.3f), 540, 960);
  in.begin_frame();
  in.begin_frame();
  bool reused = false;
  for (const auto& t : in.touches()) reused |= t.id == 0 && t.x == 540 * 0.3f;
  EXPECT_TRUE(reused) << "the next finger takes the lowest free id";
}

TEST(WindowInput, KeysAndTypedTextArriveByName) {
  Input in;
  WindowInput w(in);
  w.handle(key(SDL_KEYDOWN, SDLK_ESCAPE), 540, 960);
  w.handle(key(SDL_KEYDOWN, SDLK_a), 540, 960);
  w.handle(key(SDL_KEYDOWN, SDLK_RETURN), 540, 960);
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  std::strcpy(text.text.text, "한");
  w.handle(text, 540, 960);
  in.begin_frame();
  EXPECT_TRUE(in.back_pressed());
  EXPECT_TRUE(in.key_down("a"));
  EXPECT_TRUE(in.key_down("return"));
  EXPECT_EQ(in.typed(), "한");
  w.handle(key(SDL_KEYDOWN, SDLK_ESCAPE, true), 540, 960);
  w.handle(key(SDL_KEYDOWN, SDLK_BACKSPACE, true), 540, 960);
  in.begin_frame();
  EXPECT_FALSE(in.back_pressed()) << "a held Escape is one back press";
  EXPECT_TRUE(in.key_down("backspace")) << "a held Backspace keeps deleting";
}

TEST(WindowApp, WithoutADisplayItSaysSoAndFails) {
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    setenv("SDL_VIDEODRIVER", "x11", 1);
    RenderScene scene;
    scene.open("empty", R"({"objects":[]})");
    _exit(run_window(scene.engine(), scene.engine().services().settings));
  }
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
}

// The real window: runs here under a display, or under Xvfb when xvfb-run is installed.
TEST(WindowApp, RunsFramesOnARealClockUntilTheGameQuits) {
  if (!std::getenv("DISPLAY")) {
    const char* paths[] = {"/usr/bin/xvfb-run", "/usr/local/bin/xvfb-run"};
    const char* xvfb = nullptr;
    for (const char* p : paths)
      if (std::filesystem::exists(p)) xvfb = p;
    if (!xvfb) GTEST_SKIP() << "no display and no xvfb-run";
    std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::string filter = "--gtest_filter=WindowApp.RunsFramesOnARealClockUntilTheGameQuits";
    char* argv[] = {const_cast<char*>(xvfb), const_cast<char*>("-a"), self.data(), filter.data(), nullptr};
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, xvfb, nullptr, nullptr, argv, environ), 0);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the window run under Xvfb failed";
    return;
  }
  RenderScene scene;
  ASSERT_TRUE(scene.open("quits", R"({"objects":[
   {"name":"g_quit","behaviours":[{"class":"t_quit_after","fields":{"in_frames":20}}]},
   {"name":"cam","position":[0,0,-10],"camera":{}},
   {"name":"box","shape":{"kind":"box"},"material":{"color":[1,0,0,1]}},
   {"name":"t","position":[360,640,0],"widget":{"kind":"text","text":"창","size":[200,100]}}]})"));
  Engine& e = scene.engine();
  EXPECT_EQ(run_window(e, e.services().settings), 0);
  EXPECT_TRUE(e.quit_requested());
  EXPECT_EQ(e.frame_count(), 20);
  EXPECT_EQ(e.input().screen_width(), e.services().settings.window_width);
  EXPECT_FALSE(e.input().is_phone());
  EXPECT_GT(e.time_since_load(), 19.0 / e.frame_rate() * 0.8) << "paced on the real clock";
}

}  // namespace
}  // namespace test
}  // namespace pv
