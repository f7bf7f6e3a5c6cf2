/*
 * Tests the layer between an SDL window and the engine: turning events into input, fitting the
 * 9:16 picture into a window of another shape, and running the window loop itself. The input tests
 * build SDL events by hand, pass them to WindowInput with a Letterbox, and call begin_frame on the
 * Input before reading what arrived. The letterbox tests check both the computed rectangle and the
 * pixels drawn through it. The window loop tests use child processes where they need another
 * environment or a virtual display.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "RenderScene.h"
#include "support/TestBehaviour.h"
#include "platform/render/Renderer.h"
#include "platform/store/Settings.h"
#include "platform/render/WindowApp.h"
#include "platform/render/WindowInput.h"

// POSIX leaves this declaration to the program; posix_spawn takes it so that the child inherits
// this environment.
extern char** environ;

namespace pv {

// Quits the game after a few frames, so a window run ends by itself.
class t_quit_after : public Behaviour {
public:
  t_quit_after() { field("in_frames", in_frames); }
  void update() override {
    // Counts down before testing, so 20 quits during the twentieth update, and zero or less quits
    // during the first.
    if (--in_frames <= 0) engine().quit();
  }
  int in_frames = 20;
};

PV_TEST_BEHAVIOUR(t_quit_after)

namespace test {
namespace {

SDL_Event mouse(Uint32 type, int x, int y) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  // SDL marks mouse events made from touches with a special id here; 0 makes this a real mouse.
  e.button.which = 0;
  e.button.x = x;
  e.button.y = y;
  return e;
}

// SDL gives finger positions as fractions of the window from 0 to 1, with y growing downwards,
// unlike the mouse's pixels.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event key(Uint32 type, SDL_Keycode k, bool repeat = false, SDL_Scancode at = SDL_SCANCODE_UNKNOWN) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = k;
  // Without an explicit place, the scancode is looked up from the keycode. Tests pass one when the
  // key's position and its letter must differ.
  e.key.keysym.scancode = at == SDL_SCANCODE_UNKNOWN ? SDL_GetScancodeFromKey(k) : at;
  e.key.repeat = repeat;
  return e;
}

TEST(WindowInput, MouseRowsAreCountedFromTheBottom) {
  Input in;
  WindowInput w(in);
  w.handle(mouse(SDL_MOUSEBUTTONDOWN, 100, 0), Letterbox::fit(540, 960));
  in.begin_frame();
  EXPECT_TRUE(in.mouse_down(0));
  EXPECT_EQ(in.mouse_position(), (Vec3{100, 959, 0})) << "the top row of the window";
  w.handle(mouse(SDL_MOUSEBUTTONUP, 10, 959), Letterbox::fit(540, 960));
  in.begin_frame();
  EXPECT_TRUE(in.mouse_up(0));
  EXPECT_EQ(in.mouse_position(), (Vec3{10, 0, 0}));
}

TEST(WindowInput, FingersGetSmallIdsThatAreFreedWhenLifted) {
  Input in;
  WindowInput w(in);
  w.handle(finger(SDL_FINGERDOWN, 7001, 0.5f, 0.25f), Letterbox::fit(540, 960));
  w.handle(finger(SDL_FINGERDOWN, 9009, 0.1f, 0.9f), Letterbox::fit(540, 960));
  in.begin_frame();
  ASSERT_EQ(in.touch_count(), 2);
  EXPECT_EQ(in.touches()[0].id, 0);
  // 0.5 * 540 is 270. For y, 0.25 * 960 is row 240 from the top, which is 959 - 240 = 719 from the
  // bottom.
  EXPECT_FLOAT_EQ(in.touches()[0].x, 270);
  EXPECT_FLOAT_EQ(in.touches()[0].y, 719) << "rows counted from the bottom, as for the mouse";
  EXPECT_EQ(in.touches()[1].id, 1);
  w.handle(finger(SDL_FINGERUP, 7001, 0.5f, 0.25f), Letterbox::fit(540, 960));
  w.handle(finger(SDL_FINGERDOWN, 5005, 0.3f, 0.3f), Letterbox::fit(540, 960));
  in.begin_frame();
  in.begin_frame();
  bool reused = false;
  // The lifted finger also had id 0, but at x 270; x 162 shows that this is the new one.
  for (const auto& t : in.touches()) reused |= t.id == 0 && t.x == 540 * 0.3f;
  EXPECT_TRUE(reused) << "the next finger takes the lowest free id";
}

struct BoxCase {
  const char* name;
  int window_w, window_h;
  SDL_Rect picture;
};

TEST(Letterbox, TheNineBySixteenPictureIsAsLargeAsFitsAndCentred) {
  // The tighter side sets the size and the rest is split evenly. At 1000 by 960 the width is 960 *
  // 9 / 16 = 540, leaving bars of 230. At 1280 by 720 it is 405, and half of the remaining 875
  // rounds down to 437. At 1 by 1 the width would round down to 0, yet must stay 1.
  const BoxCase cases[] = {
      {"a window of the picture's shape is all picture", 540, 960, {0, 0, 540, 960}},
      {"a wide window: bars left and right", 1000, 960, {230, 0, 540, 960}},
      {"a tall window: bars above and below", 540, 1200, {0, 120, 540, 960}},
      {"a landscape window", 1280, 720, {437, 0, 405, 720}},
      {"a window of one pixel keeps a picture", 1, 1, {0, 0, 1, 1}},
  };
  for (const auto& c : cases) {
    Letterbox b = Letterbox::fit(c.window_w, c.window_h);
    EXPECT_EQ(b.x, c.picture.x) << c.name;
    EXPECT_EQ(b.y, c.picture.y) << c.name;
    EXPECT_EQ(b.w, c.picture.w) << c.name;
    EXPECT_EQ(b.h, c.picture.h) << c.name;
  }
}

TEST(Letterbox, TheRendererDrawsThePictureInsideTheViewportAndLeavesTheBars) {
  RenderScene scene;
  ASSERT_TRUE(scene.open("white", R"({"objects":[
   {"name":"i_all","position":[360,640,0],"widget":{"kind":"image","size":[720,1280],"color":[1,1,1,1]}},
   {"name":"i_corner","position":[20,20,0],"widget":{"kind":"image","size":[40,40],"color":[1,0,0,1]}}]})"));
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1000, 960, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  ASSERT_TRUE(surface && sdl);
  // The whole surface starts black, so any other colour found in the bars later was drawn there by
  // the renderer.
  SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
  SDL_RenderClear(sdl);
  Letterbox box = Letterbox::fit(1000, 960);
  const SDL_Rect picture{box.x, box.y, box.w, box.h};
  // SDL clips drawing to the viewport and measures coordinates from its corner, which is why the
  // drawn rectangle is 540 wide with no offset.
  SDL_RenderSetViewport(sdl, &picture);
  {
    // The inner block ends this Renderer before the SDL renderer it was given is destroyed.
    Renderer renderer(sdl);
    const auto& drawn = renderer.draw(scene.engine());
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].w, 540) << "rectangles in the picture's own coordinates";
    // SDL may queue drawing commands; the flush carries them out before the surface's pixels are
    // read.
    SDL_RenderFlush(sdl);
  }
  Frame frame(surface);
  EXPECT_TRUE(near(frame.at(100, 480), {0, 0, 0, 1})) << describe(frame.at(100, 480));
  EXPECT_TRUE(near(frame.at(900, 480), {0, 0, 0, 1})) << describe(frame.at(900, 480));
  EXPECT_TRUE(near(frame.at(500, 480), {1, 1, 1, 1})) << describe(frame.at(500, 480));
  // The canvas is 720 wide and the picture 540, so the 40-unit red square covers 30 pixels. Row
  // 955 is four above the bottom row, well inside it.
  EXPECT_TRUE(near(frame.at(box.x + 5, 955), {1, 0, 0, 1})) << "the canvas's corner is the picture's corner";
  SDL_DestroyRenderer(sdl);
}

TEST(WindowInput, PointsMapIntoTheLetterboxAndTheBarsPressNothing) {
  Input in;
  WindowInput w(in);
  Letterbox wide = Letterbox::fit(1000, 960);  // the picture from x 230 to 769
  w.handle(mouse(SDL_MOUSEBUTTONDOWN, 10, 500), wide);
  in.begin_frame();
  EXPECT_FALSE(in.mouse_down(0)) << "a click on a bar";
  w.handle(mouse(SDL_MOUSEBUTTONDOWN, 230 + 100, 0), wide);
  in.begin_frame();
  EXPECT_TRUE(in.mouse_down(0));
  EXPECT_EQ(in.mouse_position(), (Vec3{100, 959, 0})) << "the picture's top-left area";
  // The release at x 990 is beyond the picture's last column, 769, so it is held to 539. Dropping
  // it as a press on a bar is dropped would leave the button down.
  w.handle(mouse(SDL_MOUSEBUTTONUP, 990, 959), wide);
  in.begin_frame();
  EXPECT_TRUE(in.mouse_up(0)) << "a press let go over a bar still ends";
  EXPECT_EQ(in.mouse_position(), (Vec3{539, 0, 0})) << "held at the picture's edge";

  // 0.05 of 1000 is x 50, on the left bar. The second finger is at 500 - 230 = 270 and gets id 0,
  // so the ignored one used up no id.
  w.handle(finger(SDL_FINGERDOWN, 1, 0.05f, 0.5f), wide);
  w.handle(finger(SDL_FINGERDOWN, 2, 0.5f, 0.25f), wide);
  in.begin_frame();
  ASSERT_EQ(in.touch_count(), 1) << "a finger put down on a bar is no touch";
  EXPECT_EQ(in.touches()[0].id, 0);
  EXPECT_FLOAT_EQ(in.touches()[0].x, 270);
  EXPECT_FLOAT_EQ(in.touches()[0].y, 719);
  w.handle(finger(SDL_FINGERUP, 1, 0.05f, 0.5f), wide);
  in.begin_frame();
  EXPECT_EQ(in.touch_count(), 1) << "nor is its lifting";

  Letterbox tall = Letterbox::fit(540, 1200);  // the picture from row 120 to 1079
  Input in2;
  WindowInput w2(in2);
  // Row 120 is the picture's first row, so it becomes 959 counted from the bottom.
  w2.handle(mouse(SDL_MOUSEBUTTONDOWN, 100, 120), tall);
  in2.begin_frame();
  EXPECT_EQ(in2.mouse_position(), (Vec3{100, 959, 0}));
}

TEST(WindowInput, KeysAndTypedTextArriveByName) {
  Input in;
  WindowInput w(in);
  w.handle(key(SDL_KEYDOWN, SDLK_ESCAPE), Letterbox::fit(540, 960));
  w.handle(key(SDL_KEYDOWN, SDLK_a), Letterbox::fit(540, 960));
  w.handle(key(SDL_KEYDOWN, SDLK_RETURN), Letterbox::fit(540, 960));
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  std::strcpy(text.text.text, "한");
  w.handle(text, Letterbox::fit(540, 960));
  in.begin_frame();
  EXPECT_TRUE(in.back_pressed());
  EXPECT_TRUE(in.key_down("a"));
  EXPECT_TRUE(in.key_down("return"));
  EXPECT_EQ(in.typed(), "한");
  // Both keys arrive as repeats in the same frame, and only Backspace may act on them. Otherwise
  // holding Escape would go back again and again.
  w.handle(key(SDL_KEYDOWN, SDLK_ESCAPE, true), Letterbox::fit(540, 960));
  w.handle(key(SDL_KEYDOWN, SDLK_BACKSPACE, true), Letterbox::fit(540, 960));
  in.begin_frame();
  EXPECT_FALSE(in.back_pressed()) << "a held Escape is one back press";
  EXPECT_TRUE(in.key_down("backspace")) << "a held Backspace keeps deleting";
}

TEST(WindowInput, KeysAreNamedByWhereTheySitSoEachPlayersZoneIsTheSameOnAnyLayout) {
  Input in;
  WindowInput w(in);
  Letterbox box = Letterbox::fit(540, 960);
  // The keycode says q and the scancode says A. The name must come from the scancode, so "a" is
  // held and "q" is not.
  w.handle(key(SDL_KEYDOWN, SDLK_q, false, SDL_SCANCODE_A), box);  // a French keyboard's A key
  w.handle(key(SDL_KEYDOWN, SDLK_KP_8, false, SDL_SCANCODE_KP_8), box);
  w.handle(key(SDL_KEYDOWN, SDLK_UP, false, SDL_SCANCODE_UP), box);
  w.handle(key(SDL_KEYDOWN, SDLK_RSHIFT, false, SDL_SCANCODE_RSHIFT), box);
  w.handle(key(SDL_KEYDOWN, SDLK_KP_ENTER, false, SDL_SCANCODE_KP_ENTER), box);
  in.begin_frame();
  for (const char* name : {"a", "keypad 8", "up", "right shift", "keypad enter"}) EXPECT_TRUE(in.key_held(name)) << name;
  EXPECT_FALSE(in.key_held("q"));
  // Lifting one key must leave the others held, as players share the keyboard.
  w.handle(key(SDL_KEYUP, SDLK_UP, false, SDL_SCANCODE_UP), box);
  in.begin_frame();
  EXPECT_TRUE(in.key_up("up"));
  EXPECT_TRUE(in.key_held("keypad 8"));
}

TEST(WindowApp, WithoutADisplayItSaysSoAndFails) {
  // A child process keeps the changed environment and any SDL state away from the other tests. It
  // leaves through _exit, so it never returns into the test runner, and its exit code carries the
  // result of run_window.
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    // Forcing the x11 driver with no DISPLAY makes SDL's video start fail, instead of letting it
    // choose a driver that needs no display.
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
  // Without a display the test runs its own program again under xvfb-run, which sets DISPLAY, so
  // the child takes the path below instead of spawning once more.
  if (!std::getenv("DISPLAY")) {
    const char* paths[] = {"/usr/bin/xvfb-run", "/usr/local/bin/xvfb-run"};
    const char* xvfb = nullptr;
    for (const char* p : paths)
      if (std::filesystem::exists(p)) xvfb = p;
    if (!xvfb) GTEST_SKIP() << "no display and no xvfb-run";
    // The link is resolved here because /proc/self/exe would name a different program when read
    // from within xvfb-run.
    std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    // The filter repeats this test's suite and name and must change with them, or the child no
    // longer runs this test.
    std::string filter = "--gtest_filter=WindowApp.RunsFramesOnARealClockUntilTheGameQuits";
    // The -a option lets xvfb-run pick a free display number. The strings behind self and filter
    // must live until posix_spawn returns.
    char* argv[] = {const_cast<char*>(xvfb), const_cast<char*>("-a"), self.data(), filter.data(), nullptr};
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, xvfb, nullptr, nullptr, argv, environ), 0);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    // xvfb-run passes on the exit code of the program it ran, so a failed check in the child shows
    // up here.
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
  // A copy, so the window size is changed for this run and not in the engine's own settings.
  Settings wide = e.services().settings;
  wide.window_width = 1000;  // wider than 9:16: bars left and right
  wide.window_height = 960;
  EXPECT_EQ(run_window(e, wide), 0);
  EXPECT_TRUE(e.quit_requested());
  EXPECT_EQ(e.frame_count(), 20);
  // A height of 960 allows a picture 540 wide, so the engine sees that and not the window's 1000.
  EXPECT_EQ(e.input().screen_width(), 540) << "the engine's screen is the letterboxed picture";
  EXPECT_EQ(e.input().screen_height(), 960);
  EXPECT_FALSE(e.input().is_phone());
  // Twenty frames have 19 gaps between them, and a fifth is allowed for timing slack. At 60 frames
  // a second that asks for about 0.25 seconds; an unpaced loop could finish sooner.
  EXPECT_GT(e.time_since_load(), 19.0 / e.frame_rate() * 0.8) << "paced on the real clock";
}

}  // namespace
}  // namespace test
}  // namespace pv
