/*
 * Settles what a shot does at each contact. f_coll first sets the damage from the shot type, then
 * works in a fixed order: tank, area effect of types 2 and 3, other bullet, block. The order
 * matters because an earlier step can remove the target, which the later ones test with removed().
 * Damage goes to the target's own f_energy, while score, shake, effects and the block grid go
 * through the controller on "Main Camera".
 */
#include "games/zezaduduvo/c_bullet.h"

#include <algorithm>
#include <cmath>

#include "games/zezaduduvo/ArenaCell.h"
#include "platform/engine/Players.h"
#include "games/zezaduduvo/c_cam_zezaduduvo.h"
#include "games/zezaduduvo/c_game_zezaduduvo.h"
#include "games/zezaduduvo/c_game_zezaduduvo_cube.h"
#include "platform/engine/Engine.h"

namespace pv {

namespace {

bool has(const SceneObject& o, const char* part) { return o.name.find(part) != std::string::npos; }

}  // namespace

c_bullet::c_bullet() {
  field("type", type);
  field("p", p);
  field("showtime", showtime);
  field("fl_power", fl_power);
}

c_cam_zezaduduvo* c_bullet::cam() const {
  SceneObject* o = find("Main Camera");
  return o ? o->get<c_cam_zezaduduvo>() : nullptr;
}

void c_bullet::update() {
  // The count rises before the test, so the bullet lasts through 320 updates and goes on the
  // 321st.
  if (++showtime > lifetime) engine().destroy(&object());
}

void c_bullet::f_score(int g) {
  // Only shots with p 0 or 1 add to the score; shots with a higher p still do their damage.
  if (p > 1) return;
  if (c_cam_zezaduduvo* m = cam()) m->f_score(g);
}

c_game_zezaduduvo* c_bullet::f_tank_of(SceneObject& other) const {
  c_game_zezaduduvo* t = nullptr;
  if (other.tag == "my_1")
    t = other.get<c_game_zezaduduvo>();
  else if (c_cam_zezaduduvo* m = cam())
    t = m->controller(Players::first_of(other.name, 0, 3, -1));
  // A unit spawned this frame meets bullets before it has set itself up.
  return t && t->g_tank ? t : nullptr;
}

void c_bullet::f_coll(SceneObject& other) {
  // A bullet removed earlier in this step (by the bullet it met) acts no more.
  if (object().removed() || other.removed()) return;
  c_cam_zezaduduvo* m = cam();
  if (type >= 1 && type <= 3) fl_power = 0;
  if (type == 4) fl_power = 10;
  if (has(other, "bari") || has(other, "item")) return;
  if (other.tag == "my_0" || other.tag == "my_1") {
    f_score(10);
    if (type == 4) {
      fl_power = 5;
      f_score(50);
    }
    c_game_zezaduduvo* tank = f_tank_of(other);
    // A shield uses up the shot, lasers included. The 10 points are already given by now, but the
    // damage, the cage and the clearing are skipped.
    if (tank && tank->in_shield > 0) {
      engine().destroy(&object());
      return;
    }
    if (tank) f_hit_tank(*tank);
  }
  if (type == 3) {
    if (m) m->f_particle(other.position, "p_exp05", 20);
    f_removecube(other);
    f_score(10);
  } else if (type == 2) {
    if (m) m->f_shake();
    f_makecube(other);
    f_score(10);
  }
  if (!other.removed() && has(other, "bullet")) {
    // Both shooters score the meeting: the other bullet goes now and never handles it.
    f_score(2);
    if (auto* b = other.get<c_bullet>()) b->f_score(2);
    if (m) m->f_particle(other.position, "p_smok02");
    engine().destroy(&other);
  }
  if (!other.removed() && has(other, "cube")) {
    f_score(1);
    // Replaces the zero that types 1 to 3 were given above, so a computer unit's shot takes 3 from
    // a block whatever its type.
    if (p == c_game_zezaduduvo::unit_p) fl_power = 3;
    if (m) m->f_particle(other.position, "p_smok02");
    if (auto* cube = other.get<c_game_zezaduduvo_cube>()) cube->f_energy(-fl_power);
  }
  if (type != 4) engine().destroy(&object());
}

// Needs a tank whose g_tank is set, which f_tank_of has checked. A paralysis shot arrives with a
// power of 0, so its effect comes from f_electric alone.
void c_bullet::f_hit_tank(c_game_zezaduduvo& tank) {
  c_cam_zezaduduvo* m = cam();
  if (m) {
    if (type == 1)
      m->f_particle(tank.g_tank->position, "p_star");
    else if (type == 4)
      m->f_particle(tank.g_tank->position, "p_exp05", 20);
    else if (type == 0)
      m->f_particle(tank.g_tank->position, "p_exp04");
    m->f_shake();
  }
  tank.f_energy(-fl_power);
  if (type == 1) tank.f_electric();
}

void c_bullet::f_removecube(SceneObject& other) {
  c_cam_zezaduduvo* m = cam();
  if (!m) return;
  arena::Cell g = arena::cell_of(other.position.x, other.position.z);
  // Covers the 5 x 5 cells around the target. Cells outside the arena need no test here, because
  // block_at gives null for them.
  for (int i = g.ix - 2; i <= g.ix + 2; ++i)
    for (int j = g.iz - 2; j <= g.iz + 2; ++j)
      if (SceneObject* b = m->block_at(i, j))
        if (auto* cube = b->get<c_game_zezaduduvo_cube>()) cube->f_energy(-20);
}

void c_bullet::f_makecube(SceneObject& other) {
  c_cam_zezaduduvo* m = cam();
  if (!m) return;
  arena::Cell g = arena::cell_of(other.position.x, other.position.z);
  std::vector<SceneObject*> tanks;
  for (int i = 0; i < 4; ++i)
    if (c_game_zezaduduvo* c = m->controller(i); c && c->g_tank) tanks.push_back(c->g_tank);
  tanks.insert(tanks.end(), m->l_ladybugs.begin(), m->l_ladybugs.end());
  tanks.insert(tanks.end(), m->l_aitanks.begin(), m->l_aitanks.end());
  // Every tank standing in the cage's 5 x 5 cells keeps its own cell, moved onto its centre.
  std::vector<arena::Cell> spared;
  for (SceneObject* t : tanks) {
    // The gathered lists may hold units already removed; they get no spared cell.
    if (!t || t->removed()) continue;
    arena::Cell c = arena::cell_of(t->position.x, t->position.z);
    if (std::abs(c.ix - g.ix) > m->cage_reach || std::abs(c.iz - g.iz) > m->cage_reach) continue;
    t->position.x = (c.ix - arena::half) * arena::cell;
    t->position.z = (c.iz - arena::half) * arena::cell;
    spared.push_back(c);
  }
  for (int i = g.ix - 2; i <= g.ix + 2; ++i)
    for (int j = g.iz - 2; j <= g.iz + 2; ++j) {
      // Occupied cells are skipped because f_place_block doesn't check: it would put a second
      // block there and overwrite the grid entry of the first.
      if (!arena::inside(i, j) || m->block_at(i, j)) continue;
      if (std::find(spared.begin(), spared.end(), arena::Cell{i, j}) != spared.end()) continue;
      m->f_place_block(i, j, cube_path, "cube0");
    }
}

}  // namespace pv
