#pragma once
#include <cstdint>
#include <vector>

#include "platform/engine/Parts.h"

namespace pv {

// Where the particles of a burst are at the emitter's age: `count` particles fly out from the
// centre in directions fixed by the seed, slowing, shrinking and fading over the lifetime.
// Plain computation, so the same burst looks the same in every screenshot.
class ParticleLook {
public:
  struct Particle {
    Vec3 position;
    float size;
    Color color;
  };
  // Into `out`, which is cleared first (the drawer reuses one buffer).
  static void at_age(const ParticleEmitter& e, const Vec3& centre, float scale, uint32_t seed, std::vector<Particle>& out);
  static uint32_t seed_of(const char* text, const Vec3& position);
};

}  // namespace pv
