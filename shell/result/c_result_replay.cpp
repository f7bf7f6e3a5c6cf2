/*
 * Offers the end of the last match as a replay on the result screen and runs it in a sandbox
 * engine owned by player_. Pressing the button creates the player; update then first catches up
 * unseen, next plays one frame per update, then holds the last frame before stop returns to the
 * result. The player_ pointer doubles as the running state: while it is empty, update does
 * nothing. The window must be given back before player_ is released, because it is showing that
 * player's engine.
 */
#include "shell/result/c_result_replay.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/ReplayPlayer.h"
#include "platform/engine/SceneObject.h"
#include "platform/store/PreferenceStore.h"
#include "kit/handoff/PlayMode.h"
#include "kit/language/Label.h"
#include "kit/language/Language.h"
#include "kit/storage/PrefKeys.h"

namespace pv {

namespace {

// A small label on the replay's own screen, apart from the match's objects.
void add_banner(Engine& shown) {
  // Created inside the replay's own engine, so the banner disappears with the player and needs no
  // clean-up. Neither of its widgets takes taps.
  SceneObject* banner = shown.create("replay_banner");
  banner->tag = Recorder::overlay_tag;
  banner->position = {72, 640, 0};
  banner->widget = std::make_unique<Widget>();
  banner->widget->width = 128;
  banner->widget->height = 40;
  banner->widget->color = {0.82f, 0.1f, 0.14f, 0.92f};
  banner->widget->raycast = false;
  SceneObject* text = shown.create("t_replay_banner", banner);
  text->tag = Recorder::overlay_tag;
  text->widget = std::make_unique<Widget>();
  text->widget->kind = WidgetKind::text;
  text->widget->width = 124;
  text->widget->height = 40;
  text->widget->text = "REPLAY";
  text->widget->font_size = 24;
  text->widget->color = {1, 1, 1, 1};
  text->widget->raycast = false;
}

}  // namespace

c_result_replay::c_result_replay() {
  field("b_replay", b_replay);
  field("b_replay_close", b_replay_close);
  field("bo_offered", bo_offered);
  field("bo_watching", bo_watching);
  field("bo_shown", bo_shown);
  field("in_shown_from", in_shown_from);
  field("in_hold", in_hold);
  handler("f_press_replay", [this] { f_press_replay(); });
  handler("f_press_replay_close", [this] { f_press_replay_close(); });
}

c_result_replay::~c_result_replay() {
  // Without this the main engine would be left showing an engine that is destroyed along with
  // player_.
  if (player_) engine().show_instead(nullptr);
}

void c_result_replay::start() {
  // Buttons already set through the fields are kept; only missing ones are looked up by name.
  if (!b_replay) b_replay = object().find("b_replay");
  if (!b_replay_close) b_replay_close = object().find("b_replay_close");
  auto last = engine().recorder().last();
  bool several = prefs().get_int(keys::gametype) != modes::single_mission;
  // The last recording may belong to another game, so its name has to match the one just played.
  bo_offered = several && last && last->start.game == prefs().get_text(keys::nametogo) && engine().services().sandbox && b_replay;
  if (b_replay) {
    b_replay->set_active(bo_offered);
    Label::set(b_replay, Language::korean(prefs()) ? "다시보기" : "Replay");
  }
}

void c_result_replay::f_press_replay() {
  // A second press while a replay is being prepared or shown is ignored.
  if (!bo_offered || player_) return;
  player_ = std::make_unique<ReplayPlayer>(*engine().services().sandbox, engine().recorder().last());
  if (!player_->ready()) {
    log_line("result: the replay cannot be played: " + player_->error());
    player_.reset();
    return;
  }
  long frames = player_->replay().frames;
  // A match of 3000 frames at 60 a second starts showing at frame 2520; one shorter than 8 seconds
  // starts at 0.
  in_shown_from = static_cast<int>(std::max(0L, frames - shown_seconds * static_cast<long>(player_->replay().start.frame_rate)));
  in_hold = 0;
  bo_watching = true;
  bo_shown = false;
  if (b_replay) b_replay->set_active(false);
  if (b_replay_close) b_replay_close->set_active(true);  // catches the tap that ends it
}

void c_result_replay::f_press_replay_close() { stop(); }

void c_result_replay::update() {
  if (!player_) return;
  if (input().back_pressed()) return stop();
  if (!bo_shown) {
    // Limits the work done in one update so the result screen keeps responding: reaching frame
    // 2520 takes 11 updates, the last of them only 120 frames.
    player_->run_to(std::min<long>(in_shown_from, player_->frame() + catch_up_frames));
    if (player_->frame() >= in_shown_from) show();
    return;
  }
  if (!player_->done()) return player_->step();
  // Counts one second's worth of frames on the finished picture.
  if (++in_hold >= engine().frame_rate()) stop();
}

void c_result_replay::show() {
  add_banner(player_->engine());
  // The catch-up was silent; what is shown is heard. Sound changes nothing kept.
  player_->engine().services().audio = engine().services().audio;
  engine().show_instead(&player_->engine());
  bo_shown = true;
}

void c_result_replay::stop() {
  // The order is fixed: the window lets go of the replay's engine before the reset destroys it.
  engine().show_instead(nullptr);
  player_.reset();
  bo_watching = bo_shown = false;
  if (b_replay_close) b_replay_close->set_active(false);
  // The button comes back, so the same match can be watched again.
  if (b_replay) b_replay->set_active(bo_offered);
  engine().changes().mark();
}

}  // namespace pv
