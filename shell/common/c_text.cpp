#include "shell/common/c_text.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Registry.h"
#include "shell/common/Label.h"
#include "shell/common/Language.h"

namespace pv {

namespace {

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
    {"b_zezaduduvo", "탱크 배틀", "Zeza Duduvo"},
    {"b_dediduvuzev", "탱크 슈터", "Dedi Duvuzev"},
    {"b_ninja", "닌자 수리검", "Ninja Suricket"},
    {"b_sachunsung", "사천성", "Ru-Dide-Daze"},
    {"b_jewel", "보석맞추기", "Zeriv Ivavavur"},
    {"b_duck", "오리날다", "Zevudo Dera"},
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

const LabelText kDediduvuzevPlayer[] = {
    {"Text_road", "장전", "Load"},
    {"Text_wind", "바람", "Wind"},
    {"Text_zoom", "확대", "Zoom"},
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
  } else if (st_scene == "login") {
    if (korean) apply(screen().root(), kLogin, true, st_scene);
  } else if (st_scene == "dediduvuzev_game") {
    label_players(korean);
  }
}

void c_text::label_players(bool korean) {
  if (SceneObject* g0 = find("g_0")) apply(*g0, kDediduvuzevPlayer, korean, st_scene);
  else log_line("c_text: screen \"" + st_scene + "\" has no \"g_0\"");
  if (SceneObject* g1 = find("g_1")) apply(*g1, kDediduvuzevPlayer, korean, st_scene);
}

PV_REGISTER_BEHAVIOUR(c_text)

}  // namespace pv
