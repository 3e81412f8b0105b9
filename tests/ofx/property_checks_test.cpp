// The OFX test host's property sets hold a plug-in to the interface's
// facts: a value of the wrong type, a value past a property's fixed
// number, a write to what only the host writes, each refused and reported;
// what the interface allows goes through. Without these checks the
// plug-in's property calls would be tested against nothing.
#include <gtest/gtest.h>

#include "ofxtesthost/property_set.h"
#include "support/case_name.h"

namespace {

struct Call {
    const char* name;
    bool pluginWrites;  // the set is a descriptor's (else the host's)
    const char* property;
    int index;
    PropertyValue value;
    OfxStatus status;
    bool fault;
};

void PrintTo(const Call& c, std::ostream* out) { *out << c.name; }

const Call kSets[] = {
    {"int property set as double", true, kOfxImagePropRowBytes, 0, 4.0, kOfxStatErrValue, true},
    {"double property set as int", true, kOfxImageEffectPropRenderScale, 0, 1, kOfxStatErrValue, true},
    {"bool set as int", true, kOfxImageEffectPropSupportsTiles, 0, 0, kOfxStatOK, false},
    {"enum set as string", true, kOfxImageEffectPluginRenderThreadSafety, 0, std::string(kOfxImageEffectRenderFullySafe),
     kOfxStatOK, false},
    {"enum set as int", true, kOfxImageEffectPluginRenderThreadSafety, 0, 2, kOfxStatErrValue, true},
    {"fifth value of four", true, kOfxImagePropBounds, 4, 1, kOfxStatErrBadIndex, true},
    {"second value of one", true, kOfxPropLabel, 1, std::string("x"), kOfxStatErrBadIndex, true},
    {"any number of contexts", true, kOfxImageEffectPropSupportedContexts, 5, std::string(kOfxImageEffectContextFilter),
     kOfxStatOK, false},
    {"negative index", true, kOfxImageEffectPropSupportedContexts, -1, std::string("x"), kOfxStatErrBadIndex, true},
    {"clip depth named for its clip, as int", true, "OfxImageClipPropDepth_Source", 0, 1, kOfxStatErrValue, true},
    {"clip depth named for its clip", true, "OfxImageClipPropDepth_Source", 0, std::string(kOfxBitDepthFloat),
     kOfxStatOK, false},
    {"host's set written", false, kOfxImagePropRowBytes, 0, 4, kOfxStatErrValue, true},
    {"unknown property on a descriptor", true, "VeltraceUnlisted", 0, 1.5, kOfxStatOK, false},
};

class PropertyChecks : public ::testing::TestWithParam<Call> {};

TEST_P(PropertyChecks, SetIsCheckedAgainstTheFacts) {
    const Call& c = GetParam();
    PropertySet set("test set", c.pluginWrites);
    std::string fault;
    EXPECT_EQ(set.pluginSet(c.property, c.index, c.value, &fault), c.status);
    EXPECT_EQ(!fault.empty(), c.fault) << fault;
    EXPECT_EQ(set.has(c.property), c.status == kOfxStatOK);
}

INSTANTIATE_TEST_SUITE_P(Sets, PropertyChecks, ::testing::ValuesIn(kSets), testing_support::CaseName{});

TEST(PropertyChecks, GetsAreCheckedAndAbsenceIsNoFault) {
    PropertySet image("image", false);
    image.setInts(kOfxImagePropBounds, {0, 0, 4, 4});
    const PropertyValue* v = nullptr;
    std::string fault;
    EXPECT_EQ(image.pluginGet(kOfxImagePropBounds, 3, PropertyType::kInt, &v, &fault), kOfxStatOK);
    EXPECT_EQ(std::get<int>(*v), 4);
    EXPECT_EQ(image.pluginGet(kOfxImagePropBounds, 0, PropertyType::kDouble, &v, &fault), kOfxStatErrValue);
    EXPECT_NE(fault, "");
    fault.clear();
    // A property the set does not hold: the plug-in may ask, and is told so.
    EXPECT_EQ(image.pluginGet(kOfxImagePropRowBytes, 0, PropertyType::kInt, &v, &fault), kOfxStatErrUnknown);
    EXPECT_EQ(fault, "");
    // ... but asking with the wrong type is a fault either way.
    EXPECT_EQ(image.pluginGet(kOfxImagePropRowBytes, 0, PropertyType::kPointer, &v, &fault), kOfxStatErrValue);
    EXPECT_NE(fault, "");
}

TEST(PropertyChecks, ParameterDefaultsTakeTheParametersShape) {
    PropertySet point("parameter descriptor", true);
    point.setParamValueShape(PropertyType::kDouble, 2);
    std::string fault;
    EXPECT_EQ(point.pluginSet(kOfxParamPropDefault, 1, 0.5, &fault), kOfxStatOK);
    EXPECT_EQ(point.pluginSet(kOfxParamPropDefault, 2, 0.5, &fault), kOfxStatErrBadIndex);
    EXPECT_NE(fault, "");
    fault.clear();
    EXPECT_EQ(point.pluginSet(kOfxParamPropMax, 0, 100, &fault), kOfxStatErrValue);
    EXPECT_NE(fault, "");
}

TEST(PropertyChecks, StringsReadStayValidWhileTheirValueStands) {
    PropertySet set("descriptor", true);
    std::string fault;
    ASSERT_EQ(set.pluginSet(kOfxImageEffectPropSupportedContexts, 0, std::string(kOfxImageEffectContextFilter), &fault),
              kOfxStatOK);
    const PropertyValue* first = nullptr;
    ASSERT_EQ(set.pluginGet(kOfxImageEffectPropSupportedContexts, 0, PropertyType::kString, &first, &fault),
              kOfxStatOK);
    const char* text = std::get<std::string>(*first).c_str();
    for (int i = 1; i < 40; ++i) set.pluginSet(kOfxImageEffectPropSupportedContexts, i, std::string(30, 'x'), &fault);
    EXPECT_STREQ(text, kOfxImageEffectContextFilter);
}

}  // namespace
