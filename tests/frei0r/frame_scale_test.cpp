// One picture at every frame size: values made for one frame, drawn by the
// filter into a frame of another size, give what the module draws at the
// host's scale between the two, per axis.
#include <gtest/gtest.h>

#include <numeric>

#include "filter_fixture.h"
#include "modulehost/effect_instance.h"
#include "paramtext/preset_file.h"

namespace {

using namespace frei0r_testing;

// Made for 300 x 180; every point lands on whole pixels at the scales below.
constexpr const char* kPreset =
    R"({"frame": [300, 180], "Start": "30,24", "End": "270,150", "Mode": "Arc", "Additional Lines": 2,
        "Line Width": 12, "Enable Dash": "on", "Dash": 18, "Gap": 9, "Dashes/Offset": 6, "Cap Style": "Butt"})";

struct SizeCase {
    const char* name;
    int width, height;
};

class Frei0rFrameSizes : public ::testing::TestWithParam<SizeCase> {};

PF_RationalScale ratio(int drawn, int made) {
    const int common = std::gcd(drawn, made);
    return PF_RationalScale{drawn / common, A_u_long(made / common)};
}

TEST_P(Frei0rFrameSizes, DrawWhatTheModuleDrawsAtTheHostsScale) {
    const auto [name, w, h] = GetParam();
    const std::string path = presetFile("scaled", kPreset);
    Instance f(w, h);
    f.setPreset(path);

    ModuleHost host;
    EffectInstance effect(host, w, h);
    ParamArray& params = effect.params();
    applyPresetFile(params, path);
    params.scalePoints(double(w) / 300, double(h) / 180);
    effect.inData().downsample_x = ratio(w, 300);
    effect.inData().downsample_y = ratio(h, 180);
    auto out = effect.newOutput();
    ASSERT_EQ(effect.render(*out), PF_Err_NONE);
    EXPECT_EQ(f.render(), rgbaOf(*out));
}

INSTANTIATE_TEST_SUITE_P(Sizes, Frei0rFrameSizes,
                         ::testing::Values(SizeCase{"made_for", 300, 180}, SizeCase{"half", 150, 90},
                                           SizeCase{"two_thirds", 200, 120}, SizeCase{"double", 600, 360},
                                           SizeCase{"half_width", 150, 180}),
                         [](const auto& info) { return std::string(info.param.name); });

// The same frame at half size is not the full frame's top-left quarter:
// the widths follow the frame too.
TEST(Frei0rFrameSizes, WidthsFollowTheFrame) {
    const std::string path = presetFile("scaled", kPreset);
    Instance full(300, 180), half(150, 90);
    full.setPreset(path);
    half.setPreset(path);
    const auto big = full.render();
    const auto small = half.render();
    const auto inked = [](const std::vector<std::uint32_t>& frame) {
        return std::count_if(frame.begin(), frame.end(), [](std::uint32_t p) { return p != 0; });
    };
    // A quarter of the pixels, give or take the antialiased edges.
    EXPECT_NEAR(double(inked(small)) / double(inked(big)), 0.25, 0.05);
}

}  // namespace
