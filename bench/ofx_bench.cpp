// The OFX plug-in's render as an OpenFX host calls it (one render action
// into a frame-sized output image, the filter context, the scene's layer as
// the source), against the module's render command through the module
// host, as `veltrace bench` times it, and one copy of a frame of the
// output's size: the default 1920x1080 frame, the same with "Composite Over
// Original" on over the pattern layer, and a 1000-line fan, at 8 bits and
// in float.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "engine/param_index.h"
#include "ofxtesthost/ofx_scene_render.h"

namespace {

enum class Frame { kDefault, kComposite, kFan1000 };

Scene benchScene(Frame frame) {
    Scene scene = sceneNamed("default_1920x1080");
    if (frame == Frame::kFan1000) scene.settings.push_back({veltrace::kAdditionalLines, SceneSetting::kSlider, 1000});
    if (frame == Frame::kComposite) {
        scene.settings.push_back({veltrace::kCompositeOverOriginal, SceneSetting::kCheckbox, 1});
        scene.layer = SceneLayer::kPattern;
    }
    return scene;
}

void moduleRender(benchmark::State& state, Frame frame) {
    ModuleHost host;
    const auto effect = applyScene(host, benchScene(frame));
    auto out = effect->newOutput();
    for (auto _ : state) {
        if (effect->renderCommand(*out, effect->params()) != PF_Err_NONE) state.SkipWithError("render failed");
        benchmark::DoNotOptimize(out->bytes().data());
    }
}

void ofxRender(benchmark::State& state, Frame frame, PixelDepth depth) {
    const Scene scene = benchScene(frame);
    OfxTestHost host;
    auto instance = host.newInstance(kOfxImageEffectContextFilter, sceneProject(scene, depth));
    setSceneValues(*instance, scene);
    if (instance->create() != kOfxStatOK || instance->clipPreferences() != kOfxStatOK) {
        state.SkipWithError("no instance");
        return;
    }
    const ImageLayout layout = frameLayout(instance->project());
    const auto source = imageFromWorld(*sceneLayer(scene), layout.bounds, layout, false);
    HostImage output(layout);
    RenderRequest request;
    request.output = &output;
    request.source = source.get();
    request.window = layout.bounds;
    for (auto _ : state) {
        if (instance->renderAction(request) != kOfxStatOK) state.SkipWithError("render failed");
        benchmark::DoNotOptimize(output.data());
    }
}

// One memcpy of a 1920x1080 frame of 8-bit or float RGBA pixels.
void frameCopy(benchmark::State& state, PixelDepth depth) {
    const std::size_t size = 1920u * 1080u * 4u * std::size_t(bytesPerChannel(depth));
    std::vector<std::uint8_t> in(size, 0x5A), out(size);
    for (auto _ : state) {
        std::memcpy(out.data(), in.data(), size);
        benchmark::DoNotOptimize(out.data());
    }
}

BENCHMARK_CAPTURE(moduleRender, default_1920x1080, Frame::kDefault)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ofxRender, default_1920x1080_8bit, Frame::kDefault, PixelDepth::kByte)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ofxRender, default_1920x1080_float, Frame::kDefault, PixelDepth::kFloat)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(moduleRender, composite_1920x1080, Frame::kComposite)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ofxRender, composite_1920x1080_8bit, Frame::kComposite, PixelDepth::kByte)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ofxRender, composite_1920x1080_float, Frame::kComposite, PixelDepth::kFloat)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(frameCopy, 1920x1080_8bit, PixelDepth::kByte)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(frameCopy, 1920x1080_float, PixelDepth::kFloat)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(moduleRender, fan_1000_1920x1080, Frame::kFan1000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ofxRender, fan_1000_1920x1080_8bit, Frame::kFan1000, PixelDepth::kByte)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ofxRender, fan_1000_1920x1080_float, Frame::kFan1000, PixelDepth::kFloat)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
