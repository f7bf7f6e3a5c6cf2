#pragma once
#include <array>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "games/zezaduduvo/ArenaCell.h"
#include "platform/engine/Behaviour.h"
#include "kit/handoff/GameHandoff.h"

namespace pv {

class ArenaPlan;
class c_game_zezaduduvo;

// The match controller of Zeza Duduvo, on "Main Camera": builds the arena, waits for the
// player tanks, spawns ladybugs and computer tanks, counts kills against the mission goals,
// keeps the score and the play time, moves, zooms and shakes the camera, and ends the match.
class c_cam_zezaduduvo : public Behaviour {
public:
  static constexpr char floor_path[] = "prefab/zezaduduvo/background/pan";
  static constexpr char barrier_path[] = "prefab/zezaduduvo/bari/bari";
  static constexpr char ladybug_path[] = "prefab/zezaduduvo/ladybug/ladybug";
  static constexpr char aitank_path[] = "prefab/zezaduduvo/tank_ai/tank_ai";
  static constexpr int cage_reach = 2;

  c_cam_zezaduduvo();
  void start() override;
  void update() override;

  // Modes 0..4 as this game plays them: tanks per mode.
  static int tanks_of(int gametype) { return gametype == 0 ? 1 : gametype <= 2 ? 2 : 4; }
  // The players' tanks of the match: `in_tank_n`, held to the tanks the match was made with.
  int tank_count() const;

  bool f_checktankpos(int x, int z) const;
  // A free spawn cell's position, or none when no cell is left.
  std::optional<Vec3> f_findpos();
  void f_makeai(const std::string& type);
  void f_result(int winner, const ResultReason& reason);
  void f_score(int g);
  void f_text_death();
  void f_shake() { f_shake(4, 50); }
  void f_shake(int n, int t);
  void f_change_zoom(float v);
  // A copy of the effect "particle/" + st, shown at `size` times the arena's effect scale.
  SceneObject* f_particle(const Vec3& at, const std::string& st, float size = 1);
  void f_sound(const std::string& source);

  // The arena grid.
  SceneObject* block_at(int ix, int iz) const;
  void set_block(int ix, int iz, SceneObject* block);
  // Places a block from a template in cell (ix, iz) and enters it in the grid.
  SceneObject* f_place_block(int ix, int iz, const std::string& path, const std::string& name);
  bool in_barrier(int ix, int iz) const;
  // Places the blocks and the barrier of a built plan.
  void f_place_plan(const ArenaPlan& plan);

  // Player p's controller in the group the mode shows (null for a player the mode lacks).
  c_game_zezaduduvo* controller(int p) const;
  // A computer unit's explosion has ended: it leaves its list and counts against the goal.
  void f_unit_out(SceneObject& unit);

  int gametype = 0;
  int in_tank_n = 1;
  std::vector<SceneObject*> c;        // the player controllers' objects, index = player number
  std::vector<SceneObject*> g_tanks;  // their tanks
  bool bo_start = false;
  std::vector<SceneObject*> g_cubes;  // 25 x 25, index ix * 25 + iz; null for an empty cell
  std::vector<Vec3> v_barri;          // the barrier's nine cells as (ix, 0, iz)
  std::vector<SceneObject*> l_ladybugs, l_aitanks;
  int in_ladybug_n = 0, in_aitank_n = 0;
  int in_ladybug_spawn_interval = 300, in_aitank_spawn_interval = 300;
  int in_ladybug_max = 1, in_aitank_max = 1;
  int in_ladybug_goal = -1, in_aitank_goal = -1;
  int in_ladybug_death_n = 0, in_aitank_death_n = 0;
  int score = 0;
  int in_starttime = 0, in_playtime = 0;
  float fl_camfov = 60;
  // The camera's own height and downward pitch by the number of tanks (mode 0's height follows
  // its tank by the rule): the lowest at which every tank stands whole between the control
  // bands; with four, the whole floor too.
  float fl_cam_y_two = 2250, fl_cam_pitch_two = 64.5f;
  float fl_cam_y_four = 2400, fl_cam_pitch_four = 70;
  bool bo_camshake = false;
  int in_camshake_n = 80;
  int in_shakepower = 12;
  // How big the shared effect templates are shown here: the arena's cells are 100 units.
  float fl_effect_scale = 10;

  SceneObject* t_death = nullptr;
  SceneObject* t_score = nullptr;
  SceneObject* t_score_fx = nullptr;
  SceneObject* text_score = nullptr;
  SceneObject* s_zoom = nullptr;
  SceneObject* g_playtime = nullptr;
  SceneObject* t_playtime = nullptr;
  SceneObject* g_12 = nullptr;
  SceneObject* g_34 = nullptr;

private:
  void f_build_arena();
  void f_place_floor();
  void f_wait_tanks();
  void f_camera();
  void f_camshake();
  void f_score_fade();
  void f_time();
  void f_spawn();
  void f_end_tests();
  int count_templates(const std::string& path) const;
  SceneObject* group() const;

  GameHandoff handoff_;
  bool ended_ = false;
  std::set<std::string> warned_;  // unit kinds whose template is missing
};

}  // namespace pv
