// The controls that react, in an OpenFX host: the controls Mode, "Uniform
// Curvature", "Gradient Type" and "Symmetrical" hide and show (secret or
// disabled) the same controls as the module hides in its own host, both
// when an instance is made from saved values and when the user changes
// them one by one; and the Swap Colors button exchanges the gradient
// colours through the parameter suite, as the module does.
#include <gtest/gtest.h>

#include <set>

#include "engine/draw_params.h"
#include "engine/param_index.h"
#include "ofx/ofx_render.h"
#include "paramtext/ofx_identifiers.h"

namespace {

using namespace veltrace;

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

// The controls the module hides under settings: interface update, then the
// change of each reacting control, as a user's edits leave them.
std::set<int> moduleHidden(const Settings& s) {
    ModuleHost host;
    EffectInstance effect(host, 480, 270);
    ParamArray& p = effect.params();
    p[kMode].u.pd.value = s.mode;
    p[kUniformCurvature].u.bd.value = s.uniform;
    p[kGradientType].u.pd.value = s.gradientType;
    p[kSymmetrical].u.bd.value = s.symmetrical;
    EXPECT_EQ(effect.updateParamsUI(), PF_Err_NONE);
    for (const int changed : {kUniformCurvature, kGradientType, kSymmetrical}) {
        EXPECT_EQ(effect.userChangedParam(changed), PF_Err_NONE);
    }
    std::set<int> hidden;
    for (const int i : host.project().hiddenParams()) {
        if (!ofxParamIdentifier(i).empty()) hidden.insert(i);
    }
    return hidden;
}

std::set<int> ofxHidden(OfxInstance& instance) {
    std::set<int> hidden;
    for (int i = 1; i < kParamCount; ++i) {
        const std::string name = ofxParamIdentifier(i);
        if (!name.empty() && (instance.secret(name) || !instance.enabled(name))) hidden.insert(i);
    }
    return hidden;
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

TEST(OfxVisibility, InstanceFromSavedValuesHidesWhatTheModuleHides) {
    OfxTestHost host;
    for (const Settings& s : everySetting()) {
        auto instance = host.newInstance(kOfxImageEffectContextFilter);
        setOfx(*instance, s);
        ASSERT_EQ(instance->create(), kOfxStatOK);
        EXPECT_EQ(ofxHidden(*instance), moduleHidden(s)) << describe(s);
    }
}

TEST(OfxVisibility, EachChangeHidesWhatTheModuleHides) {
    OfxTestHost host;
    for (const Settings& s : everySetting()) {
        auto instance = host.open(kOfxImageEffectContextFilter);
        setOfx(*instance, s);
        for (const int changed : {kMode, kUniformCurvature, kGradientType, kSymmetrical}) {
            ASSERT_EQ(instance->changed(ofxParamName(changed)), kOfxStatOK);
        }
        EXPECT_EQ(ofxHidden(*instance), moduleHidden(s)) << describe(s);
    }
    // And back: from the last settings to the defaults, change by change.
    auto instance = host.open(kOfxImageEffectContextFilter);
    const std::set<int> defaults = ofxHidden(*instance);
    setOfx(*instance, {kModePipe, false, kGradientRadial, true});
    for (const int changed : {kMode, kUniformCurvature, kGradientType, kSymmetrical}) {
        ASSERT_EQ(instance->changed(ofxParamName(changed)), kOfxStatOK);
    }
    EXPECT_NE(ofxHidden(*instance), defaults);
    setOfx(*instance, {kModeLine, true, kGradientLinear, false});
    for (const int changed : {kMode, kUniformCurvature, kGradientType, kSymmetrical}) {
        ASSERT_EQ(instance->changed(ofxParamName(changed)), kOfxStatOK);
    }
    EXPECT_EQ(ofxHidden(*instance), defaults);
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
    ASSERT_EQ(instance->changed(ofxParamName(kSwapColors)), kOfxStatOK);
    EXPECT_EQ(instance->doubles(start), b);
    EXPECT_EQ(instance->doubles(end), a);
    const PF_Pixel swappedStart = p[kGradientStartColor].u.cd.value;
    EXPECT_EQ(instance->doubles(start),
              (std::vector<double>{swappedStart.red / 255.0, swappedStart.green / 255.0, swappedStart.blue / 255.0}));
    // Through the parameter suite, as a host records an edit.
    EXPECT_EQ(host.ledger().callCount("paramSetValue"), 2);
    // Another change swaps nothing.
    ASSERT_EQ(instance->changed(ofxParamName(kSymmetrical)), kOfxStatOK);
    EXPECT_EQ(instance->doubles(start), b);
}

}  // namespace
