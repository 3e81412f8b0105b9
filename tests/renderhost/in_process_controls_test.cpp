// The interface rules run in-process (as the OpenFX plug-in runs them) hide,
// show and change exactly what they do when the module host sends the
// commands: the same hidden flags, Curvature range and value, and colours,
// after every step of a history of changes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/param_index.h"
#include "modulehost/effect_instance.h"
#include "renderhost/in_process_controls.h"

namespace {

using namespace veltrace;

// One step of a history: set a control's value (when index != 0), then, as
// a host does after a change, the user-changed command for it (when
// userChange) and the interface update.
struct Step {
    int index;
    double value;
    bool userChange;
};

void setValue(ParamArray& params, int index, double value) {
    PF_ParamDef& def = params[index];
    if (def.param_type == PF_Param_FLOAT_SLIDER) def.u.fs_d.value = value;
    if (def.param_type == PF_Param_POPUP) def.u.pd.value = static_cast<A_long>(value);
    if (def.param_type == PF_Param_CHECKBOX) def.u.bd.value = static_cast<PF_Boolean>(value);
}

std::vector<int> hiddenOf(const HiddenFlags& hidden) {
    std::vector<int> indices;
    for (int i = 0; i < kParamCount; ++i) {
        if (hidden[std::size_t(i)]) indices.push_back(i);
    }
    return indices;
}

struct History {
    const char* name;
    std::vector<Step> steps;
};

void PrintTo(const History& history, std::ostream* os) { *os << history.name; }

class InProcessControls : public ::testing::TestWithParam<History> {};

TEST_P(InProcessControls, EqualTheModuleHostAfterEveryStep) {
    ModuleHost host;
    EffectInstance effect(host, 200, 100);
    ParamArray inProcess(effect.params());
    HiddenFlags hidden{};
    // A freshly applied effect: the interface update first.
    ASSERT_EQ(effect.updateParamsUI(), PF_Err_NONE);
    ASSERT_EQ(updateControlsInProcess(inProcess, hidden), PF_Err_NONE);
    for (std::size_t n = 0; n < GetParam().steps.size(); ++n) {
        const Step& step = GetParam().steps[n];
        SCOPED_TRACE("step " + std::to_string(n));
        setValue(effect.params(), step.index, step.value);
        setValue(inProcess, step.index, step.value);
        if (step.userChange) {
            ASSERT_EQ(effect.userChangedParam(step.index), PF_Err_NONE);
            ASSERT_EQ(userChangedInProcess(inProcess, step.index, hidden), PF_Err_NONE);
        }
        ASSERT_EQ(effect.updateParamsUI(), PF_Err_NONE);
        ASSERT_EQ(updateControlsInProcess(inProcess, hidden), PF_Err_NONE);

        EXPECT_EQ(hiddenOf(hidden), host.project().hiddenParams());
        const PF_FloatSliderDef& ours = inProcess[kCurvature].u.fs_d;
        const PF_FloatSliderDef& theirs = effect.params()[kCurvature].u.fs_d;
        EXPECT_EQ(ours.value, theirs.value);
        EXPECT_EQ(ours.valid_min, theirs.valid_min);
        EXPECT_EQ(ours.valid_max, theirs.valid_max);
        for (int color : {kGradientStartColor, kGradientEndColor}) {
            const PF_Pixel& a = inProcess[color].u.cd.value;
            const PF_Pixel& b = effect.params()[color].u.cd.value;
            EXPECT_TRUE(a.alpha == b.alpha && a.red == b.red && a.green == b.green && a.blue == b.blue) << color;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Histories, InProcessControls,
    ::testing::Values(
        History{"FreshEffect", {}},
        History{"ModeArcThenPipeThenLine",
                {{kCurvature, 250, false}, {kMode, 2, true}, {kMode, 3, true}, {kCurvature, -40, false},
                 {kMode, 1, true}}},
        History{"UniformCurvatureOffAndOnInLineAndArc",
                {{kUniformCurvature, 0, true}, {kMode, 2, true}, {kMode, 1, true}, {kUniformCurvature, 1, true},
                 {kMode, 2, true}, {kMode, 1, true}}},
        History{"GradientTypeAndSymmetrical",
                {{kGradientType, 2, true}, {kSymmetrical, 1, true}, {kGradientType, 1, true},
                 {kSymmetrical, 0, true}, {kGradientType, 2, false}}},
        History{"SwapColorsTwice", {{kSwapColors, 0, true}, {kSwapColors, 0, true}, {kSwapColors, 0, true}}}),
    [](const ::testing::TestParamInfo<History>& info) { return std::string(info.param.name); });

TEST(InProcessControlsCreateNulls, IsRefusedWithNothingChanged) {
    ModuleHost host;
    EffectInstance effect(host, 200, 100);
    ParamArray params(effect.params());
    HiddenFlags hidden{};
    EXPECT_EQ(userChangedInProcess(params, kCreateNulls, hidden), PF_Err_BAD_CALLBACK_PARAM);
    EXPECT_EQ(hiddenOf(hidden), std::vector<int>{});
}

}  // namespace
