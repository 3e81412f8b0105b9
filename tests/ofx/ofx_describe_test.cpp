// What the OFX plug-in tells a host about itself: one image effect named
// from the effect's identity, the filter, generator and general contexts,
// RGBA at 8, 16 and 32 bits, fully thread-safe renders; and every control
// of the parameter table as a parameter of the right kind, with its label,
// group, default and ranges (hard range = valid range, display range =
// slider range), under an identifier of letters, digits and underscores.
#include <gtest/gtest.h>

#include <cctype>
#include <set>

#include "controls/param_table.h"
#include "engine/param_index.h"
#include "ofxtesthost/ofx_test_host.h"
#include "paramtext/ofx_identifiers.h"
#include "resources/effect_identity.h"

namespace {

using namespace veltrace;

const OfxEffect& filterDescriptor(OfxTestHost& host) {
    EXPECT_EQ(host.load(), kOfxStatOK);
    EXPECT_EQ(host.describe(), kOfxStatOK);
    EXPECT_EQ(host.describeInContext(kOfxImageEffectContextFilter), kOfxStatOK);
    return host.descriptor(kOfxImageEffectContextFilter);
}

std::set<std::string> asSet(const std::vector<std::string>& values) { return {values.begin(), values.end()}; }

TEST(OfxDescribe, EffectFromTheIdentityInThreeContextsAtThreeDepths) {
    OfxTestHost host;
    EXPECT_EQ(host.pluginCount(), 1);
    const OfxPlugin& plugin = host.plugin();
    EXPECT_EQ(plugin.pluginVersionMajor, kEffectIdentity.versionMajor);
    EXPECT_EQ(plugin.pluginVersionMinor, kEffectIdentity.versionMinor);
    const std::string identifier = plugin.pluginIdentifier;
    EXPECT_EQ(identifier.find(' '), std::string::npos);
    EXPECT_NE(identifier.find('.'), std::string::npos) << "not reverse-domain: " << identifier;
    const OfxEffect& effect = filterDescriptor(host);
    const PropertySet& p = effect.props;
    EXPECT_EQ(p.getString(kOfxPropLabel), kEffectIdentity.name);
    EXPECT_EQ(p.getString(kOfxImageEffectPluginPropGrouping), kEffectIdentity.category);
    EXPECT_EQ(asSet(p.strings(kOfxImageEffectPropSupportedContexts)),
              (std::set<std::string>{kOfxImageEffectContextFilter, kOfxImageEffectContextGenerator,
                                     kOfxImageEffectContextGeneral}));
    EXPECT_EQ(asSet(p.strings(kOfxImageEffectPropSupportedPixelDepths)),
              (std::set<std::string>{kOfxBitDepthByte, kOfxBitDepthShort, kOfxBitDepthFloat}));
    EXPECT_EQ(p.getString(kOfxImageEffectPluginRenderThreadSafety), kOfxImageEffectRenderFullySafe);
    // The filter: a source and an output of RGBA.
    for (const char* name : {kOfxImageEffectSimpleSourceClipName, kOfxImageEffectOutputClipName}) {
        const OfxClip* clip = effect.clip(name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_EQ(clip->props.strings(kOfxImageEffectPropSupportedComponents),
                  std::vector<std::string>{kOfxImageComponentRGBA})
            << name;
    }
    EXPECT_EQ(effect.clips.size(), 2u);
}

// The OFX kind, default and ranges the control at index must have.
void expectParamOf(const OfxParam& param, int index) {
    const ParamSpec& spec = kParamTable[std::size_t(index)];
    const PropertySet& p = param.props;
    const std::string where = param.name;
    // An unnamed control (the button, one checkbox) is labelled with the text it shows.
    const std::string name = paramName(spec);
    EXPECT_EQ(p.getString(kOfxPropLabel), name.empty() ? std::string(paramExtraText(spec)) : name) << where;
    switch (spec.kind) {
        case PF_Param_FLOAT_SLIDER:
            EXPECT_EQ(param.type, kOfxParamTypeDouble) << where;
            EXPECT_EQ(p.getDouble(kOfxParamPropDefault), spec.dflt) << where;
            EXPECT_EQ(p.getDouble(kOfxParamPropMin), double(spec.validMin)) << where;
            EXPECT_EQ(p.getDouble(kOfxParamPropMax), double(spec.validMax)) << where;
            EXPECT_EQ(p.getDouble(kOfxParamPropDisplayMin), double(spec.sliderMin)) << where;
            EXPECT_EQ(p.getDouble(kOfxParamPropDisplayMax), double(spec.sliderMax)) << where;
            break;
        case PF_Param_POPUP:
            EXPECT_EQ(param.type, kOfxParamTypeChoice) << where;
            EXPECT_EQ(p.getInt(kOfxParamPropDefault), int(spec.dflt) - 1) << where;
            EXPECT_EQ(p.dimension(kOfxParamPropChoiceOption), spec.numChoices) << where;
            break;
        case PF_Param_CHECKBOX:
            EXPECT_EQ(param.type, kOfxParamTypeBoolean) << where;
            EXPECT_EQ(p.getInt(kOfxParamPropDefault), int(spec.dflt)) << where;
            break;
        case PF_Param_COLOR:
            EXPECT_EQ(param.type, kOfxParamTypeRGB) << where;
            EXPECT_EQ(p.doubles(kOfxParamPropDefault),
                      (std::vector<double>{spec.color.red / 255.0, spec.color.green / 255.0, spec.color.blue / 255.0}))
                << where;
            break;
        case PF_Param_POINT:
            EXPECT_EQ(param.type, kOfxParamTypeDouble2D) << where;
            EXPECT_EQ(p.getString(kOfxParamPropDoubleType), kOfxParamDoubleTypeXYAbsolute) << where;
            EXPECT_EQ(p.getString(kOfxParamPropDefaultCoordinateSystem), kOfxParamCoordinatesNormalised) << where;
            // The table's percent of the layer from the top-left; y runs up here.
            EXPECT_EQ(p.doubles(kOfxParamPropDefault), (std::vector<double>{spec.pointX / 100, 1 - spec.pointY / 100}))
                << where;
            break;
        case PF_Param_BUTTON: EXPECT_EQ(param.type, kOfxParamTypePushButton) << where; break;
        case PF_Param_GROUP_START:
            EXPECT_EQ(param.type, kOfxParamTypeGroup) << where;
            EXPECT_EQ(p.getInt(kOfxParamPropGroupOpen), (spec.flags & PF_ParamFlag_COLLAPSE_TWIRLY) ? 0 : 1) << where;
            break;
        default: ADD_FAILURE() << where << ": a control of kind " << spec.kind << " registered";
    }
}

TEST(OfxDescribe, EveryControlOfTheTableWithItsKindLabelGroupDefaultAndRanges) {
    OfxTestHost host;
    const OfxEffect& effect = filterDescriptor(host);
    std::set<std::string> names;
    std::vector<std::string> groups;  // the identifiers of the enclosing groups
    for (int i = 1; i < kParamCount; ++i) {
        const ParamSpec& spec = kParamTable[std::size_t(i)];
        const std::string name = ofxParamIdentifier(i);
        if (spec.kind == PF_Param_GROUP_END) {
            ASSERT_FALSE(groups.empty());
            groups.pop_back();
        }
        if (name.empty()) {
            EXPECT_TRUE(spec.kind == PF_Param_GROUP_END || i == kCreateNulls) << "control " << i << " left out";
            continue;
        }
        EXPECT_TRUE(names.insert(name).second) << name << " twice";
        for (const char c : name) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c)) || c == '_') << name;
        const OfxParam* param = effect.params.find(name);
        ASSERT_NE(param, nullptr) << name << " (control " << i << ") not defined";
        expectParamOf(*param, i);
        EXPECT_EQ(param->props.getString(kOfxParamPropParent).value_or(""), groups.empty() ? "" : groups.back())
            << name;
        if (spec.kind == PF_Param_GROUP_START) groups.push_back(name);
    }
    // Nothing else: Create Nulls has no layers to make in an OpenFX host.
    EXPECT_EQ(effect.params.params.size(), names.size());
}

}  // namespace
