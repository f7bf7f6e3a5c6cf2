#pragma once

namespace pv {

class Registry;

// The renderer's own behaviours (animation, particles), which any screen may attach.
void register_render_behaviours(Registry& behaviours);

}  // namespace pv
