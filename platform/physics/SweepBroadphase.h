#pragma once
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include <BulletCollision/BroadphaseCollision/btBroadphaseInterface.h>

class btHashedOverlappingPairCache;

namespace pv {

// A broadphase for many bodies that move a little every step (the throwing game's hundreds of
// enemies): a new bound costs only its storing, and each pass sorts the bounds along the axis
// where they overlap least (almost in order already, so an insertion sort is nearly linear), sweeps
// them for overlaps and tells the pair cache what began and ended. The sweep runs band by band
// across the axis (bands as wide as the widest bound), so a bound is tested only against those
// near it both ways, not against everything level with it along the axis. Bullet's tree moved every
// mover's leaf and searched the tree for it, twice a step. Pairs, rays and box queries see
// exactly the bounds' overlaps, in an order fixed by the bounds and the proxies' creation, so
// runs repeat. Proxies that meet nothing (an empty mask) are kept out of the sweep.
class SweepBroadphase : public btBroadphaseInterface {
public:
  SweepBroadphase();
  ~SweepBroadphase() override;
  SweepBroadphase(const SweepBroadphase&) = delete;
  SweepBroadphase& operator=(const SweepBroadphase&) = delete;

  btBroadphaseProxy* createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType, void* userPtr,
                                 int group, int mask, btDispatcher* dispatcher) override;
  void destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
  void setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax, btDispatcher* dispatcher) override;
  void getAabb(btBroadphaseProxy* proxy, btVector3& aabbMin, btVector3& aabbMax) const override;
  void rayTest(const btVector3& rayFrom, const btVector3& rayTo, btBroadphaseRayCallback& callback,
               const btVector3& aabbMin = btVector3(0, 0, 0), const btVector3& aabbMax = btVector3(0, 0, 0)) override;
  void aabbTest(const btVector3& aabbMin, const btVector3& aabbMax, btBroadphaseAabbCallback& callback) override;
  void calculateOverlappingPairs(btDispatcher* dispatcher) override;
  btOverlappingPairCache* getOverlappingPairCache() override;
  const btOverlappingPairCache* getOverlappingPairCache() const override;
  void getBroadphaseAabb(btVector3& aabbMin, btVector3& aabbMax) const override;
  void printStats() override {}

  // One proxy's bound as the sweep reads it, side by side with the others.
  struct Bound {
    float low[3];
    float high[3];
    int group;
    int mask;
    int id;  // the proxy's unique id: ties in order are broken by it
    btBroadphaseProxy* proxy;
  };

  // Two proxies, the lower unique id first; the key holds both ids, so pairs sort by it alone.
  struct Pair {
    uint64_t key;
    btBroadphaseProxy* first;
    btBroadphaseProxy* second;
  };

private:
  void refresh_bounds();
  void lay_bands();
  int band_of(float x) const;

  std::unique_ptr<btHashedOverlappingPairCache> cache_;
  static constexpr long kTryEvery = 32;   // passes between tries of another axis
  int axis_ = 0;                          // the axis the bounds are sorted and swept along
  long tested_[3] = {};                   // bounds the last sweep along each axis tested
  long passes_ = 0;
  std::vector<Bound> bounds_;             // proxies that may meet something, by the low end along it
  std::vector<btBroadphaseProxy*> idle_;  // proxies with an empty mask
  std::vector<Pair> pairs_;               // overlapping at the last pass, in order
  std::vector<Pair> found_;               // this pass's, room kept between passes
  std::vector<size_t> hits_;              // the bounds one bound meets, room kept between passes
  // This pass's bands across the axis: bound indices band by band, each band in sorted order.
  int band_axis_ = 1;
  float band_base_ = 0;
  float band_width_ = 1;
  int bands_ = 1;
  float band_scale_ = 1;  // 1 / band_width_
  std::vector<size_t> band_start_;
  std::vector<size_t> fill_;
  std::vector<std::pair<int, int>> band_span_;  // each bound's first and last band
  std::vector<uint32_t> banded_;
  int next_id_ = 1;
};

}  // namespace pv
