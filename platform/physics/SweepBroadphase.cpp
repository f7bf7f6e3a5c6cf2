#include "platform/physics/SweepBroadphase.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>
#include <LinearMath/btAabbUtil2.h>

namespace pv {

namespace {

using Bound = SweepBroadphase::Bound;

bool before(const Bound& a, const Bound& b, int axis) {
  return a.low[axis] != b.low[axis] ? a.low[axis] < b.low[axis] : a.id < b.id;
}

SweepBroadphase::Pair pair_of(const Bound& a, const Bound& b) {
  const Bound& low = a.id < b.id ? a : b;
  const Bound& high = a.id < b.id ? b : a;
  return {static_cast<uint64_t>(low.id) << 32 | static_cast<uint32_t>(high.id), low.proxy, high.proxy};
}

// Whether two bounds that meet along the sweep's axis meet across it too, on the other two axes
// `u` and `v`. Every test made, none skipped: the answer is a coin toss that a branch would guess
// wrong half the time.
bool meet_across(const Bound& a, const Bound& b, int u, int v) {
  return ((a.group & b.mask) != 0) & ((b.group & a.mask) != 0) & (a.low[u] <= b.high[u]) & (b.low[u] <= a.high[u]) &
         (a.low[v] <= b.high[v]) & (b.low[v] <= a.high[v]);
}

void copy_bound(Bound& b) {
  for (int k = 0; k < 3; ++k) {
    b.low[k] = b.proxy->m_aabbMin[k];
    b.high[k] = b.proxy->m_aabbMax[k];
  }
}

}  // namespace

SweepBroadphase::SweepBroadphase() : cache_(std::make_unique<btHashedOverlappingPairCache>()) {}

SweepBroadphase::~SweepBroadphase() {
  for (const Bound& b : bounds_) delete b.proxy;
  for (btBroadphaseProxy* p : idle_) delete p;
}

btBroadphaseProxy* SweepBroadphase::createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int, void* userPtr,
                                                int group, int mask, btDispatcher*) {
  auto* p = new btBroadphaseProxy(aabbMin, aabbMax, userPtr, group, mask);
  p->m_uniqueId = next_id_++;
  if (mask == 0) {
    idle_.push_back(p);
    return p;
  }
  Bound b{{}, {}, group, mask, p->m_uniqueId, p};
  copy_bound(b);
  bounds_.insert(std::upper_bound(bounds_.begin(), bounds_.end(), b, [&](const Bound& x, const Bound& y) { return before(x, y, axis_); }), b);
  return p;
}

void SweepBroadphase::destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
  cache_->removeOverlappingPairsContainingProxy(proxy, dispatcher);
  std::erase_if(pairs_, [&](const Pair& p) { return p.first == proxy || p.second == proxy; });
  std::erase_if(bounds_, [&](const Bound& b) { return b.proxy == proxy; });
  std::erase(idle_, proxy);
  delete proxy;
}

void SweepBroadphase::setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax, btDispatcher*) {
  proxy->m_aabbMin = aabbMin;
  proxy->m_aabbMax = aabbMax;
}

void SweepBroadphase::getAabb(btBroadphaseProxy* proxy, btVector3& aabbMin, btVector3& aabbMax) const {
  aabbMin = proxy->m_aabbMin;
  aabbMax = proxy->m_aabbMax;
}

void SweepBroadphase::refresh_bounds() {
  for (Bound& b : bounds_) copy_bound(b);
  // Swept along the axis where the last sweeps met fewest bounds that overlap along it; now
  // and then another axis is tried, so a change of layout finds its better axis.
  int axis = static_cast<int>(std::min_element(tested_, tested_ + 3) - tested_);
  if (++passes_ % kTryEvery == 0) axis = (axis_ + 1 + passes_ / kTryEvery % 2) % 3;
  if (axis != axis_) {
    axis_ = axis;
    std::sort(bounds_.begin(), bounds_.end(), [&](const Bound& x, const Bound& y) { return before(x, y, axis_); });
    return;
  }
  // Bounds move a little between passes: each is carried back past the few it overtook.
  for (size_t i = 1; i < bounds_.size(); ++i) {
    if (!before(bounds_[i], bounds_[i - 1], axis_)) continue;
    Bound b = bounds_[i];
    size_t j = i;
    for (; j > 0 && before(b, bounds_[j - 1], axis_); --j) bounds_[j] = bounds_[j - 1];
    bounds_[j] = b;
  }
}

void SweepBroadphase::lay_bands() {
  // Across the axis, along the other axis of wider spread, bands as wide as the widest bound:
  // each bound lies in one band or two, and only bounds sharing a band are tested.
  const int u = (axis_ + 1) % 3, v = (axis_ + 2) % 3;
  float low[3] = {BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT}, high[3] = {-BT_LARGE_FLOAT, -BT_LARGE_FLOAT, -BT_LARGE_FLOAT};
  float widest[3] = {};
  for (const Bound& b : bounds_)
    for (int k : {u, v}) {
      low[k] = std::min(low[k], b.low[k]);
      high[k] = std::max(high[k], b.high[k]);
      widest[k] = std::max(widest[k], b.high[k] - b.low[k]);
    }
  band_axis_ = high[v] - low[v] > high[u] - low[u] ? v : u;
  band_base_ = low[band_axis_];
  const float spread = high[band_axis_] - low[band_axis_];
  const float most = static_cast<float>(bounds_.size() + 1);
  band_width_ = std::max(widest[band_axis_], spread / most);
  bands_ = 1;
  // Anything not finite, or nothing to split, leaves one band: the plain sweep.
  if (spread > 0 && std::isfinite(spread) && band_width_ > 0 && std::isfinite(band_width_)) bands_ = static_cast<int>(std::min(most, spread / band_width_)) + 1;
  band_scale_ = 1 / band_width_;
  band_start_.assign(static_cast<size_t>(bands_) + 1, 0);
  band_span_.resize(bounds_.size());
  for (size_t i = 0; i < bounds_.size(); ++i) {
    auto& [first, last] = band_span_[i];
    first = band_of(bounds_[i].low[band_axis_]);
    last = band_of(bounds_[i].high[band_axis_]);
    for (int k = first; k <= last; ++k) ++band_start_[static_cast<size_t>(k) + 1];
  }
  for (int k = 0; k < bands_; ++k) band_start_[static_cast<size_t>(k) + 1] += band_start_[static_cast<size_t>(k)];
  banded_.resize(band_start_.back());
  fill_.assign(band_start_.begin(), band_start_.end() - 1);
  // In the sorted order, so each band's bounds are in order along the axis too.
  for (size_t i = 0; i < bounds_.size(); ++i)
    for (int k = band_span_[i].first; k <= band_span_[i].second; ++k) banded_[fill_[static_cast<size_t>(k)]++] = static_cast<uint32_t>(i);
}

int SweepBroadphase::band_of(float x) const {
  if (bands_ == 1) return 0;
  float f = (x - band_base_) * band_scale_;
  // Not above 0 takes in what is not a number: any rule serves that is the same for every call.
  return !(f > 0) ? 0 : f >= static_cast<float>(bands_ - 1) ? bands_ - 1 : static_cast<int>(f);
}

void SweepBroadphase::calculateOverlappingPairs(btDispatcher* dispatcher) {
  refresh_bounds();
  lay_bands();
  found_.clear();
  long tested = 0;
  const int u = (axis_ + 1) % 3, v = (axis_ + 2) % 3;
  for (int k = 0; k < bands_; ++k) {
    const uint32_t* in = banded_.data() + band_start_[static_cast<size_t>(k)];
    const size_t n = band_start_[static_cast<size_t>(k) + 1] - band_start_[static_cast<size_t>(k)];
    hits_.resize(std::max(hits_.size(), n));
    for (size_t i = 0; i < n; ++i) {
      const Bound& a = bounds_[in[i]];
      const float end = a.high[axis_];
      size_t j = i + 1, hits = 0;
      // In order along the axis, each bound after `a` that starts before `a` ends meets it there.
      for (; j < n && bounds_[in[j]].low[axis_] <= end; ++j) {
        hits_[hits] = in[j];
        hits += meet_across(a, bounds_[in[j]], u, v);
      }
      for (size_t h = 0; h < hits; ++h) {
        const Bound& b = bounds_[hits_[h]];
        // A pair sharing several bands is kept in the one where their overlap across begins.
        if (band_of(std::max(a.low[band_axis_], b.low[band_axis_])) != k) continue;
        found_.push_back(pair_of(a, b));
      }
      tested += static_cast<long>(j - i - 1);
    }
  }
  tested_[axis_] = tested;
  std::sort(found_.begin(), found_.end(), [](const Pair& p, const Pair& q) { return p.key < q.key; });
  // Walk the old and the new pairs together: what only the old has ended, what only the new has began.
  auto old = pairs_.begin();
  for (const Pair& p : found_) {
    for (; old != pairs_.end() && old->key < p.key; ++old) cache_->removeOverlappingPair(old->first, old->second, dispatcher);
    if (old != pairs_.end() && old->key == p.key) ++old;
    else cache_->addOverlappingPair(p.first, p.second);
  }
  for (; old != pairs_.end(); ++old) cache_->removeOverlappingPair(old->first, old->second, dispatcher);
  std::swap(pairs_, found_);
}

void SweepBroadphase::rayTest(const btVector3& rayFrom, const btVector3& rayTo, btBroadphaseRayCallback& callback,
                              const btVector3& aabbMin, const btVector3& aabbMax) {
  // As Bullet's tree tests its leaves: each bound grown by the swept shape's, against the ray.
  const float far_end = std::max(rayFrom[axis_], rayTo[axis_]) + aabbMax[axis_];
  for (const Bound& b : bounds_) {
    if (b.low[axis_] > far_end) break;  // this one and all after lie beyond the ray
    const btBroadphaseProxy* p = b.proxy;
    btVector3 box[2] = {p->m_aabbMin - aabbMax, p->m_aabbMax - aabbMin};
    btScalar tmin = 1;
    if (btRayAabb2(rayFrom, callback.m_rayDirectionInverse, callback.m_signs, box, tmin, 0, callback.m_lambda_max))
      callback.process(p);
  }
}

void SweepBroadphase::aabbTest(const btVector3& aabbMin, const btVector3& aabbMax, btBroadphaseAabbCallback& callback) {
  for (const Bound& b : bounds_) {
    if (b.low[axis_] > aabbMax[axis_]) break;
    if (TestAabbAgainstAabb2(aabbMin, aabbMax, b.proxy->m_aabbMin, b.proxy->m_aabbMax)) callback.process(b.proxy);
  }
}

btOverlappingPairCache* SweepBroadphase::getOverlappingPairCache() { return cache_.get(); }

const btOverlappingPairCache* SweepBroadphase::getOverlappingPairCache() const { return cache_.get(); }

void SweepBroadphase::getBroadphaseAabb(btVector3& aabbMin, btVector3& aabbMax) const {
  aabbMin = btVector3(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT);
  aabbMax = -aabbMin;
  for (const Bound& b : bounds_) {
    aabbMin.setMin(b.proxy->m_aabbMin);
    aabbMax.setMax(b.proxy->m_aabbMax);
  }
}

}  // namespace pv
