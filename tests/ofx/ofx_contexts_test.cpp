// The contexts: a generator draws what the filter draws over a transparent
// source, and the general context behaves as the filter; at half the
// render scale the plug-in draws what the module draws at downsample 2.
#include <gtest/gtest.h>

#include "ofx/ofx_render.h"
#include "support/case_name.h"

namespace {

using namespace ofx_test;

// Scenes whose frame depends on the source (composite) and on each style.
const char* const kScenes[] = {"line_default", "arc_mirror_fan_gradient_linear", "pipe_outline",
                               "composite_line", "line_dashes_round"};

TEST(OfxContexts, GeneratorEqualsFilterOverATransparentSource) {
    OfxTestHost host;
    for (const char* name : kScenes) {
        const Scene& scene = sceneNamed(name);
        const OfxFrame generated = renderOfx(host, scene, {.context = kOfxImageEffectContextGenerator});
        const OfxFrame filtered = renderOfx(host, scene, {.transparentSource = true});
        ASSERT_EQ(generated.status, kOfxStatOK) << name;
        ASSERT_EQ(filtered.status, kOfxStatOK) << name;
        EXPECT_EQ(difference(*asWorld(generated), *asWorld(filtered)), "") << name;
    }
    // The generator declares no source clip to fetch.
    EXPECT_EQ(host.descriptor(kOfxImageEffectContextGenerator).clip(kOfxImageEffectSimpleSourceClipName), nullptr);
}

TEST(OfxContexts, GeneralBehavesAsFilter) {
    OfxTestHost host;
    for (const char* name : kScenes) {
        const Scene& scene = sceneNamed(name);
        const OfxFrame general = renderOfx(host, scene, {.context = kOfxImageEffectContextGeneral});
        ASSERT_EQ(general.status, kOfxStatOK) << name;
        EXPECT_EQ(difference(*asWorld(general), *moduleFrame(scene)), "") << name;
    }
}

TEST(OfxRenderScale, HalfScaleEqualsTheModuleAtDownsampleTwo) {
    OfxTestHost host;
    std::vector<Scene> scenes;
    for (const char* name : kScenes) scenes.push_back(sceneNamed(name));
    scenes.push_back(sceneNamed("line_dashes_outline_handles_half_resolution"));
    // An odd width: the half frame's last column is half a pixel. (An odd
    // height differs by design: OpenFX counts pixel rows from the bottom, so
    // the half frame's half row is its top one, where the module's
    // downsampled layer, counted from the top, has it at the bottom; the
    // drawing lies half a pixel lower in the module's frame.)
    scenes.push_back(sceneNamed("line_mirror_fan_trim_stagger"));
    scenes.back().width = 481;
    for (Scene& scene : scenes) {
        scene.downsample = 2;
        const OfxFrame half = renderOfx(host, scene, {.scale = 0.5});
        ASSERT_EQ(half.status, kOfxStatOK) << scene.name;
        EXPECT_EQ(difference(*asWorld(half), *moduleFrame(scene)), "") << scene.name;
    }
}

}  // namespace
