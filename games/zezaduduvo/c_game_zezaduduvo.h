#pragma once
#include <string>
#include <vector>

#include "kit/handoff/c_game_base.h"
#include "platform/engine/PlayerControls.h"

namespace pv {

class Engine;
class c_cam_zezaduduvo;

// One tank: a player's, on the controller "g_0" .. "g_3" with that player's direction pad,
// fire button, item bar and label, or a computer unit's (ladybug or computer tank, tagged
// "my_1"), on the unit's own body. Moves, fires, takes damage, explodes and goes out; a unit's
// buttons are its own decisions.
class c_game_zezaduduvo : public c_game_base {
public:
  static constexpr char tank_path[] = "prefab/zezaduduvo/tank/tank2_";
  static constexpr char mark_path[] = "prefab/zezaduduvo/mark/mark";
  static constexpr char bullet_path[] = "prefab/zezaduduvo/bullet/bullet";
  static constexpr char wreck_path[] = "prefab/zezaduduvo/tank2_exp";
  static constexpr char pickup_path[] = "prefab/zezaduduvo/item/item";
  static constexpr int slots = 10;
  static constexpr int unit_p = 4;
  static constexpr float laser_push = 100000;

  c_game_zezaduduvo();
  void update() override;

  bool is_unit() const;
  bool exploding() const { return in_gameover > 0 || bo_gameover; }
  float energy() const;

  // The buttons.
  void f_down(int move) { in_move = move; }
  // A direction button let go: the tank keeps going the way another held one points, if any.
  void f_up();
  void f_down_fire();
  void f_up_fire() { bo_fire = false; }
  void f_sel_buy(int n);

  // What bullets, pickups and the match call.
  void f_energy(float power);
  void f_electric();
  void f_shield(int shieldlife);
  void f_lazer();
  void f_fire(int type);
  void f_score(int g);
  void f_exp();

  // The computer's decisions.
  void f_ai_directioin(int n);
  void f_ai_stoptime();
  void f_ai_checkrange();
  void f_fire_ai();

  // A plain stand-in for a missing tank or unit template, so the match still starts.
  static SceneObject* f_placeholder_unit(Engine& engine, const std::string& type, const Vec3& at);

  int p = 0;
  int gametype = 0;
  SceneObject* g_tank = nullptr;
  SceneObject* g_mark = nullptr;
  SceneObject* g_energy = nullptr;
  int in_move = 0;
  bool bo_fire = false;
  int in_bullet_n = 0;
  int in_gun_speed = 50;
  float fl_tank_speed = 1;
  float fl_bullet_speed = 40000;
  float fl_power = 0.5f;
  std::vector<std::string> g_bullets;  // the bullet templates by type
  SceneObject* t_fire = nullptr;
  std::string p_fire = "p_fire0";
  int in_electric = 0, in_lazer = 0, in_shield = 0;
  SceneObject* p_electric = nullptr;
  SceneObject* p_lazer = nullptr;
  SceneObject* p_shield = nullptr;
  SceneObject* g_exp = nullptr;
  int in_gameover = 0;
  bool bo_gameover = false;
  std::vector<SceneObject*> i_buy_ss;
  std::string s_missile0, s_missile1, s_missile2, s_missile3, s_missile4, s_missile5, s_missile6, s_missile7;
  std::vector<std::string> s_missiles;
  SceneObject* t_player = nullptr;
  SceneObject* i_rect = nullptr;
  Vec3 v_ai_pos;
  int in_ai_attlevel = 0;
  int in_ai_bullet = 0;  // the mission's choice of computer shots ("zezaduduvo_single_bullet")

protected:
  bool setup() override;
  bool pays_heart() const override;

private:
  void f_setup_player();
  void f_setup_unit();
  void f_create_tank();
  void f_showitem();
  void f_paint(const Color& c);
  void f_paint_bullet(SceneObject& bullet, int type) const;
  void f_keys();
  void f_control();
  void f_gameover();
  void f_drop();
  SceneObject* f_lasting(const std::string& effect);
  c_cam_zezaduduvo* cam() const;

  Control held_direction_ = Control::count;
};

}  // namespace pv
