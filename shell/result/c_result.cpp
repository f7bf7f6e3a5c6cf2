/*
 * Fills one player's result panel and pays a won mission into the save file. The start step reads
 * the outcome from the preferences, loads the game data, works out the coins of a won mission,
 * then sets the title and face, and last the stars, score and time. That order matters, because
 * the stars depend on the win or loss that f_result decides. After that, update runs the star and
 * coin animations frame by frame until f_press_next pays and leaves. Each panel judges the outcome
 * for itself from its own p together with win and gametype.
 */
#include "shell/result/c_result.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "platform/engine/Canvas.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Players.h"
#include "platform/engine/SceneObject.h"
#include "platform/store/PreferenceStore.h"
#include "kit/language/Label.h"
#include "kit/handoff/PlayMode.h"
#include "kit/profile/GameProfile.h"
#include "shell/result/MissionReward.h"
#include "shell/result/ReasonText.h"
#include "kit/storage/FileNames.h"
#include "kit/storage/GameData.h"
#include "kit/storage/PrefKeys.h"
#include "kit/storage/c_file.h"

namespace pv {

namespace {

constexpr int kCountStep = 10;
constexpr int kStarPace = 8;  // frames between two stars popping in
constexpr Color kStarLit{1, 1, 1, 1};
constexpr Color kStarUnlit{0.55f, 0.57f, 0.65f, 0.45f};

// Hundredths of a second as minutes, seconds and hundredths (6512 shows as 01:05:12).
std::string time_text(int hundredths) {
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", hundredths / 6000, (hundredths / 100) % 60, hundredths % 100);
  return text;
}

struct Texts {
  const char* win;
  const char* lose;
  const char* result;
  const char* named_winner;
  const char* score;
  const char* time;
  const char* coin;
  const char* heart;
  const char* next;
};

constexpr Texts kEnglish{"WIN !!!", "LOSE..", "RESULT", "Player WIN !!!", "Score", "Time", "Coin", "Heart", "Next"};
constexpr Texts kKorean{"승리 !!!", "패배..", "결과", "Player 승리 !!!", "점수", "시간", "코인", "하트", "다음"};

// Hands back one of the two tables itself, not a copy, because f_result tells the language by
// comparing the table's address. Any "lang" other than English, an unset one included, reads
// Korean.
const Texts& texts_for(PreferenceStore& prefs) {
  return prefs.get_text(keys::lang) == keys::english ? kEnglish : kKorean;
}

}  // namespace

c_result::c_result() {
  field("s_win0", s_win0);
  field("s_win1", s_win1);
  field("s_win2", s_win2);
  field("s_lose0", s_lose0);
  field("s_lose1", s_lose1);
  field("s_lose2", s_lose2);
  field("s_wins", s_wins);
  field("s_loses", s_loses);
  field("win", win);
  field("gametype", gametype);
  field("nametogo", nametogo);
  field("p", p);
  field("i_face", i_face);
  field("t_title", t_title);
  field("t_coin", t_coin);
  field("t_heart", t_heart);
  field("st_gamedata", st_gamedata);
  field("in_coin", in_coin);
  field("in_coin_n", in_coin_n);
  field("bo_coinplus", bo_coinplus);
  field("in_stars", in_stars);
  handler("f_press_next", [this] { f_press_next(); });
}

bool c_result::score_ranked() const {
  const GameProfile* game = GameProfile::of(nametogo);
  return game && game->score_ranked();
}

bool c_result::mission_won() const { return modes::is_mission(gametype) && p == 0 && win == 0; }

// A scene without the named object, or an object without a sound, simply stays silent.
void c_result::play(const std::string& sound) {
  SceneObject* o = find(sound);
  if (o && o->sound) engine().play_sound(*o);
}

// Shrinks the object to nothing instead of destroying it, so pointers already held, such as
// t_heart, stay valid and their text can still be read.
void c_result::hide_part(SceneObject* o) {
  if (o) o->scale = Vec3{0, 0, 0};
}

void c_result::start() {
  win = prefs().get_int(keys::winner);
  gametype = prefs().get_int(keys::gametype);
  nametogo = prefs().get_text(keys::nametogo);
  // A won ranking attempt goes on to be entered in the ranking.
  if (prefs().get_int(keys::tryrank) == 1 && win == 0) engine().open_screen_at_frame_end("ranking");

  SceneObject* store = find("c_file");
  cfile_ = store ? store->get<c_file>() : nullptr;
  if (cfile_) {
    cfile_->f_start();
    st_gamedata = cfile_->f_load(files::game_data, files::game_data_initial);
  } else {
    log_line("result: no file store on \"c_file\"; nothing can be paid");
  }

  s_wins = {s_win0, s_win1, s_win2};
  s_loses = {s_lose0, s_lose1, s_lose2};
  i_face = object().find("i_face");
  t_title = object().find("t_title");
  t_reason = object().find("t_reason");
  SceneObject* gain = object().find("g_gain");
  t_coin = gain ? gain->find("t_coin") : nullptr;
  t_heart = gain ? gain->find("t_heart") : nullptr;

  p = Players::contains_one(object().name);
  // Only the other panel keeps its "next" button, so the reward is paid and the screen changed
  // from one place.
  if (p == 1) {
    if (SceneObject* next = object().find("b_next")) engine().destroy(next);
  }

  // A mission has a single outcome for the whole side, so panel 1 is hidden and the other panel
  // tells it.
  if (modes::is_mission(gametype)) {
    if (p == 1) {
      hide_part(&object());
    } else if (win == 0) {
      // Has to run before the first update: with in_coin still 0 that update would find nothing to
      // count and switch the count-up off for good.
      f_reward();
      play("as_wow");
    } else {
      for (const char* effect : {"p_star_loop", "p_focus_loop"})
        if (SceneObject* o = find(effect)) engine().destroy(o);
      play("as_fail");
    }
  } else {
    play("as_wow");
    // Outside missions nothing is paid, so the whole coin and heart group goes.
    hide_part(gain);
  }
  if (score_ranked() && gain) {
    hide_part(gain->find("t_heart"));
    hide_part(gain->find("text_heart"));
  }
  f_result();
  f_show_stats();
}

// Relies on won_, so it must follow f_result. Texts the design lacks are left out, and a figure
// that is missing is hidden together with its caption.
void c_result::f_show_stats() {
  if (modes::is_mission(gametype) && p == 1) return;  // hidden
  // One player's result stands alone: in the middle of the screen, not in a half.
  if (modes::is_mission(gametype)) object().position = Vec3{Canvas::kWidth / 2, Canvas::kHeight / 2, 0};

  const Texts& texts = texts_for(prefs());
  SceneObject* stats = object().find("g_stats");
  SceneObject* gain = object().find("g_gain");
  if (stats) {
    Label::set(stats->find("text_score"), texts.score);
    Label::set(stats->find("text_time"), texts.time);
  }
  Label::set(object().find("b_next"), texts.next);
  if (gain) {
    Label::set(gain->find("text_coin"), texts.coin);
    Label::set(gain->find("text_heart"), texts.heart);
  }

  // A co-operative mission scores as a pair.
  std::optional<int> score;
  for (int player = 0; player < 2; ++player) {
    // Other modes read this panel's own score only; the co-operative mission takes both, so 300
    // and 450 show as 750 on the one visible panel.
    if (player != p && gametype != modes::coop_mission) continue;
    int value = 0;
    std::string text = prefs().get_text(keys::result_score(player));
    // An unset or unreadable score is skipped, not counted as 0, so score stays empty when neither
    // player has one and the row is hidden.
    if (text.empty() || !GameData::parse(text, value)) continue;
    score = GameData::add(score.value_or(0), value);
  }
  if (stats) {
    if (score) Label::set(stats->find("t_score"), std::to_string(*score));
    else for (const char* part : {"text_score", "t_score"}) hide_part(stats->find(part));
    // A time of 0 means none was recorded, since an unset preference and a real 0 cannot be told
    // apart here.
    int hundredths = prefs().get_int(keys::result_time);
    if (hundredths > 0) Label::set(stats->find("t_time"), time_text(hundredths));
    else for (const char* part : {"text_time", "t_time"}) hide_part(stats->find(part));
  }

  in_stars = won_ ? 3 : 0;
  if (SceneObject* stars = object().find("g_stars"))
    for (int k = 0; k < 3; ++k)
      if (SceneObject* star = stars->find("i_star_" + std::to_string(k)); star && star->widget) {
        star->widget->color = k < in_stars ? kStarLit : kStarUnlit;
        if (k < in_stars) star->scale = Vec3{0, 0, 0};  // pops in (update)
      }
}

// Star k appears on frame 8 × (k + 1), so three stars come in on frames 8, 16 and 24. Before its
// turn a star keeps the zero scale f_show_stats gave it.
void c_result::pop_stars() {
  // The extra pace at the end gives the last star its 8 frames to settle. With a kStarPace below 8
  // the animation would stop while that star is still too large.
  if (in_stars <= 0 || star_frames_ > kStarPace * (in_stars + 1)) return;
  ++star_frames_;
  SceneObject* stars = object().find("g_stars");
  for (int k = 0; k < in_stars && stars; ++k) {
    SceneObject* star = stars->find("i_star_" + std::to_string(k));
    int age = star_frames_ - kStarPace * (k + 1);
    if (!star || age < 0) continue;
    // Comes in half as large again and settles in a few frames.
    float grow = 1 + 0.5f * std::max(0.0f, 1 - age / 8.0f);
    star->scale = Vec3{grow, grow, 1};
  }
}

// Sets the coins to be paid by f_press_next, but stores the unlock at once, so a newly opened
// stage stays open even if the player never presses "next".
void c_result::f_reward() {
  in_coin = MissionReward::coins(nametogo, prefs().get_float(keys::single_reward_coin(nametogo)),
                                 prefs().get_int(keys::single_turn_last(nametogo)));
  int unlock = prefs().get_int(keys::single_unlock(nametogo));
  int next = MissionReward::unlock_after_win(nametogo, unlock, prefs().get_int(keys::single_stage(nametogo)));
  // Replaying an older stage leaves the key as it was, and then nothing is written.
  if (next != unlock) prefs().set_int(keys::single_unlock(nametogo), next);
}

void c_result::f_result() {
  const Texts& texts = texts_for(prefs());
  std::string face = s_wins[engine().random_int(0, 1)];
  std::string title = texts.win;
  bool won = true;
  if (score_ranked() && modes::is_mission(gametype)) title = texts.result;
  // Up to versus, win holds a panel number, so comparing it with p is enough. Team and
  // free-for-all store a player number instead and are handled below.
  if (gametype <= modes::versus) {
    won = win == p;
  } else if (gametype == modes::team) {
    // Players 1 and 4 against 2 and 3: each side's panel carries its own title.
    bool first_side = win == 0 || win == 3;
    bool second_side = win == 1 || win == 2;
    if (first_side) {
      if (p == 0) title = std::string("1,4 ") + texts.named_winner;
      else won = false;
    } else if (second_side) {
      if (p == 1) title = std::string("2,3 ") + texts.named_winner;
      else won = false;
    }
  } else if (gametype == modes::free_for_all) {
    // Both panels name the same winner and both count as won, so win at 2 shows "3Player WIN !!!"
    // with stars on each.
    title = std::to_string(win + 1) + texts.named_winner;
  }
  // Comes after all the title choices, so a lost mission reads as lost even in a game ranked by
  // score.
  if (!won) {
    face = s_loses[engine().random_int(0, 1)];
    title = texts.lose;
  }
  Label::set(t_title, title);
  bool korean = &texts == &kKorean;  // this screen reads Korean unless "lang" is "eng"
  Label::set(t_reason, ReasonText::for_panel(GameProfile::of(nametogo), prefs().get_text(keys::result_reason), won,
                                             modes::is_mission(gametype), korean));
  if (i_face && i_face->widget) i_face->widget->picture = face;

  // Only a won mission shows hearts: a loss pays none.
  won_ = won;
  if (mission_won()) {
    auto hearts = MissionReward::hearts(prefs().get_int(keys::single_turn(nametogo)),
                                        prefs().get_int(keys::single_turn_last(nametogo)),
                                        prefs().get_int(keys::single_reward_heart(nametogo)));
    // This label is more than display: f_press_next reads the number back from it and pays that
    // many hearts.
    if (hearts) Label::set(t_heart, std::to_string(*hearts));
  }
}

// Brings the shown count level with in_coin, which makes update take its finishing branch on the
// next frame.
void c_result::f_touch() {
  in_coin_n = in_coin;
  Label::set(t_coin, std::to_string(in_coin));
}

void c_result::update() {
  pop_stars();
  if (in_coin_n < in_coin && bo_coinplus) {
    // Steps by 10 and lands exactly on the total: 25 coins show as 10, 20, 25.
    in_coin_n = in_coin - in_coin_n > kCountStep ? in_coin_n + kCountStep : in_coin;
    Label::set(t_coin, std::to_string(in_coin_n));
  } else {
    f_touch();
    bo_coinplus = false;
  }
  // Mouse clicks count only off the phone; touches are read separately on the next line.
  if (!input().is_phone() && input().mouse_down(0)) f_touch();
  if (input().touch_count() > 0) f_touch();
}

void c_result::f_press_next() {
  if (leaving_) return;  // paid once, whatever the taps before the screen changes
  leaving_ = true;
  f_touch();
  // Losses and matches between players pay nothing and go straight to the main screen.
  if (!modes::is_mission(gametype) || win != p) {
    engine().open_screen_at_frame_end("main");
    return;
  }
  int hearts = 0;
  std::string shown = t_heart ? t_heart->display_text() : "0";
  if (!GameData::parse(shown, hearts)) log_line("result: heart reward \"" + shown + "\" is not a number; paying 0");
  // The payment is added to the record that start loaded; the file is not read again here.
  std::vector<int> record = GameData::f_gamedata_convert(st_gamedata);
  record[GameData::hearts] = GameData::add(record[GameData::hearts], hearts);
  record[GameData::coins] = GameData::add(record[GameData::coins], in_coin);
  st_gamedata = GameData::f_gamedata_convert2(record);
  if (cfile_) GameData::save(*cfile_, record);
  // A game ranked by score has no stage list to go back to.
  engine().open_screen_at_frame_end(score_ranked() ? "main" : "mission_ready");
}

}  // namespace pv
