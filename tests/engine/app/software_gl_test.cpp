// A GL that rasterises on the processor is told apart from a real one by its
// GL_RENDERER string.
#include <gtest/gtest.h>

#include "platform/app/SoftwareGl.h"

namespace apptest {
namespace {

struct GlCase {
    const char* name;
    const char* glRenderer;
    bool software;
};

class SoftwareGl : public ::testing::TestWithParam<GlCase> {};

TEST_P(SoftwareGl, RecognisesSoftwareRasterisers) {
    EXPECT_EQ(bp::isSoftwareRasteriser(GetParam().glRenderer), GetParam().software) << GetParam().glRenderer;
}

// Neither library name decides the answer by itself: LLVM also appears in the renderer string of a
// hardware driver, and Mesa appears in both a software row and a hardware row. The upper-case row
// requires the match to ignore case. A new rasteriser needs a row here, and so does any hardware
// string that resembles one.
INSTANTIATE_TEST_SUITE_P(
    Cases, SoftwareGl,
    ::testing::Values(GlCase{"llvmpipe", "llvmpipe (LLVM 15.0.6, 256 bits)", true},
                      GlCase{"softpipe", "softpipe", true}, GlCase{"swrast", "Mesa DRI swrast", true},
                      GlCase{"oldMesa", "Software Rasterizer", true}, GlCase{"upperCase", "LLVMPIPE", true},
                      GlCase{"intel", "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
                      GlCase{"radeon", "AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0)", false},
                      GlCase{"virgl", "virgl", false}, GlCase{"notGl", "", false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace apptest
