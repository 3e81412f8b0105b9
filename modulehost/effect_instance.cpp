/*
 * Drives one effect instance through the test host. The constructor sends global setup, then
 * parameter setup, and only then builds the parameter array from what the effect registered, over
 * the layer's world. Later commands reuse the instance's own input record, and setDownsample keeps
 * its extent hint and ratio in step with the resampled layer. render wraps the bare render command
 * in checks on the output guards and the input pixels.
 */
#include "modulehost/effect_instance.h"

#include <cstdint>
#include <stdexcept>


EffectInstance::EffectInstance(ModuleHost& host, std::unique_ptr<HostWorld> layer)
    : host_(host), layer_(std::move(layer)), in_(host.inData()) {
    PF_OutData out{};
    if (const PF_Err err = host_.command(PF_Cmd_GLOBAL_SETUP, &out)) throw EffectSetupError("global setup failed", err);
    if (const PF_Err err = host_.setupParams(&out)) throw EffectSetupError("parameter setup failed", err);
    params_ = std::make_unique<ParamArray>(host_.registeredParams(), layer_->world());
    in_.extent_hint = layer_->world().extent_hint;
}

EffectInstance::EffectInstance(ModuleHost& host, int width, int height)
    : EffectInstance(host, std::make_unique<HostWorld>(width, height)) {}

void EffectInstance::setDownsample(int n) { setDownsample(PF_RationalScale{1, static_cast<A_u_long>(n)}); }

void EffectInstance::setDownsample(PF_RationalScale scale) {
    const std::int64_t num = scale.num;
    const std::int64_t den = scale.den;
    // For scale {2, 3} and a 10-pixel side, scaled gives (20 + 3 - 1) / 3 = 7 pixels, and output
    // pixel 6 reads source pixel 6 * 3 / 2 = 9, the last one; the 64-bit operands hold size * num.
    const auto scaled = [&](int size) { return static_cast<int>((size * num + den - 1) / den); };
    const auto source = [&](int at) { return static_cast<int>(at * den / num); };
    auto small = std::make_unique<HostWorld>(scaled(layer_->width()), scaled(layer_->height()));
    for (int y = 0; y < small->height(); ++y) {
        for (int x = 0; x < small->width(); ++x) small->at(x, y) = layer_->at(source(x), source(y));
    }
    layer_ = std::move(small);
    // Parameter 0, the input layer, is then pointed at the new world so later renders read the
    // resampled pixels.
    params_->scalePoints(static_cast<double>(num) / static_cast<double>(den));
    (*params_)[0].u.ld = layer_->world();
    in_.downsample_x = in_.downsample_y = scale;
    in_.extent_hint = layer_->world().extent_hint;
}

std::unique_ptr<HostWorld> EffectInstance::newOutput(int rowPadding) const {
    return std::make_unique<HostWorld>(layer_->width(), layer_->height(), rowPadding);
}

PF_Err EffectInstance::renderCommand(HostWorld& output, ParamArray& params) const {
    PF_OutData out{};
    return host_.command(in_, PF_Cmd_RENDER, &out, params.data(), &output.world());
}

PF_Err EffectInstance::render(HostWorld& output) {
    // The checksum is taken before the command so any write to the layer shows as a change; the
    // effect's own code is returned only when both checks pass.
    const std::uint64_t layerBefore = layer_->pixelChecksum();
    const PF_Err err = renderCommand(output, *params_);
    // A host would be corrupted by either; no test may pass over it.
    if (!output.guardsIntact()) throw std::logic_error("the render wrote outside the output world's pixels");
    if (layer_->pixelChecksum() != layerBefore) throw std::logic_error("the render wrote into the input layer");
    return err;
}

PF_Err EffectInstance::updateParamsUI() {
    PF_OutData out{};
    return host_.command(in_, PF_Cmd_UPDATE_PARAMS_UI, &out, params_->data());
}

PF_Err EffectInstance::userChangedParam(int index) {
    PF_OutData out{};
    PF_UserChangedParamExtra extra{index};
    return host_.command(in_, PF_Cmd_USER_CHANGED_PARAM, &out, params_->data(), nullptr, &extra);
}
