// Fuzzes the command entry through the test host: the input chooses a
// layer, names, host faults and a sequence of commands with parameter
// values inside and outside their ranges. Any broken invariant aborts, and
// libFuzzer keeps the input that replays it.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>
#include <set>
#include <string>

#include "engine/param_index.h"
#include "modulehost/module_host.h"
#include "renderhost/host_world.h"
#include "renderhost/param_array.h"

namespace {

// Built once in LLVMFuzzerInitialize and reused; each input resets its project and ledger before
// use.
ModuleHost* gHost = nullptr;

// Prints which check failed before aborting, so the crash log names the broken invariant.
[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "invariant broken: %s\n", what.c_str());
    std::abort();
}

// Draws from one of three sources: a fixed list of edge values (NaN, both infinities, huge,
// denormal, both zeros), a value in [-1000, 1000], or any finite double the bytes give.
double oddDouble(FuzzedDataProvider& in) {
    const double special[] = {std::numeric_limits<double>::quiet_NaN(),
                              std::numeric_limits<double>::infinity(),
                              -std::numeric_limits<double>::infinity(),
                              1e38,
                              -1e38,
                              2147483648.0,
                              std::numeric_limits<double>::denorm_min(),
                              1e-7,
                              0.0,
                              -0.0,
                              100.0,
                              -1000.0};
    switch (in.ConsumeIntegralInRange(0, 2)) {
        case 0: return special[in.ConsumeIntegralInRange<std::size_t>(0, std::size(special) - 1)];
        case 1: return in.ConsumeFloatingPointInRange(-1000.0, 1000.0);
        default: return in.ConsumeFloatingPoint<double>();
    }
}

// Valid values whose cost grows without bound in cairo (thousands of
// lines 2000 px wide, each dashed into hundreds of round-capped pieces)
// are measured by the worst-case benchmarks; here valid values stay where
// one frame takes milliseconds, so a timeout means a fault.
double inRangeLimit(int index, double validMax) {
    // Caps the high end only for the listed widths, line count and curvatures; every other slider
    // keeps its own valid maximum.
    switch (index) {
        case veltrace::kLineWidth:
        case veltrace::kStrokeWidth:
        case veltrace::kHandlesWidth: return 200.0;
        case veltrace::kAdditionalLines: return 64.0;
        case veltrace::kCurvature:
        case veltrace::kCurvatureEnd: return 300.0;
        default: return validMax;
    }
}

void mutateParam(FuzzedDataProvider& in, ParamArray& params) {
    // Index 0, the layer, is never changed; it stays the world the ParamArray was built with.
    const int index = in.ConsumeIntegralInRange(1, veltrace::kParamCount - 1);
    PF_ParamDef& def = params[index];
    switch (def.param_type) {
        case PF_Param_FLOAT_SLIDER: {
            const PF_FloatSliderDef& s = def.u.fs_d;
            const double high = inRangeLimit(index, s.valid_max);
            // The low end is the valid minimum, raised to -high when that lies above it, so a
            // width capped at 200 draws from max(valid_min, -200).
            const double low = std::max<double>(s.valid_min, -high);
            // Half the time a value inside the limits, otherwise one from oddDouble that may lie
            // far outside the slider's range.
            def.u.fs_d.value = in.ConsumeBool() ? in.ConsumeFloatingPointInRange<double>(low, high) : oddDouble(in);
            break;
        }
        // Values of -1 and 0 lie below the first choice, which is 1, so out-of-range popups reach
        // the module.
        case PF_Param_POPUP: def.u.pd.value = in.ConsumeIntegralInRange(-1, 10); break;
        // Any integer, not only 0 and 1.
        case PF_Param_CHECKBOX: def.u.bd.value = in.ConsumeIntegral<PF_ParamValue>(); break;
        case PF_Param_COLOR: {
            const auto c = in.ConsumeIntegral<std::uint32_t>();
            // One 32-bit draw split into four bytes, alpha first as in PF_Pixel.
            def.u.cd.value = {A_u_char(c >> 24), A_u_char(c >> 16), A_u_char(c >> 8), A_u_char(c)};
            break;
        }
        case PF_Param_POINT:
            // Within 1024 px of the layer: far points with long dashed fans
            // are valid settings whose cost grows with their length (the
            // worst-case benchmarks measure them), not faults.
            def.u.td.x_value = in.ConsumeIntegralInRange<PF_Fixed>(-1024 << 16, 1024 << 16);
            def.u.td.y_value = in.ConsumeIntegralInRange<PF_Fixed>(-1024 << 16, 1024 << 16);
            break;
        default: break;
    }
}

// Names of host operations a FaultPlan can make fail; a faulted input picks one.
const char* const kFaultableOperations[] = {
    "AcquireSuite", "fill", "get_pixel_data8", "transfer_rect", "AEGP_GetNewEffectForEffect",
    "AEGP_GetNewEffectStreamByIndex", "AEGP_SetDynamicStreamFlag", "AEGP_CreateNullInComp", "AEGP_DisposeStream",
    "AEGP_EndUndoGroup", "AEGP_SetExpression", "AEGP_GetLayerName"};

// Every result a command may return; any other aborts through fail. The three codes injected as
// faults are all in this set.
const std::set<PF_Err> kKnownResults = {0, 4, 512, 513, 514, 515, 516};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    gHost = new ModuleHost();  // lives for the whole run
    PF_OutData out{};
    // Global and parameter setup run once; a failure there aborts before any input runs.
    if (gHost->command(PF_Cmd_GLOBAL_SETUP, &out) != 0 || gHost->setupParams(&out) != 0) fail("setup failed");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    ModuleHost& host = *gHost;
    // Reset for each input, so no project state or suite count carries over from the input before.
    host.resetProject();
    host.resetLedger();
    FaultPlan faults;
    // One input in four fails one named operation, at a count from 1 to 8, with one of three
    // codes.
    if (in.ConsumeIntegralInRange(0, 3) == 0) {
        faults.failOperation = kFaultableOperations[in.ConsumeIntegralInRange<std::size_t>(0, std::size(kFaultableOperations) - 1)];
        faults.failAt = in.ConsumeIntegralInRange(1, 8);
        faults.failWith = in.PickValueInArray({4, 512, 516});
    }
    host.setFaults(faults);

    // Mostly small worlds keep the run fast; some reach 512 x 512.
    const int limit = in.ConsumeIntegralInRange(0, 7) == 0 ? 512 : 48;
    // Zero is allowed for either side, so empty worlds are exercised too.
    const int width = in.ConsumeIntegralInRange(0, limit);
    const int height = in.ConsumeIntegralInRange(0, limit);
    HostWorld layer(width, height, in.ConsumeIntegralInRange(0, 3) * 4);
    const std::uint8_t shade = in.ConsumeIntegral<std::uint8_t>();
    layer.fillPixels(shade);
    ParamArray params(host.registeredParams(), layer.world());
    Project& project = host.project();
    project.effectLayer->name = in.ConsumeRandomLengthString(40);
    project.effectLayer->sourceName = in.ConsumeRandomLengthString(40);
    project.effectName = in.ConsumeRandomLengthString(40);
    project.unterminatedNames = in.ConsumeBool();

    PF_InData inData = host.inData();
    // Numerator from -2 to 4 and denominator from 0 to 8, so zero and negative scales are
    // included.
    inData.downsample_x = {in.ConsumeIntegralInRange<A_long>(-2, 4), in.ConsumeIntegralInRange<A_u_long>(0, 8)};
    // The hint may begin up to 8 pixels left of or above the origin and end up to 8 pixels beyond
    // the largest layer size.
    inData.extent_hint = {in.ConsumeIntegralInRange(-8, 8), in.ConsumeIntegralInRange(-8, 8),
                          in.ConsumeIntegralInRange(0, limit + 8), in.ConsumeIntegralInRange(0, limit + 8)};
    // Taken before any command and compared at the end, to catch any command that writes to the
    // input layer.
    const std::uint64_t layerChecksum = layer.pixelChecksum();

    const int commands = in.ConsumeIntegralInRange(1, 6);
    // Stops early once the bytes run out, rather than running commands on values drawn from an
    // empty input.
    for (int c = 0; c < commands && in.remaining_bytes() > 0; ++c) {
        const int mutations = in.ConsumeIntegralInRange(0, 6);
        for (int m = 0; m < mutations; ++m) mutateParam(in, params);
        PF_OutData out{};
        PF_Err result = 0;
        // Render takes two of the six cases, so it runs most often.
        switch (in.ConsumeIntegralInRange(0, 5)) {
            case 0:
            case 1: {
                // The output has the layer's size; guardsIntact checks the memory around its
                // pixels afterwards.
                HostWorld output(width, height, in.ConsumeIntegralInRange(0, 2) * 8);
                result = host.command(inData, PF_Cmd_RENDER, &out, params.data(), &output.world());
                if (!output.guardsIntact()) fail("render wrote outside the output's pixels");
                break;
            }
            case 2: result = host.command(inData, PF_Cmd_UPDATE_PARAMS_UI, &out, params.data()); break;
            case 3: {
                // param_index from -3 to 70 reaches beyond the parameter list; half the time one
                // of five fixed indices replaces it.
                PF_UserChangedParamExtra extra{in.ConsumeIntegralInRange(-3, 70)};
                if (in.ConsumeBool()) extra.param_index = in.PickValueInArray({3, 7, 12, 29, 33});
                result = host.command(inData, PF_Cmd_USER_CHANGED_PARAM, &out, params.data(), nullptr, &extra);
                break;
            }
            case 4: result = host.command(inData, PF_Cmd_ABOUT, &out); break;
            // Any command number from -5 to 40, unknown ones included.
            default: result = host.command(inData, in.ConsumeIntegralInRange(-5, 40), &out, params.data()); break;
        }
        if (!kKnownResults.count(result)) fail("unknown result " + std::to_string(result));
    }

    // After all commands: every acquired suite released, every stream and effect handle disposed,
    // no problem recorded by the project, and the last undo group closed.
    const HostLedger ledger = host.ledger();
    if (ledger.outstandingSuites() != 0) fail("suites not released");
    if (project.liveStreams() != 0) fail("streams not disposed");
    if (project.liveEffects() != 0) fail("effect handles not disposed");
    if (!project.problems.empty()) fail(project.problems.front());
    if (!project.undoGroups.empty() && !project.undoGroups.back().closed) fail("undo group left open");
    if (layer.pixelChecksum() != layerChecksum) fail("the input layer was written");
    return 0;
}
