/*
 * Wraps the tank's scene objects, which create() or attach() must supply first. The other methods
 * test alive() before touching them, so on a missing or removed tank they do nothing or return
 * false, 0 or null. Physics moves the tank only while its body is not kinematic.
 */
#include "games/dediduvuzev/DuelTank.h"

#include <cmath>

#include "games/dediduvuzev/DuelTemplates.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"

namespace pv {

bool DuelTank::create(Engine& engine, int p) {
  SceneObject* t = DuelTemplates::place_one_of(engine, template_stem, {});
  if (!t) return false;
  t->name = "tank" + std::to_string(p);
  if (p == 1) {
    t->rotation.y += 180;
    if (SceneObject* e = t->find("head/eye")) e->scale = {1, 1, -1};
  }
  attach(t);
  return true;
}

// Null clears all four pointers, and a tank without a head leaves the muzzle and eye null too.
void DuelTank::attach(SceneObject* tank) {
  tank_ = tank;
  head_ = tank ? tank->find("head") : nullptr;
  muzzle_ = head_ ? head_->find("po/fire") : nullptr;
  eye_ = head_ ? head_->find("eye") : nullptr;
}

bool DuelTank::alive() const { return tank_ && !tank_->removed(); }

void DuelTank::set_free(bool on) {
  if (alive() && tank_->body) tank_->body->kinematic = !on;
}

bool DuelTank::free() const { return alive() && tank_->body && !tank_->body->kinematic; }

void DuelTank::push(float force) {
  if (alive()) tank_->add_force(tank_->forward() * force);
}

void DuelTank::freeze(int p) {
  if (!alive()) return;
  set_free(false);
  tank_->position.x = 0;
  Vec3 r = tank_->rotation;
  // Player 1 loses any rotation about z here, while player 2 keeps it.
  tank_->rotation = p == 0 ? Vec3{r.x, 0, 0} : Vec3{r.x, 180, r.z};
}

void DuelTank::zero_roll() {
  if (alive()) tank_->rotation.z = 0;
}

void DuelTank::clamp(int p, float range) {
  if (!alive()) return;
  float& z = tank_->position.z;
  if (p == 0 && z < -range) z = -range;
  if (p == 1 && z > range) z = range;
}

bool DuelTank::rotate_head(int p, float a) {
  if (!alive() || !head_) return false;
  float angle = degrees_0_360(barrel_world() + (p == 0 ? -a : a));
  // A step that would leave the range is refused whole, not shortened: from 100.3, a = 0.5 for
  // player 1 gives 99.8 and the barrel stays at 100.3.
  if (!(angle > barrel_low && angle < barrel_high)) return false;
  Vec3 e = head_->world_euler();
  e.z = angle;
  head_->set_world_euler(e);
  return true;
}

float DuelTank::barrel_local() const { return head_ && alive() ? degrees_0_360(head_->rotation.z) : 0; }

float DuelTank::barrel_world() const { return head_ && alive() ? degrees_0_360(head_->world_euler().z) : 0; }

float DuelTank::tilt() const { return alive() ? degrees_0_360(tank_->rotation.x) : 0; }

float DuelTank::degrees_0_360(float deg) {
  // fmod keeps the sign, so -30 stays -30 and needs the added turn to become 330.
  float r = std::fmod(deg, 360.0f);
  return r < 0 ? r + 360.0f : r;
}

}  // namespace pv
