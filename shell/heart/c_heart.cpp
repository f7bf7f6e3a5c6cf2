#include "shell/heart/c_heart.h"

#include "platform/engine/Engine.h"
#include "kit/language/Label.h"
#include "kit/language/Language.h"
#include "kit/storage/c_file.h"

namespace pv {

c_heart::c_heart() : hearts_(*this) {
  hearts_.register_fields(fields());
  field("st_scene", st_scene);
  field("g_musthide", g_musthide);
  handler("press_ads1", [this] { hearts_.press_ads1(); });
  handler_arg("f_heart1minus", [this](const nlohmann::json& a) { f_heart1minus(a.is_string() ? a.get<std::string>() : ""); });
  hearts_.on_reward = [this] {
    if (g_musthide) g_musthide->set_active(false);
  };
}

void c_heart::start() {
  hearts_.id = engine().services().settings.ad_id;
  hearts_.init_adverts();
  c_file& file = c_file::on(object());
  file.f_start();
  hearts_.load(file);
  hearts_.img_circle = object().find("Image_circle");
  hearts_.heartnum = object().find("t_heartnum");
  hearts_.as_heart_plus = object().find("as_heart_plus");
  if (!hearts_.as_heart_plus) hearts_.as_heart_plus = find("as_heart_plus");
  hearts_.show_ring(false);
  hearts_.show_loaded();
  if (Language::korean(prefs())) Label::set(object().find("b_charge"), "하트충전");
}

void c_heart::update() {
  if (!hearts_.step()) return;
  // st_scene stays set while may_leave() refuses, so the request is tried again next frame.
  if (!st_scene.empty() && hearts_.may_leave()) {
    engine().open_screen_at_frame_end(st_scene);
    st_scene.clear();  // one request: a screen that cannot open is not asked for every frame
  }
}

void c_heart::f_heart1minus(const std::string& st) {
  // One step after 20 frames that adds 0 hearts: a pure delay. A call during a running count
  // changes only the target screen.
  if (hearts_.heartpoint == 0) hearts_.f_heartcount(1, 20, 0);
  st_scene = st;
}

}  // namespace pv
