#include "platform/physics/BulletPhysics.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include <btBulletDynamicsCommon.h>

#include "platform/engine/Hasher.h"
#include "platform/engine/Log.h"
#include "platform/engine/Screen.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/PairDispatcher.h"
#include "platform/physics/PartRayCallback.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/SweepBroadphase.h"
#include "platform/physics/TriggerSweep.h"

namespace pv {

using Role = PhysicsProxy::Role;

namespace {

// Where an object stands in the tree: its child index on each level from the root down, so
// that comparing two paths compares tree order (a parent comes before its children).
std::vector<int> tree_path(const SceneObject& o) {
  std::vector<int> path;
  for (const SceneObject* c = &o; c->parent(); c = c->parent()) {
    const auto& kids = c->parent()->children();
    auto it = std::find_if(kids.begin(), kids.end(), [&](const auto& k) { return k.get() == c; });
    path.push_back(static_cast<int>(it - kids.begin()));
  }
  std::reverse(path.begin(), path.end());
  return path;
}

// A hidden body takes no pushes: they are dropped, not saved up for when it is shown.
void drop_pushes(SceneObject& o) {
  if (o.body) {
    o.body->pending_force = o.body->pending_torque = Vec3{};
    o.body->pending_drive.reset();
  }
  for (const auto& c : o.children()) drop_pushes(*c);
}

// Everything a sync reads from the shown objects below `o`. An inactive one has its pushes
// dropped here as a sync would drop them.
void standing(Hasher& h, SceneObject& o) {
  for (const auto& child : o.children()) {
    SceneObject& c = *child;
    if (c.removed() || (!c.body && !c.collider && c.children().empty())) continue;
    h.word(reinterpret_cast<uintptr_t>(&c));  // proxies belong to objects, not to what they hold
    if (!c.active) {
      drop_pushes(c);
      h.word(0);
      continue;
    }
    h.v(c.position), h.v(c.rotation), h.v(c.scale), h.word(c.body.has_value());
    if (const auto& k = c.collider)
      h.word(1 + static_cast<int>(k->kind)), h.f(k->radius), h.v(k->size), h.v(k->center), h.word(k->trigger), h.word(k->enabled);
    h.word(0xC0);
    standing(h, c);
    h.word(0xC1);
  }
}

}  // namespace

BulletPhysics::BulletPhysics() { make_world(); }

BulletPhysics::~BulletPhysics() {
  // Proxies leave the world before it goes.
  slots_.clear();
}

void BulletPhysics::make_world() {
  world_.reset();
  solver_.reset();
  broadphase_.reset();
  dispatcher_.reset();
  config_ = std::make_unique<btDefaultCollisionConfiguration>();
  dispatcher_ = std::make_unique<PairDispatcher>(config_.get());
  broadphase_ = std::make_unique<SweepBroadphase>();
  solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
  world_ = std::make_unique<PhysicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(), config_.get());
  // Bounds of sleeping static colliders are refreshed by hand when they move.
  world_->setForceUpdateAllAabbs(false);
}

void BulletPhysics::step(Screen& screen, float dt, std::vector<TriggerContact>& began) {
  // Without bodies or triggers nothing moves and nothing meets: while the colliders stand as
  // the last step left them there is nothing to do (a ray syncs for itself).
  if (bodies_.empty() && triggers_.empty()) {
    Hasher h;
    standing(h, screen.root());
    if (standing_known_ && h.h == standing_) return;
    standing_ = h.h;
    standing_known_ = true;
  } else {
    standing_known_ = false;
  }
  sync(screen);
  if (dt > 0 && std::isfinite(dt)) {
    for (PhysicsProxy* b : bodies_) {
      b->before_step(dt);
      b->step_alone(dt);
    }
    dispatcher_->set_pass(PairDispatcher::Pass::solids);
    // One step of exactly dt: no substeps, no interpolation.
    world_->stepSimulation(dt, 0);
    for (PhysicsProxy* b : bodies_) b->after_step();
    for (PhysicsProxy* t : triggers_) t->follow_body();
  }
  find_contacts(began);
}

std::optional<RayHit> BulletPhysics::raycast(Screen& screen, const Vec3& origin, const Vec3& direction, float max_distance) {
  Vec3 d = direction.normalized();
  bool finite_origin = std::isfinite(origin.x) && std::isfinite(origin.y) && std::isfinite(origin.z);
  if (!(max_distance > 0) || d == Vec3{} || !finite_origin) return std::nullopt;
  if (!std::isfinite(max_distance)) max_distance = 1e6f;
  sync(screen);
  btVector3 from = to_bt(origin);
  btVector3 to = to_bt(origin + d * max_distance);
  PartRayCallback hit(from, to);
  world_->rayTest(from, to, hit);
  if (!hit.hasHit()) return std::nullopt;
  auto* p = static_cast<PhysicsProxy*>(hit.m_collisionObject->getUserPointer());
  return RayHit{p->part_object(hit.part), to_vec(hit.m_hitPointWorld), hit.m_closestHitFraction * max_distance};
}

void BulletPhysics::forget(SceneObject* object) {
  standing_known_ = false;
  auto it = slots_.find(object);
  if (it != slots_.end()) {
    auto drop = [&](PhysicsProxy* p) {
      std::erase(bodies_, p);
      std::erase(triggers_, p);
    };
    drop(it->second.body.get());
    drop(it->second.collider.get());
    live_ -= (it->second.body ? 1 : 0) + (it->second.collider ? 1 : 0);
    slots_.erase(it);
  }
  contacts_.forget(object);
  warned_.erase(object);  // a new object may come to live at the same address
}

void BulletPhysics::clear() {
  standing_known_ = false;
  bodies_.clear();
  triggers_.clear();
  slots_.clear();
  live_ = 0;
  contacts_.clear();
  warned_.clear();
  // A fresh world, so that a screen plays the same however the previous one ended.
  make_world();
  next_serial_ = 0;
}

int BulletPhysics::world_size() const { return world_->getNumCollisionObjects(); }

void BulletPhysics::sync(Screen& screen) {
  ++sync_count_;
  met_ = 0;
  bodies_open_ = 0;
  bodies_.clear();
  triggers_.clear();
  for (const auto& c : screen.root().children()) visit(*c, Frame{}, Carrier{});
  drop_unseen();
}

bool BulletPhysics::placeable(SceneObject& o, const Pose& pose) {
  // A value times zero is zero only when the value is finite; one sum then tells them all.
  float zero = pose.position.x * 0 + pose.position.y * 0 + pose.position.z * 0;
  for (const auto& row : pose.rotation.m)
    for (float v : row) zero += v * 0;
  bool ok = zero == 0;
  if (!ok && warned_.insert(&o).second) log_line("object \"" + o.name + "\" has no finite transform; it takes no part in physics");
  return ok;
}

PhysicsProxy& BulletPhysics::proxy(std::unique_ptr<PhysicsProxy>& slot, SceneObject& o, Role role) {
  if (!slot || slot->role() != role) {
    live_ += slot ? 0 : 1;
    slot = std::make_unique<PhysicsProxy>(*world_, o, role, next_serial_++);
  }
  if (slot->seen != sync_count_) ++met_;
  slot->seen = sync_count_;
  return *slot;
}

void BulletPhysics::visit(SceneObject& o, const Frame& parent, Carrier carrier) {
  // A leaf with neither body nor collider has nothing for the physics world.
  if (o.removed() || (!o.body && !o.collider && o.children().empty())) return;
  if (!o.active) {
    drop_pushes(o);
    return;
  }
  Mat3 turn = turn_of(o);
  Affine local{turn, o.position};
  for (auto& row : local.linear.m) {
    row[0] *= o.scale.x;
    row[1] *= o.scale.y;
    row[2] *= o.scale.z;
  }
  // Under the root the frame is the local transform itself; multiplying by identity is exact.
  Frame frame = parent.root ? Frame{local, turn, o.scale, false}
                            : Frame{parent.world * local, parent.turn * turn,
                                    {parent.scale.x * o.scale.x, parent.scale.y * o.scale.y, parent.scale.z * o.scale.z}, false};
  Pose pose{frame.world.offset, frame.turn};
  bool takes_part = (o.body || o.collider) && placeable(o, pose);
  // Looked up once for both roles of an object.
  Slot* slot = nullptr;
  auto slot_of = [&]() -> Slot& { return slot ? *slot : *(slot = &slots_[&o]); };
  PhysicsProxy* body = nullptr;
  std::vector<ColliderPart>* body_parts = nullptr;
  if (o.body && takes_part) {
    body = &proxy(slot_of().body, o, Role::body);
    body->set_parent_frame(parent.world, parent.turn, parent.root);
    // One list per level of bodies within bodies, its room kept from sync to sync.
    if (part_lists_.size() <= bodies_open_) part_lists_.emplace_back();
    body_parts = &part_lists_[bodies_open_++];
    body_parts->clear();
    carrier = Carrier{body, body_parts, frame.scale, Affine{}, Mat3{}};
  } else if (carrier.body) {
    carrier.chain = carrier.chain * local;
    carrier.turn = carrier.turn * turn;
  }
  if (o.collider && o.collider->enabled && takes_part) {
    if (o.collider->trigger) {
      if (auto part = ColliderPart::own(o, frame.scale)) {
        PhysicsProxy& t = proxy(slot_of().collider, o, Role::trigger);
        auto [offset, ride_turn] = body ? std::pair(Vec3{}, Mat3{}) : std::pair(carrier.chain.offset, carrier.turn);
        t.ride(carrier.body, {carrier.scale.x * offset.x, carrier.scale.y * offset.y, carrier.scale.z * offset.z}, ride_turn);
        one_part_.assign(1, *part);
        t.settle(one_part_, pose);
        triggers_.push_back(&t);
      }
    } else if (carrier.body) {
      auto part = body ? ColliderPart::own(o, frame.scale)
                       : ColliderPart::under(o, frame.scale, carrier.scale, carrier.chain, carrier.turn);
      if (part) carrier.parts->push_back(*part);
    } else if (auto part = ColliderPart::own(o, frame.scale)) {
      one_part_.assign(1, *part);
      proxy(slot_of().collider, o, Role::solid).settle(one_part_, pose);
    }
  }
  for (const auto& c : o.children()) visit(*c, frame, carrier);
  if (body) {
    body->settle(*body_parts, pose);
    bodies_.push_back(body);
    --bodies_open_;
  }
}

void BulletPhysics::drop_unseen() {
  if (met_ == live_) return;
  std::vector<std::unique_ptr<PhysicsProxy>*> stale;
  for (auto& [object, slot] : slots_)
    for (auto* p : {&slot.body, &slot.collider})
      if (*p && (*p)->seen != sync_count_) stale.push_back(p);
  // Removal order shapes Bullet's internal order; keep it the same from run to run.
  std::sort(stale.begin(), stale.end(), [](auto* a, auto* b) { return (*a)->serial() < (*b)->serial(); });
  for (auto* p : stale) p->reset();
  live_ -= static_cast<long>(stale.size());
  std::erase_if(slots_, [](const auto& entry) { return !entry.second.body && !entry.second.collider; });
}

void BulletPhysics::find_contacts(std::vector<TriggerContact>& began) {
  if (triggers_.empty()) {
    world_->updateAabbs();  // rays after the step see the bodies where they are now
  } else {
    dispatcher_->set_pass(PairDispatcher::Pass::triggers);
    world_->performDiscreteCollisionDetection();
    dispatcher_->set_pass(PairDispatcher::Pass::solids);
    for (int i = 0; i < dispatcher_->getNumManifolds(); ++i) {
      const btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
      auto* a = static_cast<const PhysicsProxy*>(m->getBody0()->getUserPointer());
      auto* b = static_cast<const PhysicsProxy*>(m->getBody1()->getUserPointer());
      if (a->role() != Role::trigger && b->role() != Role::trigger) continue;
      for (int k = 0; k < m->getNumContacts(); ++k) {
        const btManifoldPoint& pt = m->getContactPoint(k);
        if (pt.getDistance() <= 0) contacts_.touch(a->part_object(pt.m_index0), b->part_object(pt.m_index1));
      }
    }
    for (const auto* movers : {&bodies_, &triggers_})
      for (PhysicsProxy* m : *movers)
        for (SceneObject* other : crossed_by(*world_, *m)) contacts_.touch(m->part_object(0), other);
  }
  auto fresh = contacts_.finish_step();
  if (fresh.empty()) return;
  // Report in tree order, whatever order Bullet found them in. Only the objects in contact are
  // placed, so a crowded screen costs no walk over all of it.
  std::unordered_map<const SceneObject*, std::vector<int>> order;
  auto at = [&](const SceneObject* o) -> const std::vector<int>& {
    auto [it, made] = order.try_emplace(o);
    if (made) it->second = tree_path(*o);
    return it->second;
  };
  for (auto& [x, y] : fresh)
    if (at(y) < at(x)) std::swap(x, y);
  std::sort(fresh.begin(), fresh.end(), [&](const auto& p, const auto& q) {
    const auto& a = at(p.first);
    const auto& b = at(q.first);
    return a != b ? a < b : at(p.second) < at(q.second);
  });
  for (const auto& [x, y] : fresh) began.push_back({x, y});
}

}  // namespace pv
