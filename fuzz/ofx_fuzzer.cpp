// Fuzzes the OFX plug-in as an OpenFX host drives it: the input chooses a
// context, a project, every parameter's value (NaN, infinities and values
// far outside their ranges among them), and a run of actions with their
// arguments: renders with any scale, window, field and image layout
// (bounds anywhere, negative or padded rows, any depth, a missing source),
// instance changes of any parameter, clip preferences, regions of
// definition, sequence renders. A crash, a sanitizer report or a fault
// the test host reports (a property misused, a trapped call, a write
// outside the output image or into the source) fails.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstdlib>
#include <limits>

#include "ofxtesthost/ofx_test_host.h"

namespace {

double anyDouble(FuzzedDataProvider& in) {
    switch (in.ConsumeIntegralInRange(0, 5)) {
        case 0: return std::numeric_limits<double>::quiet_NaN();
        case 1: return in.ConsumeBool() ? std::numeric_limits<double>::infinity() : -1e300;
        case 2: return in.ConsumeFloatingPointInRange(-10.0, 10.0);
        case 3: return in.ConsumeFloatingPointInRange(-1e6, 1e6);
        default: return in.ConsumeProbability<double>();
    }
}

int anyInt(FuzzedDataProvider& in) {
    return in.ConsumeBool() ? in.ConsumeIntegralInRange(-2, 12) : in.ConsumeIntegral<int>();
}

void setAnyValue(FuzzedDataProvider& in, OfxInstance& instance, OfxParam& param) {
    if (param.dimension == 0) return;
    if (param.valueType == PropertyType::kInt) {
        instance.setValue(param.name, anyInt(in));
    } else if (param.valueType == PropertyType::kDouble) {
        std::vector<double> values;
        for (int i = 0; i < param.dimension; ++i) values.push_back(anyDouble(in));
        instance.setValue(param.name, values);
    }
}

PixelDepth anyDepth(FuzzedDataProvider& in) {
    return in.PickValueInArray({PixelDepth::kByte, PixelDepth::kShort, PixelDepth::kFloat});
}

ImageLayout anyLayout(FuzzedDataProvider& in, PixelDepth depth) {
    ImageLayout layout;
    layout.depth = depth;
    const int x = in.ConsumeIntegralInRange(-8, 8), y = in.ConsumeIntegralInRange(-8, 8);
    layout.bounds = {x, y, x + in.ConsumeIntegralInRange(0, 48), y + in.ConsumeIntegralInRange(0, 27)};
    layout.negativeRowBytes = in.ConsumeBool();
    layout.rowPadding = in.ConsumeIntegralInRange(0, 8);
    return layout;
}

OfxStatus render(FuzzedDataProvider& in, OfxInstance& instance) {
    const PixelDepth depth = in.ConsumeBool() ? instance.project().depth : anyDepth(in);
    HostImage output(anyLayout(in, depth));
    HostImage source(anyLayout(in, depth));
    RenderRequest request;
    request.output = in.ConsumeProbability<double>() < 0.95 ? &output : nullptr;
    request.source = in.ConsumeBool() ? &source : nullptr;
    request.window = {in.ConsumeIntegralInRange(-10, 60), in.ConsumeIntegralInRange(-10, 40),
                      in.ConsumeIntegralInRange(-10, 60), in.ConsumeIntegralInRange(-10, 40)};
    request.scale = in.PickValueInArray({1.0, 0.5, 0.25, 2.0, 0.0, -1.0, std::numeric_limits<double>::quiet_NaN(),
                                         std::numeric_limits<double>::infinity(), 1e-300});
    if (in.ConsumeBool()) request.scale = in.ConsumeFloatingPointInRange(0.01, 4.0);
    request.field = in.PickValueInArray({kOfxImageFieldNone, kOfxImageFieldBoth, kOfxImageFieldLower,
                                         kOfxImageFieldUpper, "OfxFieldNonsense"});
    return instance.render(request);
}

// A run of actions on a created instance, as long as the input lasts.
void act(FuzzedDataProvider& in, OfxInstance& instance, const std::vector<OfxParam*>& params) {
    while (in.remaining_bytes() > 0) {
        switch (in.ConsumeIntegralInRange(0, 5)) {
            case 0: render(in, instance); break;
            case 1: {
                if (params.empty()) break;
                OfxParam* param = params[in.ConsumeIntegralInRange<std::size_t>(0, params.size() - 1)];
                setAnyValue(in, instance, *param);
                instance.changed(param->name, in.PickValueInArray({kOfxChangeUserEdited, kOfxChangePluginEdited,
                                                                    kOfxChangeTime}));
                break;
            }
            case 2: instance.clipPreferences(); break;
            case 3: {
                OfxRectD region;
                instance.regionOfDefinition(in.PickValueInArray({1.0, 0.5, 0.0, -2.0}), &region);
                break;
            }
            case 4: {
                PropertySet args("arguments of a sequence render", false);
                args.setDoubles(kOfxImageEffectPropFrameRange, {anyDouble(in), anyDouble(in)});
                args.setDouble(kOfxImageEffectPropFrameStep, anyDouble(in));
                args.setInt(kOfxPropIsInteractive, in.ConsumeBool());
                args.setDoubles(kOfxImageEffectPropRenderScale, {anyDouble(in), anyDouble(in)});
                instance.action(in.ConsumeBool() ? kOfxImageEffectActionBeginSequenceRender
                                                  : kOfxImageEffectActionEndSequenceRender,
                                 &args);
                break;
            }
            default: instance.action(kOfxActionPurgeCaches); break;
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // One host and one loaded plug-in for the whole run, as a compositing
    // host keeps a binary loaded; instances come and go.
    static OfxTestHost host;
    host.resetLedger();  // each input's own calls only: the list would grow without end
    FuzzedDataProvider in(data, size);
    ProjectSetup project;
    project.width = in.ConsumeIntegralInRange(1, 48);
    project.height = in.ConsumeIntegralInRange(1, 27);
    project.pixelAspectRatio = in.PickValueInArray({1.0, 0.9, 2.0, 1.4587});
    project.originX = in.ConsumeIntegralInRange(-5, 5);
    project.originY = in.ConsumeIntegralInRange(-5, 5);
    project.depth = anyDepth(in);
    project.sourcePremultiplication =
        in.PickValueInArray({kOfxImageUnPreMultiplied, kOfxImagePreMultiplied, kOfxImageOpaque});
    const char* context = in.PickValueInArray(
        {kOfxImageEffectContextFilter, kOfxImageEffectContextGenerator, kOfxImageEffectContextGeneral});
    project.sourceConnected = in.ConsumeBool();
    auto instance = host.newInstance(context, project);
    std::vector<OfxParam*> params;
    for (const auto& param : instance->effect().params.params) params.push_back(param.get());
    for (OfxParam* param : params) {
        if (in.ConsumeBool()) setAnyValue(in, *instance, *param);
    }
    if (instance->create() == kOfxStatOK) {
        act(in, *instance, params);
        instance->destroy();
    }
    const OfxLedger ledger = host.ledger();
    if (ledger.outstandingImages() != 0 || ledger.outstandingMemory() != 0 || ledger.outstandingMutexes() != 0) {
        std::fprintf(stderr, "the plug-in left %d images, %d memory blocks, %d mutexes\n", ledger.outstandingImages(),
                     ledger.outstandingMemory(), ledger.outstandingMutexes());
        std::abort();
    }
    return 0;
}
