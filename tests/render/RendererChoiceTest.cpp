/*
 * Checks that RendererChoice tells software OpenGL from a graphics card by the renderer's name
 * alone, so no OpenGL context is needed.
 */
#include "platform/render/RendererChoice.h"

#include <gtest/gtest.h>

namespace pv {
namespace {

TEST(RendererChoice, AGlStackThatDrawsOnTheProcessorIsToldFromAGraphicsCard) {
  struct Case {
    const char* gl_renderer;
    bool software;
  };
  // LLVM in the name proves nothing: llvmpipe draws on the processor, but the Radeon's driver
  // names LLVM too.
  const Case cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"softpipe", true},
      {"Software Rasterizer", true},
      {"Mesa X11 swrast", true},
      {"Google SwiftShader", true},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
      {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)", false},
      {"NVIDIA GeForce GTX 1660/PCIe/SSE2", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(RendererChoice::is_software_gl(c.gl_renderer), c.software) << c.gl_renderer;
}

}  // namespace
}  // namespace pv
