// The default 1920x1080 Line frame, from the record fill to the stroked
// surface, drawn by the engine alone.
#include <benchmark/benchmark.h>

#include "engine/frame.h"
#include "renderhost/host_world.h"
#include "renderhost/param_array.h"

namespace {

void BM_DefaultLineFrame(benchmark::State& state) {
    constexpr int kWidth = 1920;
    constexpr int kHeight = 1080;
    const auto registered = defaultDefinitions();
    const PF_EffectWorld layer = worldOf(nullptr, kWidth, kHeight, kWidth * 4);
    ParamArray params(registered, layer);
    for (auto _ : state) {
        myParams p{};
        fillRecord(&p, params);
        const FrameContexts frame = drawFrame(&p, params.data(), imageSurface(kWidth, kHeight));
        benchmark::DoNotOptimize(cairo_image_surface_get_data(frame.surface.get()));
    }
}
BENCHMARK(BM_DefaultLineFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
