/*
 * Makes an energy bar follow a value that the caller keeps, and runs a red edge flash beside it.
 * The caller gets its new energy from changed, then calls step each frame until it returns false.
 * find must come first; without a bar, step keeps returning true.
 */
#include "games/common/EnergyGauge.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"

namespace pv {

namespace {

constexpr float kEps = 1e-3f;  // well below a hundredth, well above float error near 1

void paint_bar(SceneObject& bar, float e) {
  // Green stays at or above full down to half energy: 1 gives (0, 2, 0.5), 0.5 gives (0.5, 1,
  // 0.25).
  if (bar.widget) bar.widget->color = {1 - e, 2 * e, 0.5f * e, bar.widget->color.a};
}

}  // namespace

int EnergyGauge::hundredths(float v) {
  return static_cast<int>(std::trunc(v * 100 + (v < 0 ? -kEps : kEps)));
}

void EnergyGauge::find(SceneObject& controller) {
  i_energy_ = controller.find("i_energy");
  i_edge_ = controller.find("i_edge");
  if (!i_energy_) log_line("\"" + controller.name + "\": the energy bar i_energy is missing");
}

float EnergyGauge::changed(float energy, float n, bool floored) {
  float v = std::min(energy + n, 1.0f);
  if (floored) v = std::max(v, 0.0f);
  return hundredths(v) / 100.0f;
}

void EnergyGauge::show(float energy) {
  if (!i_energy_) return;
  i_energy_->scale.x = hundredths(energy) / 100.0f;
  paint_bar(*i_energy_, i_energy_->scale.x);
}

bool EnergyGauge::step(float energy) {
  if (!i_energy_) return true;
  int e = hundredths(i_energy_->scale.x);
  // The bar decides, not the energy: with energy at 0, a bar at 0.30 still needs 30 steps, and the
  // call after them returns false.
  if (e <= 0) return false;
  int target = hundredths(energy);
  if (e != target) {
    paint_bar(*i_energy_, e / 100.0f);
    i_energy_->scale.x = (e + (target > e ? 1 : -1)) / 100.0f;
  }
  return true;
}

float EnergyGauge::bar() const { return i_energy_ ? i_energy_->scale.x : 0; }

void EnergyGauge::flash_edge() {
  if (i_edge_ && i_edge_->widget) i_edge_->widget->color = {0.75f, 0, 0, 0.5f};
}

void EnergyGauge::fade_edge() {
  if (!i_edge_ || !i_edge_->widget) return;
  // From the flash's 0.5 this reaches 0 in 21 calls.
  float a = std::max(0.0f, i_edge_->widget->color.a - edge_fade);
  i_edge_->widget->color = {0.75f, 0, 0, a};
}

}  // namespace pv
