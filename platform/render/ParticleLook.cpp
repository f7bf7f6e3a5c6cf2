/*
 * Computes a burst's particles afresh from the emitter's age and a seed, keeping no state between
 * calls. seed_of() makes the seed from a text and a position, and at_age() draws its variation
 * from unit(), so equal input gives equal particles.
 */
#include "platform/render/ParticleLook.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace pv {

namespace {

// A small integer hash: the k-th number of a seed, in [0, 1).
float unit(uint32_t seed, uint32_t k) {
  uint32_t x = seed ^ (k * 0x9E3779B9u);
  x ^= x >> 16;
  x *= 0x7FEB352Du;
  x ^= x >> 15;
  x *= 0x846CA68Bu;
  x ^= x >> 16;
  // The top 24 bits divided by 2^24 fit a float exactly, so the result cannot round up to 1.
  return (x >> 8) / 16777216.0f;
}

}  // namespace

uint32_t ParticleLook::seed_of(const char* text, const Vec3& p) {
  uint32_t h = 2166136261u;
  for (const char* c = text; *c; ++c) h = (h ^ static_cast<unsigned char>(*c)) * 16777619u;
  for (float f : {p.x, p.y, p.z}) {
    uint32_t bits;
    // The raw bits are hashed, so even the smallest change of position gives another seed.
    std::memcpy(&bits, &f, sizeof bits);
    h = (h ^ bits) * 16777619u;
  }
  return h;
}

void ParticleLook::at_age(const ParticleEmitter& e, const Vec3& centre, float scale, uint32_t seed,
                          std::vector<Particle>& out) {
  out.clear();
  // The floor keeps a zero lifetime from dividing by zero.
  float life = std::max(e.lifetime, 1e-3f);
  float t = std::clamp(e.age / life, 0.0f, 1.0f);
  if (t >= 1 || e.count <= 0) return;
  int count = std::min(e.count, 500);
  // Speed drops evenly to nothing at the end of life: with speed 10, lifetime 2 and scale 1, a
  // particle is 7.5 out at age 1 and nears 10 at age 2.
  float travel = e.speed * scale * e.age * (1 - 0.5f * t);
  Color fading = e.color;
  fading.a *= 1 - t * t;
  if (e.style == "flash") {
    // One glow, swelling to three times its size while it fades.
    Color c = e.color;
    c.a *= (1 - t) * (1 - t);
    out.push_back({centre, e.size * scale * (1 + 2 * t), c});
    return;
  }
  constexpr float kTurn = 2 * std::numbers::pi_v<float>;
  for (int i = 0; i < count; ++i) {
    // Each particle has its own block of four hash indices, so its values do not depend on
    // `count`.
    uint32_t k = static_cast<uint32_t>(i) * 4;
    if (e.style == "ring") {
      // Every particle shares the offset unit(seed, 0), which turns the ring as a whole and keeps
      // the spacing even.
      float a = kTurn * (i + unit(seed, 0)) / count;
      out.push_back({centre + Vec3{std::cos(a), 0, std::sin(a)} * travel, e.size * scale * (1 - 0.3f * t), fading});
      continue;
    }
    float pace = 0.6f + 0.4f * unit(seed, k + 2);
    Vec3 dir;
    if (e.style == "flat") {
      // The jitter stays below 0.8 of a slot, so neighbours cannot swap places or coincide.
      float a = kTurn * (i + 0.8f * unit(seed, k + 1)) / count;
      dir = {std::cos(a), 0, std::sin(a)};
    } else {
      // An even z with an even angle spreads directions uniformly over the sphere; picking two
      // angles would crowd the poles.
      float z = unit(seed, k) * 2 - 1;
      float a = unit(seed, k + 1) * kTurn;
      float r = std::sqrt(std::max(0.0f, 1 - z * z));
      dir = {r * std::cos(a), r * std::sin(a), z};
    }
    out.push_back({centre + dir * (travel * pace), e.size * scale * (1 - 0.5f * t), fading});
  }
}

}  // namespace pv
