// Every reference scene rendered through the OFX plug-in in the filter
// context, as a compositing host renders it: at 8 bits the output holds,
// byte for byte, the module's own frame (the plug-in declares its output
// un-premultiplied, as the module draws it, so no round trip stands
// between them); at 16 bits and in float every channel lies within 1/255
// of it (the one rounding of an 8-bit drawing carried to the deeper
// depth, plus float's own error).
#include <gtest/gtest.h>

#include "ofx/ofx_render.h"

namespace {

using namespace ofx_test;

std::vector<const Scene*> fullResolutionScenes() {
    std::vector<const Scene*> scenes;
    for (const Scene* scene : scenesFor(kReferenceScene)) {
        if (scene->downsample == 1) scenes.push_back(scene);
    }
    return scenes;
}

class OfxReferenceRender : public ::testing::TestWithParam<const Scene*> {};

TEST_P(OfxReferenceRender, FilterGivesTheModulesBytesAndDeeperDepthsWithinOneStep) {
    const Scene& scene = *GetParam();
    const auto want = moduleFrame(scene);
    OfxTestHost host;
    const OfxFrame bytes = renderOfx(host, scene);
    ASSERT_EQ(bytes.status, kOfxStatOK);
    EXPECT_EQ(bytes.premultiplication, kOfxImageUnPreMultiplied);
    EXPECT_EQ(difference(*asWorld(bytes), *want), "") << "8-bit";
    for (const PixelDepth depth : {PixelDepth::kShort, PixelDepth::kFloat}) {
        const OfxFrame deep = renderOfx(host, scene, {.depth = depth});
        ASSERT_EQ(deep.status, kOfxStatOK) << depthString(depth);
        EXPECT_LE(largestDifference(*deep.output, *want, deep.frame, deep.frame), 1.0 / 255 + 1e-6)
            << depthString(depth);
    }
    const OfxLedger ledger = host.ledger();
    EXPECT_EQ(ledger.outstandingImages(), 0);
    EXPECT_EQ(ledger.outstandingMemory(), 0);
    EXPECT_TRUE(ledger.messages.empty()) << ledger.messages.front();
}

INSTANTIATE_TEST_SUITE_P(Scenes, OfxReferenceRender, ::testing::ValuesIn(fullResolutionScenes()),
                         [](const ::testing::TestParamInfo<const Scene*>& info) { return info.param->name; });

}  // namespace
