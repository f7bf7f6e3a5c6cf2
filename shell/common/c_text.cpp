#include "shell/common/c_text.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "kit/language/Label.h"
#include "kit/language/Language.h"
#include "kit/profile/GameProfile.h"

namespace pv {

namespace {

// A null text leaves the label as it is. An optional entry may be absent from the screen without a
// log line.
struct LabelText {
  const char* object;
  const char* korean;
  const char* english;
  bool optional = false;
};

// The titles keep their spaces: one before the Korean title, two before the English one.
const LabelText kMain[] = {
    {"b_est", " 게임평가하기 ", " APP Evaluation "},
    {"b_chanrge", " 하트충전 ", " Charge Hearts "},
    {"t_title", " Parvello ", "  Parvello "},
    {"t_notice_title", "공지사항", "Notcie", true},
    {"b_other", " 다른게임 ", " Other Games "},
};

// In English the login screen keeps its own texts.
const LabelText kLogin[] = {
    {"t_title", " 로그인 ", nullptr},
    {"t_existid", "기존 아이디", nullptr},
    {"t_newid", "새로운 아이디", nullptr},
    {"b_login", "로그인", nullptr},
    {"b_create", "생  성", nullptr},
    {"t_info", "ID를 등록하시면 다른 폰에서도 ID접속을 통해 코인을 사용할 수 있어요", nullptr},
    {"label_exist", "            자동로그인", nullptr},
};

template <size_t N>
void apply(SceneObject& scope, const LabelText (&table)[N], bool korean, const std::string& screen) {
  for (const auto& entry : table) {
    const char* text = korean ? entry.korean : entry.english;
    if (!text) continue;
    if (!Label::set(scope.find(entry.object), text) && !entry.optional)
      log_line("c_text: screen \"" + screen + "\" has no label \"" + entry.object + "\"");
  }
}

}  // namespace

c_text::c_text() { field("st_scene", st_scene); }

void c_text::start() { f_start(); }

void c_text::f_start() {
  st_scene = screen().name();
  bool korean = Language::korean(prefs());
  if (st_scene == "main") {
    apply(screen().root(), kMain, korean, st_scene);
    // Each profile needs a menu button called "b_" plus its name, or a line is logged.
    for (const GameProfile& game : GameProfile::all())
      label(screen().root(), "b_" + std::string(game.name), game.menu_label.in(korean));
  } else if (st_scene == "login") {
    // English is skipped because the table's English texts are all null.
    if (korean) apply(screen().root(), kLogin, true, st_scene);
  } else if (const GameProfile* game = GameProfile::of_screen(st_scene)) {
    label_players(*game, korean);
  }
}

void c_text::label(SceneObject& scope, const std::string& object, const std::string& text) const {
  if (!Label::set(scope.find(object), text))
    log_line("c_text: screen \"" + st_scene + "\" has no label \"" + object + "\"");
}

void c_text::label_players(const GameProfile& game, bool korean) {
  // Leaving early also avoids the log line about "g_0" for games that label nothing per player.
  if (game.player_labels.empty()) return;
  SceneObject* g0 = find("g_0");
  if (!g0) log_line("c_text: screen \"" + st_scene + "\" has no \"g_0\"");
  // Both players use the same label names, each looked up under its own object. A missing "g_1" is
  // passed over quietly.
  for (SceneObject* player : {g0, find("g_1")})
    if (player)
      for (const PlayerLabel& l : game.player_labels) label(*player, l.object, l.text.in(korean));
}

}  // namespace pv
