/*
 * Keeps the engine's running total as a mark, so take() returns only what was added since that
 * mark.
 */
#include "platform/engine/FramesPassedOver.h"

#include "platform/engine/Engine.h"

namespace pv {

void FramesPassedOver::start(const Engine& engine) { seen_ = engine.skipped_world_frames(); }

long FramesPassedOver::take(const Engine& engine) {
  long passed = engine.skipped_world_frames() - seen_;
  seen_ = engine.skipped_world_frames();
  return passed;
}

}  // namespace pv
