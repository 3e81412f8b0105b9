// The module rendering through the test host as a host calls it, against
// the floor of the same frame, in one run; then the transfer alone against
// memcpy, the frei0r filter's frame update against the module's render of
// the same frame, and the worst cases a user can ask for.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <utility>

#include "bench/floor.h"
#include "bench/scenes.h"
#include "engine/frame.h"
#include "engine/param_index.h"
#include "frei0r/filter_loader.h"
#include "host/pixel_transfer.h"

namespace {

// The host and effect are built outside timing, and every iteration renders into the same output.
// A failed render marks the benchmark as errored.
void moduleFrame(benchmark::State& state, const Scene* scene) {
    ModuleHost host;
    const auto effect = applyScene(host, *scene);
    auto out = effect->newOutput();
    for (auto _ : state) {
        if (effect->renderCommand(*out, effect->params()) != PF_Err_NONE) state.SkipWithError("render failed");
        benchmark::DoNotOptimize(out->bytes().data());
    }
}

// The engine drawing runs once in the FloorFrame constructor, so the timed loop holds only the
// stroke and the division. out holds width*height*4 bytes, which is 8,294,400 at 1920x1080.
void floorFrame(benchmark::State& state, const Scene* scene) {
    FloorFrame frame(*scene);
    std::vector<std::uint8_t> out(std::size_t(frame.width()) * std::size_t(frame.height()) * 4);
    for (auto _ : state) {
        frame.render(out);
        benchmark::DoNotOptimize(out.data());
    }
}

enum class TransferInput { kDefaultFrame, kAlphaRamp, kOpaque };

// A drawn default frame, every alpha on a ramp across a half-covered frame,
// or opaque colours all over.
std::vector<std::uint32_t> transferInput(TransferInput kind, int width, int height) {
    // Pixels start at zero (transparent black), so the alpha ramp leaves the right half of the
    // frame transparent.
    std::vector<std::uint32_t> pixels(std::size_t(width) * std::size_t(height), 0);
    if (kind == TransferInput::kOpaque) {
        // Every pixel gets alpha 0xFF from the OR, and its low 24 bits vary with the index, so
        // colours change from pixel to pixel.
        for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = 0xFF000000u | std::uint32_t(i * 2654435761u >> 8);
        return pixels;
    }
    if (kind == TransferInput::kAlphaRamp) {
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width / 2; ++x) {
                // Alpha climbs with x+y modulo 256, and colour is half of alpha, so no channel
                // exceeds its alpha. For example, x=10 and y=300 give a=54 and c=27.
                const std::uint32_t a = std::uint32_t(x + y) % 256;
                const std::uint32_t c = a / 2;
                pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)] = a << 24 | c << 16 | c << 8 | c;
            }
        }
        return pixels;
    }
    // Strokes the first comparison scene and copies width*4 bytes of each row, dropping the stride
    // padding. That scene's surface must therefore be at least width by height.
    FloorFrame frame(*comparisonScenes()[0]);
    const CairoSurfacePtr surface = frame.stroke();
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    for (int y = 0; y < height; ++y) std::memcpy(&pixels[std::size_t(y) * width], data + std::size_t(y) * stride, width * 4u);
    return pixels;
}

// The input is built outside timing; each iteration converts the frame row by row with
// unpremultiplyRow into PF_Pixel output.
void transferOnly(benchmark::State& state, TransferInput kind) {
    const int width = 1920, height = 1080;
    const auto input = transferInput(kind, width, height);
    std::vector<PF_Pixel> out(input.size());
    for (auto _ : state) {
        for (int y = 0; y < height; ++y) {
            unpremultiplyRow(&input[std::size_t(y) * width], &out[std::size_t(y) * width], width);
        }
        benchmark::DoNotOptimize(out.data());
    }
}

// The baseline copies a 1920x1080 frame of 32-bit pixels, 8,294,400 bytes, matching the size that
// transferOnly converts.
void memcpyOnly(benchmark::State& state) {
    std::vector<std::uint32_t> input(1920u * 1080u, 0x80402010u), out(input.size());
    for (auto _ : state) {
        std::memcpy(out.data(), input.data(), input.size() * 4);
        benchmark::DoNotOptimize(out.data());
    }
}

// The default frame over an input with "Composite Over Original" on or off,
// for the module and for the filter.
Scene defaultFrameWith(const char* name, bool composite) {
    // Only Composite Over Original is set, and every other control is left at its default, over
    // the pattern layer at 1920x1080.
    return Scene{name, nullptr, {{veltrace::kCompositeOverOriginal, SceneSetting::kCheckbox, double(composite)}}, 0,
                 1920, 1080, SceneLayer::kPattern};
}
// These are namespace-scope objects, so the pointers that registerAll passes stay valid for the
// whole run.
const Scene kCompositeOn = defaultFrameWith("default 1080p, composite on", true);
const Scene kCompositeOff = defaultFrameWith("default 1080p, composite off", false);

// The filter loaded from its built module as ffmpeg loads it, updating the
// scene's frame (its "Composite Over Original" set; every other control at
// its default, which the scene leaves too) over the same input.
void frei0rFrame(benchmark::State& state, const Scene* scene) {
    // If the filter module does not load, the benchmark is skipped with an error rather than
    // failing the run.
    const FilterLoader filter(VELTRACE_FREI0R_MODULE);
    if (!filter.module) {
        state.SkipWithError("the frei0r module does not load");
        return;
    }
    ModuleHost host;
    const auto effect = applyScene(host, *scene);
    std::vector<std::uint32_t> in;
    // Each of the layer's four bytes is read as alpha, red, green, blue. They are packed into one
    // 32-bit word, with red in the low byte and alpha in the high byte.
    const PF_EffectWorld& layer = effect->params()[0].u.ld;
    for (int y = 0; y < layer.height; ++y) {
        for (int x = 0; x < layer.width; ++x) {
            const auto* p = reinterpret_cast<const std::uint8_t*>(layer.data) + std::size_t(y) * layer.rowbytes + x * 4u;
            in.push_back(std::uint32_t(p[1]) | std::uint32_t(p[2]) << 8 | std::uint32_t(p[3]) << 16 | std::uint32_t(p[0]) << 24);
        }
    }
    std::vector<std::uint32_t> out(in.size());
    // The instance is sized to the layer. The parameter loop finds Composite Over Original by name
    // and sets it to the module's own checkbox value, so both front ends render the same setting.
    f0r_instance_t instance = filter.construct(unsigned(layer.width), unsigned(layer.height));
    f0r_plugin_info_t info{};
    filter.pluginInfo(&info);
    double composite = effect->params()[veltrace::kCompositeOverOriginal].u.bd.value;
    for (int i = 1; i < info.num_params; ++i) {
        f0r_param_info_t param{};
        filter.paramInfo(&param, i);
        if (std::string(param.name) == "Composite Over Original") filter.set(instance, &composite, i);
    }
    for (auto _ : state) {
        // Every update is passed time 0.0, and the instance is destroyed once timing ends.
        filter.update(instance, 0.0, in.data(), out.data());
        benchmark::DoNotOptimize(out.data());
    }
    filter.destruct(instance);
}

// Names take the form "kind/scene". RatioReporter splits them at the first slash, so runs of one
// scene under different kinds end up in the same row.
void registerAll() {
    for (const Scene* scene : comparisonScenes()) {
        benchmark::RegisterBenchmark(("floor/" + std::string(scene->name)).c_str(), floorFrame, scene)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("module/" + std::string(scene->name)).c_str(), moduleFrame, scene)
            ->Unit(benchmark::kMillisecond);
    }
    const std::pair<const char*, TransferInput> transfers[] = {
        {"transfer of a default frame", TransferInput::kDefaultFrame},
        {"transfer of a half-covered alpha ramp", TransferInput::kAlphaRamp},
        {"transfer of an opaque frame", TransferInput::kOpaque}};
    // memcpy is registered once for each transfer input under the same scene suffix, so each
    // transfer row has its own baseline, although memcpy's input does not change.
    for (const auto& [name, kind] : transfers) {
        benchmark::RegisterBenchmark(("memcpy/" + std::string(name)).c_str(), memcpyOnly)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("transfer/" + std::string(name)).c_str(), transferOnly, kind)
            ->Unit(benchmark::kMillisecond);
    }
    for (const Scene* scene : {&kCompositeOn, &kCompositeOff}) {
        benchmark::RegisterBenchmark(("module/" + std::string(scene->name)).c_str(), moduleFrame, scene)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("frei0r/" + std::string(scene->name)).c_str(), frei0rFrame, scene)
            ->Unit(benchmark::kMillisecond);
    }
    for (const Scene* scene : worstCaseScenes()) {
        benchmark::RegisterBenchmark(("worst/" + std::string(scene->name)).c_str(), moduleFrame, scene)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    }
    // Each dashed frame right after the same frame undashed, so that the
    // two see the same machine.
    for (const SweepPoint& point : sweepPoints()) {
        // Worst cases and sweep points run one iteration each, and each dashed run is registered
        // straight after its undashed pair.
        for (const auto& [kind, scene] : {std::pair{"undashed/", &point.undashed}, std::pair{"dashed/", &point.dashed}}) {
            benchmark::RegisterBenchmark((kind + point.name).c_str(), moduleFrame, scene)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(1);
        }
    }
}

// Prints, after the run, each scene's floor (or memcpy, or undashed, or
// module) and module (or transfer, or dashed, or frei0r) times and their
// ratio.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Times are stored as times_[scene][kind] in the benchmark's unit, which is milliseconds here.
    // For example, "floor/default" gives scene "default" and kind "floor". A repeated name
    // overwrites the earlier time.
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const std::string name = run.benchmark_name();
            const auto slash = name.find('/');
            times_[name.substr(slash + 1)][name.substr(0, slash)] = run.GetAdjustedRealTime();
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\n%-58s %12s %12s %8s\n", "scene", "floor ms", "module ms", "ratio");
        std::printf("%-58s %12s %12s\n", "(memcpy and transfer; sweep: undashed and dashed)", "", "");
        std::printf("%-58s %12s %12s\n", "(composite: module and frei0r)", "", "");
        for (const auto& [scene, kinds] : times_) {
            // The kind that is present picks the pair: transfer gives memcpy and transfer, dashed
            // gives undashed and dashed, frei0r gives module and frei0r, and otherwise floor and
            // module are used. A scene lacking either side, such as a worst case, prints no row.
            // The ratio above 1 means slower than the baseline.
            const bool transfer = kinds.count("transfer");
            const bool sweep = kinds.count("dashed");
            const bool frontEnd = kinds.count("frei0r");
            const auto base = kinds.find(transfer ? "memcpy" : sweep ? "undashed" : frontEnd ? "module" : "floor");
            const auto ours = kinds.find(transfer ? "transfer" : sweep ? "dashed" : frontEnd ? "frei0r" : "module");
            if (base == kinds.end() || ours == kinds.end()) continue;
            std::printf("%-58s %12.3f %12.3f %8.2f\n", scene.c_str(), base->second, ours->second,
                        ours->second / base->second);
        }
    }

private:
    std::map<std::string, std::map<std::string, double>> times_;
};

}  // namespace

// Benchmarks are registered after Initialize has parsed the flags and before the run, which
// reports through RatioReporter.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    registerAll();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
