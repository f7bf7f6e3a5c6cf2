/*
 * Fits one shared screen to the chosen game and turns a mode button into a stored gametype and a
 * screen change. start() reads nametogo and the language and finds the objects before it calls
 * f_settext(), which needs them. That fills the texts and the picture from the game's row and, off
 * a phone, has f_show_controls() put the key table in the picture's place. Each press handler ends
 * in choose().
 */
#include "shell/ready/c_game_ready.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/store/PreferenceStore.h"
#include "kit/language/Label.h"
#include "kit/language/Language.h"
#include "kit/handoff/GameHandoff.h"
#include "kit/handoff/PlayMode.h"
#include "kit/profile/GameProfile.h"
#include "kit/storage/PrefKeys.h"
#include "shell/ready/ControlsTable.h"

namespace pv {

namespace {

constexpr float kControlsWidth = 680, kControlsFont = 22;
// Where the game's picture goes on a desktop: a small one at the title's left.
constexpr float kBesideTitleX = -290, kBesideTitleSize = 84;
constexpr Color kControlsBackdrop{0.05f, 0.1f, 0.25f, 0.75f};

struct ModeButton {
  int gametype;
  const char* button;
};

// f_settext() hides each button here whose mode the game does not offer; a mode missing from this
// list would keep its button.
constexpr ModeButton kModeButtons[] = {{modes::single_mission, "b_mission"}, {modes::coop_mission, "b_mission2"},
                                       {modes::versus, "b_2player"},          {modes::team, "b_team"},
                                       {modes::free_for_all, "b_death"}};

}  // namespace

c_game_ready::c_game_ready() {
  field("nametogo", nametogo);
  field("kor", kor);
  field("t_title", t_title);
  field("t_exp", t_exp);
  field("t_mission", t_mission);
  field("t_mission2", t_mission2);
  field("t_2player", t_2player);
  field("t_team", t_team);
  field("t_death", t_death);
  field("i_image", i_image);
  // Each game's row names the field that holds its picture in the screen's design.
  for (const GameProfile& game : GameProfile::all()) {
    // The row's own picture goes in as the value before the field is registered; picture_of()
    // later reads the field by the same name.
    pictures_[game.picture] = game.ready_picture;
    field(game.picture, pictures_[game.picture]);
  }
  handler("f_press_mission", [this] { f_press_mission(); });
  handler("f_press_mission2", [this] { f_press_mission2(); });
  handler("f_press_2player", [this] { f_press_2player(); });
  handler("f_press_team", [this] { f_press_team(); });
  handler("f_press_death", [this] { f_press_death(); });
}

void c_game_ready::start() {
  nametogo = prefs().get_text(keys::nametogo);
  kor = Language::korean(prefs());
  t_title = find("t_title");
  t_exp = find("t_exp");
  t_mission = find("t_mission");
  t_mission2 = find("t_mission2");
  t_2player = find("t_2player");
  t_team = find("t_team");
  t_death = find("t_death");
  i_image = find("i_image");
  f_settext();
}

void c_game_ready::f_settext() {
  // English sets no labels here: the buttons keep the texts of the screen's design.
  if (kor) {
    Label::set(t_mission, " 도전과제(1인용) ");
    Label::set(t_mission2, " 도전과제(1인,2인협동) ");
    Label::set(t_2player, " 1인 vs 2인 ");
    Label::set(t_team, " 1,4인 vs 2,3인 ");
    Label::set(t_death, " 1,2,3,4인 서로 대결 ");
  }
  const GameProfile* game = GameProfile::of(nametogo);
  if (!game) {
    // Only the modes every game has stay offered.
    hide("b_team");
    hide("b_death");
    log_line("game_ready: \"" + nametogo + "\" is no game; the screen keeps its own texts");
    return;
  }
  for (const ModeButton& m : kModeButtons)
    if (!game->offers(m.gametype)) hide(m.button);
  // Must come before f_show_controls(), which takes the picture from this widget for its icon.
  if (i_image && i_image->widget) i_image->widget->picture = picture_of(*game);
  Label::set(t_title, game->title.in(kor));
  Label::set(t_exp, game->intro.in(kor));
  if (!input().is_phone()) f_show_controls(*game);
}

void c_game_ready::f_show_controls(const GameProfile& game) {
  // On a desktop the table of keys stands where the picture was; the picture moves beside the title.
  if (!i_image || !i_image->widget) return;
  // The icon copies the picture, so this comes before the clear below. With no picture there is
  // nothing to move, and no icon is made.
  if (t_title && !i_image->widget->picture.empty()) {
    SceneObject* icon = engine().create("i_title_picture", t_title);
    icon->position = {kBesideTitleX, 0, 0};
    icon->widget = std::make_unique<Widget>();
    icon->widget->kind = WidgetKind::image;
    icon->widget->width = icon->widget->height = kBesideTitleSize;
    icon->widget->picture = i_image->widget->picture;
    icon->widget->raycast = false;
  }
  // The emptied image stays as the dark backdrop and the parent of the table, and takes the
  // table's width at the end.
  i_image->widget->picture.clear();
  i_image->widget->color = kControlsBackdrop;
  SceneObject* table = engine().create("t_controls", i_image);
  table->widget = std::make_unique<Widget>();
  Widget& w = *table->widget;
  w.kind = WidgetKind::text;
  w.width = kControlsWidth;
  w.height = i_image->widget->height;
  w.font_size = kControlsFont;
  w.color = {1, 1, 1, 1};
  w.raycast = false;
  w.text = ControlsTable::text(game, kor);
  i_image->widget->width = kControlsWidth;
}

std::string c_game_ready::picture_of(const GameProfile& game) const {
  // A field that holds no string is logged and gives an empty picture, which also keeps
  // f_show_controls() from making an icon.
  nlohmann::json picture = fields().get(game.picture);
  if (!picture.is_string()) {
    log_line(std::string("game_ready: no picture field \"") + game.picture + "\" for " + game.name);
    return "";
  }
  return picture.get<std::string>();
}

void c_game_ready::hide(const std::string& button) {
  if (SceneObject* b = find(button)) b->set_active(false);
}

// Score-ranked games skip the stage choice and go straight to the shop; an unknown name falls to
// "mission_ready".
std::string c_game_ready::mission_screen() const {
  const GameProfile* game = GameProfile::of(nametogo);
  return game && game->score_ranked() ? "shop" : "mission_ready";
}

// The mode is stored before the change is requested, so the next screen can read it.
void c_game_ready::choose(int gametype, const std::string& screen) {
  prefs().set_int(keys::gametype, gametype);
  engine().open_screen_at_frame_end(screen);
}

void c_game_ready::f_press_mission() { choose(modes::single_mission, mission_screen()); }
void c_game_ready::f_press_mission2() { choose(modes::coop_mission, mission_screen()); }
void c_game_ready::f_press_2player() { choose(modes::versus, "shop"); }
// Team and free-for-all open the game's own screen directly, without the shop that versus passes
// through.
void c_game_ready::f_press_team() { choose(modes::team, GameHandoff::screen_of(nametogo)); }
void c_game_ready::f_press_death() { choose(modes::free_for_all, GameHandoff::screen_of(nametogo)); }

}  // namespace pv
