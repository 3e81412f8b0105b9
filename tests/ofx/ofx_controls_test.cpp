// The controls that react, in an OpenFX host: the controls Mode, "Uniform
// Curvature", "Gradient Type" and "Symmetrical" hide and show (secret or
// disabled) the same controls as the module hides in its own host, both
// when an instance is made from saved values and when the user changes
// them one by one; and the Swap Colors button exchanges the gradient
// colours through the parameter suite, as the module does.
#include <gtest/gtest.h>

#include <set>

#include "engine/draw_params.h"
#include "controls/param_table.h"
#include "engine/param_index.h"
#include "ofx/ofx_render.h"
#include "paramtext/ofx_identifiers.h"

namespace {

using namespace veltrace;
using namespace ofx_test;

struct Settings {
    A_long mode;
    bool uniform;
    A_long gradientType;
    bool symmetrical;
};

std::string describe(const Settings& s) {
    return "mode " + std::to_string(s.mode) + ", uniform " + std::to_string(s.uniform) + ", gradient type " +
           std::to_string(s.gradientType) + ", symmetrical " + std::to_string(s.symmetrical);
}

// The OFX controls hidden themselves or through a hidden group.
std::set<int> shownAsHidden(const std::set<int>& hidden) {
    std::set<int> out;
    for (int i = 1; i < kParamCount; ++i) {
        if (ofxParamIdentifier(i).empty()) continue;
        for (int g = i; g != 0; g = enclosingGroup(g)) {
            if (hidden.count(g)) out.insert(i);
        }
    }
    return out;
}

// The controls the module hides under settings: interface update, then (if
// changes) the change of each reacting control followed by the interface
// update the compositing host sends after it, as a user's edits leave them.
std::set<int> moduleHidden(const Settings& s, bool changes) {
    ModuleHost host;
    EffectInstance effect(host, 480, 270);
    ParamArray& p = effect.params();
    p[kMode].u.pd.value = s.mode;
    p[kUniformCurvature].u.bd.value = s.uniform;
    p[kGradientType].u.pd.value = s.gradientType;
    p[kSymmetrical].u.bd.value = s.symmetrical;
    EXPECT_EQ(effect.updateParamsUI(), PF_Err_NONE);
    for (const int changed : {kUniformCurvature, kGradientType, kSymmetrical}) {
        if (!changes) break;
        EXPECT_EQ(effect.userChangedParam(changed), PF_Err_NONE);
        EXPECT_EQ(effect.updateParamsUI(), PF_Err_NONE);
    }
    const std::vector<int> hidden = host.project().hiddenParams();
    return shownAsHidden({hidden.begin(), hidden.end()});
}

std::set<int> ofxHidden(OfxInstance& instance) {
    std::set<int> hidden;
    for (int i = 1; i < kParamCount; ++i) {
        const std::string name = ofxParamIdentifier(i);
        if (!name.empty() && (instance.secret(name) || !instance.enabled(name))) hidden.insert(i);
    }
    return shownAsHidden(hidden);
}

void setOfx(OfxInstance& instance, const Settings& s) {
    instance.setValue(ofxParamName(kMode), int(s.mode - 1));
    instance.setValue(ofxParamName(kUniformCurvature), int(s.uniform));
    instance.setValue(ofxParamName(kGradientType), int(s.gradientType - 1));
    instance.setValue(ofxParamName(kSymmetrical), int(s.symmetrical));
}

std::vector<Settings> everySetting() {
    std::vector<Settings> all;
    for (const A_long mode : {kModeLine, kModeArc, kModePipe}) {
        for (const bool uniform : {true, false}) {
            for (const A_long type : {kGradientLinear, kGradientRadial}) {
                for (const bool symmetrical : {false, true}) all.push_back({mode, uniform, type, symmetrical});
            }
        }
    }
    return all;
}

TEST(OfxVisibility, NewInstanceShowsWhatAFreshlyAppliedEffectShows) {
    OfxTestHost host;
    for (const Settings& s : everySetting()) {
        auto instance = host.newInstance(kOfxImageEffectContextFilter);
        setOfx(*instance, s);
        ASSERT_EQ(instance->create(), kOfxStatOK);
        EXPECT_EQ(ofxHidden(*instance), moduleHidden(s, false)) << describe(s);
    }
}

TEST(OfxVisibility, EachChangeHidesWhatTheModuleHides) {
    OfxTestHost host;
    for (const Settings& s : everySetting()) {
        auto instance = host.open(kOfxImageEffectContextFilter);
        setOfx(*instance, s);
        for (const int changed : {kMode, kUniformCurvature, kGradientType, kSymmetrical}) {
            ASSERT_TRUE(handled(instance->changed(ofxParamName(changed)))) << messagesOf(host);
        }
        EXPECT_EQ(ofxHidden(*instance), moduleHidden(s, true)) << describe(s);
    }
    // And back: to Pipe with everything else changed, then to the defaults,
    // change by change: what Pipe hid shows again.
    auto instance = host.open(kOfxImageEffectContextFilter);
    for (const Settings& s : {Settings{kModePipe, false, kGradientRadial, true},
                              Settings{kModeLine, true, kGradientLinear, false}}) {
        setOfx(*instance, s);
        for (const int changed : {kMode, kUniformCurvature, kGradientType, kSymmetrical}) {
            ASSERT_TRUE(handled(instance->changed(ofxParamName(changed)))) << messagesOf(host);
        }
        EXPECT_EQ(ofxHidden(*instance), moduleHidden(s, true)) << describe(s);
    }
}

TEST(OfxSwapColors, ButtonExchangesTheGradientColoursAsTheModuleDoes) {
    ModuleHost moduleHost;
    EffectInstance effect(moduleHost, 480, 270);
    ParamArray& p = effect.params();
    p[kGradientStartColor].u.cd.value = {255, 10, 200, 30};
    p[kGradientEndColor].u.cd.value = {255, 250, 0, 128};
    ASSERT_EQ(effect.userChangedParam(kSwapColors), PF_Err_NONE);

    OfxTestHost host;
    auto instance = host.open(kOfxImageEffectContextFilter);
    const std::string start = ofxParamName(kGradientStartColor), end = ofxParamName(kGradientEndColor);
    const std::vector<double> a = {10 / 255.0, 200 / 255.0, 30 / 255.0}, b = {250 / 255.0, 0, 128 / 255.0};
    instance->setValue(start, a);
    instance->setValue(end, b);
    host.resetLedger();
    ASSERT_TRUE(handled(instance->changed(ofxParamName(kSwapColors)))) << messagesOf(host);
    EXPECT_EQ(instance->doubles(start), b);
    EXPECT_EQ(instance->doubles(end), a);
    const PF_Pixel swappedStart = p[kGradientStartColor].u.cd.value;
    EXPECT_EQ(instance->doubles(start),
              (std::vector<double>{swappedStart.red / 255.0, swappedStart.green / 255.0, swappedStart.blue / 255.0}));
    // Through the parameter suite, as a host records an edit.
    EXPECT_EQ(host.ledger().callCount("paramSetValue"), 2);
    // Another change swaps nothing.
    ASSERT_TRUE(handled(instance->changed(ofxParamName(kSymmetrical)))) << messagesOf(host);
    EXPECT_EQ(instance->doubles(start), b);
}

}  // namespace
