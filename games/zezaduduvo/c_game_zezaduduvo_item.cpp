/*
 * Gives a pickup's effect to the tank that touches it and then removes the pickup. f_coll finds
 * the controller behind the touching object, f_apply changes that tank and returns the points, and
 * f_score passes them on unless a unit was the taker.
 */
#include "games/zezaduduvo/c_game_zezaduduvo_item.h"

#include <algorithm>

#include "platform/engine/Players.h"
#include "games/zezaduduvo/c_cam_zezaduduvo.h"
#include "games/zezaduduvo/c_game_zezaduduvo.h"
#include "platform/engine/Engine.h"

namespace pv {

c_game_zezaduduvo_item::c_game_zezaduduvo_item() {
  field("type", type);
  field("p", p);
}

// Taken from the name, so "item7" becomes kind 7.
void c_game_zezaduduvo_item::start() { type = Players::first_of(object().name, 0, 19, 0); }

void c_game_zezaduduvo_item::f_score(int g) {
  if (p != 0) return;
  SceneObject* m = find("Main Camera");
  if (auto* cam = m ? m->get<c_cam_zezaduduvo>() : nullptr) cam->f_score(g);
}

void c_game_zezaduduvo_item::f_coll(SceneObject& other) {
  // Two tanks can touch it in the same step; the first one removes it and the second gets nothing.
  if (object().removed() || other.removed()) return;
  if (other.tag != "my_0" && other.tag != "my_1") return;
  SceneObject* m = find("Main Camera");
  auto* cam = m ? m->get<c_cam_zezaduduvo>() : nullptr;
  if (cam) cam->f_particle(object().position, "p_star");
  c_game_zezaduduvo* taker = nullptr;
  if (other.tag == "my_1") {
    taker = other.get<c_game_zezaduduvo>();
    // Marks the taker as a unit, which makes f_score drop the points.
    p = 1;
  } else if (cam) {
    // Players' tanks carry no controller themselves; "tank2" leads to controller 2.
    taker = cam->controller(Players::first_of(other.name, 0, 3, -1));
  }
  // An exploding tank gains nothing, yet the pickup is used up all the same.
  if (taker && taker->g_tank && !taker->exploding()) f_score(f_apply(type, *taker));
  engine().destroy(&object());
}

int c_game_zezaduduvo_item::f_apply(int type, c_game_zezaduduvo& tank) {
  auto gun = [&] {
    SceneObject* m = tank.find("Main Camera");
    if (auto* cam = m ? m->get<c_cam_zezaduduvo>() : nullptr) cam->f_sound("as_item_gun");
  };
  switch (type) {
    case 0: tank.f_energy(4); return 20;
    case 1: gun(); tank.fl_tank_speed = std::min(15.0f, tank.fl_tank_speed + 1); return 40;
    case 2: tank.f_shield(500); return 30;
    case 3: tank.f_energy(6); return 40;
    case 4: tank.f_energy(10); return 50;
    case 5: gun(); tank.fl_bullet_speed = std::min(100000.0f, tank.fl_bullet_speed + 5000); return 80;
    case 6: gun(); tank.fl_power = std::min(9.0f, tank.fl_power + 0.5f); return 0;
    // Fewer frames between shots means faster fire: from 50, nine pickups reach the floor of 5.
    case 7: gun(); tank.in_gun_speed = std::max(5, tank.in_gun_speed - 5); return 80;
    default: return 0;
  }
}

}  // namespace pv
