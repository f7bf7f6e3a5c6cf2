#pragma once

namespace pv {

class Engine;
struct Settings;

// Runs the engine in a desktop window until the window closes or the game quits: a portrait
// window titled "Parvello" with the app_icon look (settings.window_width × window_height,
// resizable; the whole 9:16 picture letterboxed, input mapped into it, see Letterbox), one
// engine frame per 1/settings.frame_rate second on a real clock, drawn and presented only
// when the screen changed (FrameLoop), mouse, keys, typed text and touches fed to the
// engine's input. Returns the process's exit code: 0 after a clean
// end, 1 when no window can be opened (one line on stderr points at --headless).
int run_window(Engine& engine, const Settings& settings);

}  // namespace pv
