// The OFX plug-in's render as an OpenFX host calls it (one render action
// into a frame-sized output image, the filter context, a transparent
// source), against the module's render command through the module host,
// as `veltrace bench` times it: the default 1920x1080 frame and a
// 1000-line fan, at 8 bits and in float.
#include <benchmark/benchmark.h>

#include "engine/param_index.h"
#include "ofxtesthost/ofx_scene_render.h"

namespace {

Scene benchScene(int lines) {
    Scene scene = sceneNamed("default_1920x1080");
    if (lines) scene.settings.push_back({veltrace::kAdditionalLines, SceneSetting::kSlider, double(lines)});
    return scene;
}

void moduleRender(benchmark::State& state, int lines) {
    ModuleHost host;
    const auto effect = applyScene(host, benchScene(lines));
    auto out = effect->newOutput();
    for (auto _ : state) {
        if (effect->renderCommand(*out, effect->params()) != PF_Err_NONE) state.SkipWithError("render failed");
        benchmark::DoNotOptimize(out->bytes().data());
    }
}

void ofxRender(benchmark::State& state, int lines, PixelDepth depth) {
    const Scene scene = benchScene(lines);
    OfxTestHost host;
    auto instance = host.newInstance(kOfxImageEffectContextFilter, sceneProject(scene, depth));
    setSceneValues(*instance, scene);
    if (instance->create() != kOfxStatOK || instance->clipPreferences() != kOfxStatOK) {
        state.SkipWithError("no instance");
        return;
    }
    const ImageLayout layout = frameLayout(instance->project());
    const HostWorld transparent(scene.width, scene.height);
    const auto source = imageFromWorld(transparent, layout.bounds, layout, false);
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

BENCHMARK_CAPTURE(moduleRender, default_1920x1080, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ofxRender, default_1920x1080_8bit, 0, PixelDepth::kByte)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ofxRender, default_1920x1080_float, 0, PixelDepth::kFloat)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(moduleRender, fan_1000_1920x1080, 1000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ofxRender, fan_1000_1920x1080_8bit, 1000, PixelDepth::kByte)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ofxRender, fan_1000_1920x1080_float, 1000, PixelDepth::kFloat)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
