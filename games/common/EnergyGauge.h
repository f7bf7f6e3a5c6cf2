#pragma once

namespace pv {

class SceneObject;

// The energy of the action games and its bar "i_energy" (shown by its x scale), with the red
// edge flash "i_edge". Energy and bar are compared in whole hundredths: a float that should be
// 0.29 but reads 0.28999 would otherwise leave the bar chasing a value it never meets.
class EnergyGauge {
public:
  // A value truncated toward zero to whole hundredths, forgiving float error (0.29 is 29).
  static int hundredths(float v);

  void find(SceneObject& controller);
  // The energy after a change of n: at most 1, truncated to hundredths, and not below 0 when
  // `floored`.
  static float changed(float energy, float n, bool floored);
  // The bar shows the energy at once.
  void show(float energy);
  // One frame of the bar moving toward the energy by one hundredth, coloured by its value.
  // False when the bar is empty (at or below zero): the game is over.
  bool step(float energy);
  float bar() const;
  void flash_edge();
  void fade_edge();

  static constexpr float edge_fade = 0.024f;

private:
  SceneObject* i_energy_ = nullptr;
  SceneObject* i_edge_ = nullptr;
};

}  // namespace pv
