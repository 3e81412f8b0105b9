// Fuzzes the frei0r filter as a frei0r host drives it: the input chooses a
// frame size, parameter values of every type (NaN, infinities and values
// far outside [0, 1] among them), the bytes of a preset file, and updates
// with or without an input frame. Only a crash or a sanitizer report fails.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <unistd.h>
#include <vector>

#include "frei0r/filter_loader.h"

namespace {

// The filter, loaded as a frei0r host loads it; a missing entry point ends the run.
struct Filter : FilterLoader {
    Filter() : FilterLoader(VELTRACE_FREI0R_MODULE) {
        if (!pluginInfo || !paramInfo || !construct || !destruct || !set || !get || !update) {
            std::fprintf(stderr, "cannot load the filter from %s\n", VELTRACE_FREI0R_MODULE);
            std::abort();
        }
    }
};

double anyDouble(FuzzedDataProvider& in) {
    switch (in.ConsumeIntegralInRange(0, 4)) {
        case 0: return std::numeric_limits<double>::quiet_NaN();
        case 1: return in.ConsumeBool() ? std::numeric_limits<double>::infinity() : -1e300;
        case 2: return in.ConsumeFloatingPointInRange(-10.0, 10.0);
        default: return in.ConsumeProbability<double>();
    }
}

// A preset file holding the given bytes, removed with the object.
struct PresetFile {
    std::string path;
    explicit PresetFile(const std::string& bytes) {
        char name[] = "/tmp/veltrace_frei0r_fuzz_XXXXXX";
        const int fd = mkstemp(name);
        if (fd < 0) std::abort();
        if (write(fd, bytes.data(), bytes.size()) != ssize_t(bytes.size())) std::abort();
        close(fd);
        path = name;
    }
    ~PresetFile() { std::remove(path.c_str()); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Filter filter;
    static const int paramCount = [] {
        f0r_plugin_info_t info{};
        filter.pluginInfo(&info);
        return info.num_params;
    }();
    FuzzedDataProvider in(data, size);
    // Small frames: the cost is in the drawing, which the other fuzzer covers.
    const unsigned width = in.ConsumeIntegralInRange(1u, 48u);
    const unsigned height = in.ConsumeIntegralInRange(1u, 27u);
    f0r_instance_t instance = filter.construct(width, height);
    if (!instance) std::abort();
    std::vector<std::uint32_t> frameIn(std::size_t(width) * height), frameOut(frameIn.size());
    for (auto& pixel : frameIn) pixel = in.ConsumeIntegral<std::uint32_t>();

    while (in.remaining_bytes() > 0) {
        const int index = in.ConsumeIntegralInRange(-2, paramCount + 1);
        f0r_param_info_t info{};
        if (index >= 0 && index < paramCount) filter.paramInfo(&info, index);
        if (index == 0) {
            const PresetFile preset(in.ConsumeRandomLengthString(512));
            const char* path = preset.path.c_str();
            filter.set(instance, &path, 0);
        } else if (info.type == F0R_PARAM_COLOR) {
            f0r_param_color_t color{float(anyDouble(in)), float(anyDouble(in)), float(anyDouble(in))};
            filter.set(instance, &color, index);
            filter.get(instance, &color, index);
        } else if (info.type == F0R_PARAM_POSITION) {
            f0r_param_position_t position{anyDouble(in), anyDouble(in)};
            filter.set(instance, &position, index);
            filter.get(instance, &position, index);
        } else {
            // Out-of-range indices too: the filter must ignore them.
            double value = anyDouble(in);
            filter.set(instance, &value, index);
            filter.get(instance, &value, index);
        }
        if (in.ConsumeBool()) filter.update(instance, 0.0, in.ConsumeBool() ? frameIn.data() : nullptr, frameOut.data());
    }
    filter.update(instance, 0.0, frameIn.data(), frameOut.data());
    filter.destruct(instance);
    return 0;
}
