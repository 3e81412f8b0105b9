/*
 * Loads an OFX plug-in binary, hands it a host record, and drives its actions for tests.
 * OfxTestHost checks the binary's exports and binds plug-in 0. It loads and describes lazily when
 * the first instance is asked for, then describes each context once. Every action goes through
 * send, which makes this host current on the thread, registers the argument property sets as
 * handles, and turns any fault recorded during the call into an exception. The ledger, the fault
 * plan and the handed-out objects are guarded by one mutex. OfxInstance builds an instance from a
 * context descriptor and checks the image buffers around each render.
 */
#include "ofxtesthost/ofx_test_host.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <stdexcept>

#include "ofxtesthost/ofx_suites.h"

#ifndef VELTRACE_OFX_PLUGIN_PATH
#define VELTRACE_OFX_PLUGIN_PATH "Veltrace.ofx"  // a Windows test host finds it beside itself
#endif

std::string defaultOfxPluginPath() {
    // An empty VELTRACE_OFX_PLUGIN counts as unset, so the path compiled into the build is used.
    const char* path = std::getenv("VELTRACE_OFX_PLUGIN");
    return path && *path ? path : VELTRACE_OFX_PLUGIN_PATH;
}

// Canonical coordinates: only x is scaled by the pixel aspect ratio. For example, originX 10,
// width 100 and aspect 2 give x1 20 and x2 220, while y runs from originY to originY plus height.
OfxRectD projectExtent(const ProjectSetup& project) {
    const double x = project.originX * project.pixelAspectRatio, y = project.originY;
    return {x, y, x + project.width * project.pixelAspectRatio, y + project.height};
}

// Pixel bounds at a render scale, with no aspect ratio applied. Near edges are floored and far
// edges ceiled so a partly covered pixel is kept; width 101 at scale 0.5 gives x2 = ceil(50.5) =
// 51. The negated test also rejects NaN.
OfxRectI projectPixels(const ProjectSetup& project, double scale) {
    // A scale no host would send (the fuzzer's) gives an empty region.
    if (!(scale > 0 && scale <= 1e3)) return {0, 0, 0, 0};
    return {int(std::floor(project.originX * scale)), int(std::floor(project.originY * scale)),
            int(std::ceil((project.originX + project.width) * scale)),
            int(std::ceil((project.originY + project.height) * scale))};
}

namespace {

using GetNumberOfPlugins = int (*)();
using GetPlugin = OfxPlugin* (*)(int);
using SetHost = OfxStatus (*)(const OfxHost*);

// What this host offers, as a compositing host that renders on the CPU
// says it: the three contexts of a drawing effect, RGBA and alpha, tiles
// and multi-resolution, several clip depths, no overlays.
void describeHost(PropertySet& p) {
    p.setString(kOfxPropType, kOfxTypeImageEffectHost);
    p.setString(kOfxPropName, "org.veltrace.ofxtesthost");
    p.setString(kOfxPropLabel, "Veltrace OFX test host");
    p.setInts(kOfxPropAPIVersion, {1, 4});
    p.setInts(kOfxPropVersion, {1, 0, 0});
    p.setString(kOfxPropVersionLabel, "1.0");
    p.setInt(kOfxImageEffectHostPropIsBackground, 0);
    p.setInt(kOfxImageEffectPropSupportsOverlays, 0);
    p.setInt(kOfxImageEffectPropSupportsMultiResolution, 1);
    p.setInt(kOfxImageEffectPropSupportsTiles, 1);
    p.setInt(kOfxImageEffectPropTemporalClipAccess, 0);
    p.setStrings(kOfxImageEffectPropSupportedComponents, {kOfxImageComponentRGBA, kOfxImageComponentAlpha});
    p.setStrings(kOfxImageEffectPropSupportedContexts,
                 {kOfxImageEffectContextFilter, kOfxImageEffectContextGenerator, kOfxImageEffectContextGeneral});
    p.setStrings(kOfxImageEffectPropSupportedPixelDepths, {kOfxBitDepthByte, kOfxBitDepthShort, kOfxBitDepthFloat});
    p.setInt(kOfxImageEffectPropSupportsMultipleClipDepths, 1);
    p.setInt(kOfxImageEffectPropSupportsMultipleClipPARs, 0);
    p.setInt(kOfxImageEffectInstancePropSequentialRender, 0);
    p.setString(kOfxImageEffectHostPropNativeOrigin, kOfxHostNativeOriginBottomLeft);
    // Under the OFX property rules, -1 means no limit on parameters and 0 pages means paged layout
    // is not offered.
    p.setInt(kOfxParamHostPropMaxParameters, -1);
    p.setInt(kOfxParamHostPropMaxPages, 0);
    p.setInt(kOfxParamHostPropSupportsCustomInteract, 0);
    p.setInt(kOfxParamHostPropSupportsStrChoice, 0);
}

// What the plug-in may change on a parameter instance.
const char* const kParamWritableOnInstance[] = {
    kOfxParamPropSecret,     kOfxParamPropEnabled,          kOfxPropLabel,              kOfxPropShortLabel,
    kOfxPropLongLabel,       kOfxParamPropHint,             kOfxParamPropDisplayMin,    kOfxParamPropDisplayMax,
    kOfxParamPropMin,        kOfxParamPropMax,              kOfxParamPropIncrement,     kOfxParamPropDigits,
    kOfxParamPropDataPtr,    kOfxParamPropEvaluateOnChange, kOfxParamPropChoiceOption, kOfxParamPropGroupOpen,
};

// A parameter's default as its value: a spatial default given normalised
// becomes canonical coordinates of the project.
std::vector<PropertyValue> defaultValue(const OfxParam& param, const ProjectSetup& project) {
    // Builds one entry per dimension, in the parameter's value type. A default the plug-in never
    // set becomes 0, an empty string or 0.0. Every type other than int and string is read as
    // double.
    std::vector<PropertyValue> value;
    for (int i = 0; i < param.dimension; ++i) {
        switch (param.valueType) {
            case PropertyType::kInt: value.emplace_back(param.props.getInt(kOfxParamPropDefault, i).value_or(0)); break;
            case PropertyType::kString:
                value.emplace_back(param.props.getString(kOfxParamPropDefault, i).value_or(""));
                break;
            default: value.emplace_back(param.props.getDouble(kOfxParamPropDefault, i).value_or(0.0)); break;
        }
    }
    // An absent coordinate-system property compares unequal, so only double parameters that
    // declare normalised defaults are converted.
    if (param.props.getString(kOfxParamPropDefaultCoordinateSystem) == std::string(kOfxParamCoordinatesNormalised) &&
        param.valueType == PropertyType::kDouble) {
        const OfxRectD extent = projectExtent(project);
        const double size[2] = {extent.x2 - extent.x1, extent.y2 - extent.y1}, offset[2] = {extent.x1, extent.y1};
        const std::string kind = param.props.getString(kOfxParamPropDoubleType).value_or("");
        const bool y = kind == kOfxParamDoubleTypeY || kind == kOfxParamDoubleTypeYAbsolute;
        // Positions are measured from the project's corner; sizes are not.
        const bool position = kind == kOfxParamDoubleTypeXAbsolute || kind == kOfxParamDoubleTypeYAbsolute ||
                              kind == kOfxParamDoubleTypeXYAbsolute;
        for (std::size_t i = 0; i < value.size(); ++i) {
            // Y kinds always use the height. Other kinds alternate x and y by index, so an XY
            // absolute default of {0.5, 0.5} in a 1920x1080 project at offset 0 becomes {960,
            // 540}.
            const std::size_t axis = y ? 1 : i % 2;
            value[i] = std::get<double>(value[i]) * size[axis] + (position ? offset[axis] : 0.0);
        }
    }
    return value;
}

}  // namespace

// The host property set is registered as a handle before it is filled in. Its handle goes into
// hostRecord_, which both OfxSetHost and the plug-in's setHost receive.
OfxTestHost::OfxTestHost(const std::string& path)
    : hostProps_("host", false),
      hostPropsHandle_(registry_, &hostProps_, HandleKind::kPropertySet),
      module_(path) {
    describeHost(hostProps_);
    hostRecord_.host = handleOf<OfxPropertySetHandle>(&hostProps_);
    hostRecord_.fetchSuite = &fetchOfxSuite;
    // Each lookup may yield null. Only the count and get functions are required; OfxSetHost is
    // optional.
    const auto count = reinterpret_cast<GetNumberOfPlugins>(module_.symbol("OfxGetNumberOfPlugins"));
    const auto get = reinterpret_cast<GetPlugin>(module_.symbol("OfxGetPlugin"));
    const auto setHost = reinterpret_cast<SetHost>(module_.symbol("OfxSetHost"));
    if (!count || !get) throw std::runtime_error(path + " lacks OfxGetNumberOfPlugins or OfxGetPlugin");
    // The scope is entered before OfxSetHost, so suite calls made while the host is being set
    // resolve to this host.
    const CurrentOfxHost scope(this);
    exportsSetHost_ = setHost != nullptr;
    if (setHost && setHost(&hostRecord_) != kOfxStatOK) throw std::runtime_error(path + ": OfxSetHost refused the host");
    pluginCount_ = count();
    if (pluginCount_ < 1) throw std::runtime_error(path + " holds no plug-in");
    // Only the first plug-in in the binary is ever bound, whatever the count.
    plugin_ = get(0);
    if (!plugin_ || !plugin_->pluginApi || std::strcmp(plugin_->pluginApi, kOfxImageEffectPluginApi) != 0 ||
        plugin_->apiVersion != kOfxImageEffectPluginApiVersion || !plugin_->setHost || !plugin_->mainEntry) {
        throw std::runtime_error(path + ": plug-in 0 is no image effect of API version 1");
    }
    plugin_->setHost(&hostRecord_);
}

// Unload is sent only after a successful load.
OfxTestHost::~OfxTestHost() {
    if (loaded_) {
        try {
            unload();
        } catch (const std::exception&) {
            // A fault during unload in a destructor has nowhere to go.
        }
    }
}

// Each action runs with this host current. The argument sets are registered only for the call,
// because the optionals unregister them on return.
OfxStatus OfxTestHost::send(const char* action, const void* handle, PropertySet* in, PropertySet* out) {
    const CurrentOfxHost scope(this);
    // The arguments are live handles for the action's length.
    std::optional<Registered> inHandle, outHandle;
    if (in) inHandle.emplace(registry_, in, HandleKind::kPropertySet);
    if (out) outHandle.emplace(registry_, out, HandleKind::kPropertySet);
    // Faults are counted before the call. If any are appended during mainEntry, the first new one
    // is thrown as logic_error together with the action name, and the plug-in's status is
    // discarded.
    const std::size_t before = faultCount();
    const OfxStatus status = plugin_->mainEntry(action, handle, in ? handleOf<OfxPropertySetHandle>(in) : nullptr,
                                                out ? handleOf<OfxPropertySetHandle>(out) : nullptr);
    if (faultCount() > before) {
        const std::lock_guard lock(mutex_);
        throw std::logic_error(std::string(action) + ": " + ledger_.faults[before]);
    }
    return status;
}

OfxStatus OfxTestHost::load() {
    const OfxStatus status = send(kOfxActionLoad, nullptr, nullptr, nullptr);
    // kOfxStatReplyDefault counts as loaded, as kOfxStatOK does.
    loaded_ = status == kOfxStatOK || status == kOfxStatReplyDefault;
    return status;
}

OfxStatus OfxTestHost::unload() {
    // The flag is cleared before sending, so an unload that throws is not sent again by the
    // destructor.
    loaded_ = false;
    return send(kOfxActionUnload, nullptr, nullptr, nullptr);
}

OfxStatus OfxTestHost::describe() {
    // A fresh descriptor replaces any earlier one. It gets an empty file path and the image-effect
    // type before the describe action sees it.
    descriptor_ = std::make_unique<OfxEffect>(registry_, false, "");
    descriptor_->props.setString(kOfxPropType, kOfxTypeImageEffect);
    descriptor_->props.setString(kOfxPluginPropFilePath, "");
    return send(kOfxActionDescribe, handleOf<OfxImageEffectHandle>(descriptor_.get()), nullptr, nullptr);
}

OfxStatus OfxTestHost::describeInContext(const std::string& context) {
    if (!descriptor_) throw std::logic_error("describe in context before describe");
    auto effect = std::make_unique<OfxEffect>(registry_, false, context);
    // Each context starts from a copy of the describe action's properties, so describe must come
    // first.
    effect->props = descriptor_->props.copyAs("effect descriptor in " + context, true);
    PropertySet in("arguments of describe in context", false);
    in.setString(kOfxImageEffectPropContext, context);
    const OfxStatus status = send(kOfxImageEffectActionDescribeInContext,
                                  handleOf<OfxImageEffectHandle>(effect.get()), &in, nullptr);
    // The context's effect is stored whatever the status.
    contexts_[context] = std::move(effect);
    return status;
}

// at throws std::out_of_range for a context that was never described.
const OfxEffect& OfxTestHost::descriptor(const std::string& context) const { return *contexts_.at(context); }

std::unique_ptr<OfxInstance> OfxTestHost::newInstance(const std::string& context, const ProjectSetup& project) {
    // Load and describe run only until a load succeeds. Here only kOfxStatOK lets the build go on.
    if (!loaded_) {
        if (load() != kOfxStatOK) throw std::runtime_error("the load action failed");
        if (describe() != kOfxStatOK) throw std::runtime_error("the describe action failed");
    }
    // A context is described on first request only; later instances reuse the stored descriptor.
    if (!contexts_.count(context) && describeInContext(context) != kOfxStatOK) {
        throw std::runtime_error("describe in context " + context + " failed");
    }
    return std::make_unique<OfxInstance>(*this, *contexts_.at(context), project);
}

// The instance is fully opened: it is created, then its clip preferences are gathered. Both steps
// accept kOfxStatReplyDefault. If clip preferences fail after a successful create, the destructor
// of the discarded instance sends destroy.
std::unique_ptr<OfxInstance> OfxTestHost::open(const std::string& context, const ProjectSetup& project) {
    auto instance = newInstance(context, project);
    if (const OfxStatus s = instance->create(); s != kOfxStatOK && s != kOfxStatReplyDefault) {
        throw std::runtime_error("create instance failed");
    }
    if (const OfxStatus s = instance->clipPreferences(); s != kOfxStatOK && s != kOfxStatReplyDefault) {
        throw std::runtime_error("the clip preferences action failed");
    }
    return instance;
}

OfxStatus OfxTestHost::sendChanged(OfxEffect& instance, const std::string& name, const std::string& reason) {
    // The change is typed as a clip when the instance has a clip of that name, so a clip wins over
    // a parameter with the same name.
    const bool clip = instance.clip(name) != nullptr;
    PropertySet begin("arguments of begin instance changed", false);
    begin.setString(kOfxPropChangeReason, reason);
    PropertySet changed("arguments of instance changed", false);
    changed.setString(kOfxPropType, clip ? kOfxTypeClip : kOfxTypeParameter);
    changed.setString(kOfxPropName, name);
    changed.setString(kOfxPropChangeReason, reason);
    changed.setDouble(kOfxPropTime, 0);
    changed.setDoubles(kOfxImageEffectPropRenderScale, {1, 1});
    PropertySet end("arguments of end instance changed", false);
    end.setString(kOfxPropChangeReason, reason);
    const void* handle = handleOf<OfxImageEffectHandle>(&instance);
    const auto failed = [](OfxStatus s) { return s != kOfxStatOK && s != kOfxStatReplyDefault; };
    const OfxStatus beginStatus = send(kOfxActionBeginInstanceChanged, handle, &begin, nullptr);
    // If begin fails, neither the change nor the end is sent.
    if (failed(beginStatus)) return beginStatus;
    const OfxStatus status = send(kOfxActionInstanceChanged, handle, &changed, nullptr);
    // The end is sent even when the change itself failed.
    const OfxStatus endStatus = send(kOfxActionEndInstanceChanged, handle, &end, nullptr);
    // The change's own answer, unless the bracket around it failed.
    return failed(status) || !failed(endStatus) ? status : endStatus;
}

// Returns a copy taken under the lock, so the caller reads a consistent snapshot while plug-in
// threads go on writing.
OfxLedger OfxTestHost::ledger() const {
    const std::lock_guard lock(mutex_);
    return ledger_;
}

void OfxTestHost::resetLedger() {
    const std::lock_guard lock(mutex_);
    ledger_ = OfxLedger{};
}

void OfxTestHost::setFaults(const OfxFaultPlan& faults) {
    const std::lock_guard lock(mutex_);
    faults_ = faults;
}

OfxStatus OfxTestHost::enter(const char* call) {
    const std::lock_guard lock(mutex_);
    // Counts are per call name and start at 1. With failAt 2, only the second call of failCall
    // returns failWith; the first and third return OK.
    const int n = ++ledger_.calls[call];
    ledger_.sequence.emplace_back(call);
    return faults_.failCall == call && faults_.failAt == n ? faults_.failWith : kOfxStatOK;
}

void OfxTestHost::fault(const std::string& what) {
    const std::lock_guard lock(mutex_);
    ledger_.faults.push_back(what);
}

// The callback runs while mutex_ is held, so it must not call back into members that lock it.
void OfxTestHost::note(void (*change)(OfxLedger&)) {
    const std::lock_guard lock(mutex_);
    change(ledger_);
}

void OfxTestHost::noteMessage(const std::string& message) {
    const std::lock_guard lock(mutex_);
    ledger_.messages.push_back(message);
}

// Matches the key exactly against each entry of the fault plan.
bool OfxTestHost::suiteMissing(const std::string& key) const {
    const std::lock_guard lock(mutex_);
    for (const std::string& missing : faults_.missingSuites) {
        if (missing == key) return true;
    }
    return false;
}

void OfxTestHost::noteSuite(const std::string& key) {
    const std::lock_guard lock(mutex_);
    ledger_.suitesFetched.push_back(key);
}

// An object already kept under the same key is replaced.
void OfxTestHost::keep(const void* key, std::shared_ptr<void> object) {
    const std::lock_guard lock(mutex_);
    handedOut_[key] = std::move(object);
}

// The object is declared before the guard, so it is destroyed after the guard releases the mutex.
// An unknown key returns false and frees nothing.
bool OfxTestHost::drop(const void* key) {
    std::shared_ptr<void> object;  // freed outside the lock: it may unregister a handle
    const std::lock_guard lock(mutex_);
    const auto it = handedOut_.find(key);
    if (it == handedOut_.end()) return false;
    object = std::move(it->second);
    handedOut_.erase(it);
    return true;
}

std::size_t OfxTestHost::faultCount() const {
    const std::lock_guard lock(mutex_);
    return ledger_.faults.size();
}

// ---- instances ----

OfxInstance::OfxInstance(OfxTestHost& host, const OfxEffect& descriptor, const ProjectSetup& project)
    : host_(host), effect_(host.registry(), true, descriptor.context) {
    // The instance starts from the descriptor's properties and then gets its instance type,
    // context and the project settings.
    effect_.project = project;
    PropertySet& p = effect_.props;
    p = descriptor.props.copyAs("effect instance", false);
    p.setString(kOfxPropType, kOfxTypeImageEffectInstance);
    p.setString(kOfxImageEffectPropContext, descriptor.context);
    // Instance data starts as null and is the property the plug-in is allowed to write.
    p.setPointer(kOfxPropInstanceData, nullptr);
    p.allowPluginWrite(kOfxPropInstanceData);
    const OfxRectD extent = projectExtent(project);
    // Size and offset come from the canonical extent, while the extent property holds the far
    // corner. Origin (10, 0), size 100x50 and aspect 1 give size {100, 50}, offset {10, 0} and
    // extent {110, 50}.
    p.setDoubles(kOfxImageEffectPropProjectSize, {extent.x2 - extent.x1, extent.y2 - extent.y1});
    p.setDoubles(kOfxImageEffectPropProjectOffset, {extent.x1, extent.y1});
    p.setDoubles(kOfxImageEffectPropProjectExtent, {extent.x2, extent.y2});
    p.setDouble(kOfxImageEffectPropProjectPixelAspectRatio, project.pixelAspectRatio);
    p.setDouble(kOfxImageEffectInstancePropEffectDuration, 1);
    p.setInt(kOfxImageEffectInstancePropSequentialRender, 0);
    p.setDouble(kOfxImageEffectPropFrameRate, 25);
    p.setInt(kOfxPropIsInteractive, 0);
    // The descriptor's word on tiles stands; absent, a plug-in supports them.
    if (!p.has(kOfxImageEffectPropSupportsTiles)) p.setInt(kOfxImageEffectPropSupportsTiles, 1);

    for (const auto& clipDescriptor : descriptor.clips) {
        PropertySet c = clipDescriptor->props.copyAs("clip " + clipDescriptor->name, false);
        // Every clip other than the output counts as a source. Sources take the project's
        // premultiplication and connection; the output is always premultiplied and connected.
        const bool source = clipDescriptor->name != kOfxImageEffectOutputClipName;
        c.setString(kOfxImageEffectPropPixelDepth, depthString(project.depth));
        c.setString(kOfxImageEffectPropComponents, kOfxImageComponentRGBA);
        c.setString(kOfxImageClipPropUnmappedPixelDepth, depthString(project.depth));
        c.setString(kOfxImageClipPropUnmappedComponents, kOfxImageComponentRGBA);
        c.setString(kOfxImageEffectPropPreMultiplication,
                    source ? project.sourcePremultiplication : std::string(kOfxImagePreMultiplied));
        c.setDouble(kOfxImagePropPixelAspectRatio, project.pixelAspectRatio);
        c.setDouble(kOfxImageEffectPropFrameRate, 25);
        c.setDoubles(kOfxImageEffectPropFrameRange, {0, 0});
        c.setInt(kOfxImageClipPropConnected, source ? project.sourceConnected : 1);
        c.setString(kOfxImageClipPropFieldOrder, kOfxImageFieldNone);
        c.setInt(kOfxImageClipPropContinuousSamples, 0);
        effect_.clips.push_back(std::make_unique<OfxClip>(host.registry(), effect_, clipDescriptor->name, std::move(c)));
    }
    // Parameters are copied from the descriptor and opened to the instance-writable names. Each
    // one gets this effect as owner and its default as its value.
    effect_.params.props = descriptor.params.props.copyAs("parameter set of an instance", false);
    for (const auto& d : descriptor.params.params) {
        auto param = std::make_unique<OfxParam>(host.registry(), d->name, d->type,
                                                d->props.copyAs("parameter " + d->name, false));
        for (const char* name : kParamWritableOnInstance) param->props.allowPluginWrite(name);
        param->owner = &effect_;
        param->value = defaultValue(*d, project);
        effect_.params.params.push_back(std::move(param));
    }
}

OfxInstance::~OfxInstance() {
    // Destroy is sent only after a successful create.
    if (created_) {
        try {
            destroy();
        } catch (const std::exception&) {
            // A fault during destroy in a destructor has nowhere to go.
        }
    }
}

OfxStatus OfxInstance::create() {
    const OfxStatus status = host_.send(kOfxActionCreateInstance, handleOf<OfxImageEffectHandle>(&effect_), nullptr,
                                        nullptr);
    // kOfxStatReplyDefault counts as created, as kOfxStatOK does.
    created_ = status == kOfxStatOK || status == kOfxStatReplyDefault;
    return status;
}

OfxStatus OfxInstance::destroy() {
    // The flag is cleared first, so a destroy that throws is not sent again by the destructor.
    created_ = false;
    return host_.send(kOfxActionDestroyInstance, handleOf<OfxImageEffectHandle>(&effect_), nullptr, nullptr);
}

OfxParam& OfxInstance::param(const std::string& name) {
    OfxParam* p = effect_.params.find(name);
    // An unknown name throws std::out_of_range here and in every accessor built on param.
    if (!p) throw std::out_of_range("no parameter " + name);
    return *p;
}

void OfxInstance::setValue(const std::string& name, const std::vector<double>& values) {
    OfxParam& p = param(name);
    // The count must equal the parameter's dimension, so three values for a two-dimensional
    // parameter throw std::invalid_argument.
    if (p.valueType != PropertyType::kDouble || values.size() != p.value.size()) {
        throw std::invalid_argument(name + " takes " + std::to_string(p.value.size()) + " values of another type");
    }
    for (std::size_t i = 0; i < values.size(); ++i) p.value[i] = values[i];
}

void OfxInstance::setValue(const std::string& name, int value) {
    OfxParam& p = param(name);
    // Only one-dimensional int parameters are accepted.
    if (p.valueType != PropertyType::kInt || p.value.size() != 1) throw std::invalid_argument(name + " is no int");
    p.value[0] = value;
}

std::vector<double> OfxInstance::doubles(const std::string& name) {
    std::vector<double> out;
    // std::get throws std::bad_variant_access if the parameter does not hold doubles.
    for (const PropertyValue& v : param(name).value) out.push_back(std::get<double>(v));
    return out;
}

int OfxInstance::integer(const std::string& name) { return std::get<int>(param(name).value.at(0)); }

// Without the property a parameter is not secret; without the enabled property below it is
// enabled.
bool OfxInstance::secret(const std::string& name) { return param(name).props.getInt(kOfxParamPropSecret).value_or(0); }

bool OfxInstance::enabled(const std::string& name) {
    return param(name).props.getInt(kOfxParamPropEnabled).value_or(1);
}

OfxStatus OfxInstance::changed(const std::string& name, const std::string& reason) {
    return host_.sendChanged(effect_, name, reason);
}

OfxStatus OfxInstance::clipPreferences(PropertySet* out) {
    // The arguments are pre-filled with the host's choices, so the plug-in may leave them
    // untouched. The per-clip keys join the property name and the clip name.
    PropertySet prefs("arguments of clip preferences", true);
    prefs.setString(kOfxImageEffectPropPreMultiplication, kOfxImagePreMultiplied);
    prefs.setInt(kOfxImageClipPropContinuousSamples, 0);
    prefs.setString(kOfxImageClipPropFieldOrder, kOfxImageFieldNone);
    prefs.setDouble(kOfxImageEffectPropFrameRate, 25);
    prefs.setInt("OfxImageEffectFrameVarying", 0);
    for (const auto& clip : effect_.clips) {
        prefs.setString("OfxImageClipPropComponents_" + clip->name, kOfxImageComponentRGBA);
        prefs.setString("OfxImageClipPropDepth_" + clip->name, depthString(effect_.project.depth));
        prefs.setDouble("OfxImageClipPropPAR_" + clip->name, effect_.project.pixelAspectRatio);
    }
    const OfxStatus status = host_.send(kOfxImageEffectActionGetClipPreferences,
                                        handleOf<OfxImageEffectHandle>(&effect_), nullptr, &prefs);
    // Only kOfxStatOK takes the plug-in's premultiplication onto the output clip. If the property
    // has been removed, the output gets an empty string.
    if (status == kOfxStatOK) {
        // The output clip delivers what the plug-in says it makes.
        if (OfxClip* output = effect_.clip(kOfxImageEffectOutputClipName)) {
            output->props.setString(kOfxImageEffectPropPreMultiplication,
                                    prefs.getString(kOfxImageEffectPropPreMultiplication).value_or(""));
        }
    }
    // The caller receives the arguments whatever the status.
    if (out) *out = prefs;
    return status;
}

OfxStatus OfxInstance::regionOfDefinition(double scale, OfxRectD* region) {
    PropertySet in("arguments of region of definition", false);
    in.setDouble(kOfxPropTime, 0);
    in.setDoubles(kOfxImageEffectPropRenderScale, {scale, scale});
    in.setString(kOfxImageEffectPropThumbnailRender, "false");
    PropertySet out("results of region of definition", true);
    const OfxRectD extent = projectExtent(effect_.project);
    // The result is pre-filled with the unscaled project extent, so a plug-in that replies default
    // leaves that extent.
    out.setDoubles(kOfxImageEffectPropRegionOfDefinition, {extent.x1, extent.y1, extent.x2, extent.y2});
    const OfxStatus status = host_.send(kOfxImageEffectActionGetRegionOfDefinition,
                                        handleOf<OfxImageEffectHandle>(&effect_), &in, &out);
    const std::vector<double> r = out.doubles(kOfxImageEffectPropRegionOfDefinition);
    // The region is written only when four values come back; otherwise the caller's rectangle is
    // untouched.
    if (r.size() == 4) *region = {r[0], r[1], r[2], r[3]};
    return status;
}

OfxStatus OfxInstance::renderAction(const RenderRequest& request) {
    PropertySet in("arguments of render", false);
    in.setDouble(kOfxPropTime, request.time);
    in.setString(kOfxImageEffectPropFieldToRender, request.field);
    const OfxRectI& w = request.window;
    in.setInts(kOfxImageEffectPropRenderWindow, {w.x1, w.y1, w.x2, w.y2});
    in.setDoubles(kOfxImageEffectPropRenderScale, {request.scale, request.scale});
    in.setInt(kOfxImageEffectPropSequentialRenderStatus, 0);
    in.setInt(kOfxImageEffectPropInteractiveRenderStatus, 0);
    in.setInt(kOfxImageEffectPropRenderQualityDraft, 0);
    in.setString(kOfxImageEffectPropThumbnailRender, "false");
    // The render scope lives until send returns, so image fetches during the render answer with
    // this request's images.
    const CurrentRender render(effect_, request);
    return host_.send(kOfxImageEffectActionRender, handleOf<OfxImageEffectHandle>(&effect_), &in, nullptr);
}

OfxStatus OfxInstance::render(const RenderRequest& request) {
    // The source checksum is taken before rendering. Without a source, the 0 is never compared.
    const std::uint64_t sourceBefore = request.source ? request.source->checksum() : 0;
    const OfxStatus status = renderAction(request);
    // A host would be corrupted by either; no test may pass over it.
    if (request.output && !request.output->guardsIntact()) {
        throw std::logic_error("the render wrote outside the output image's pixels");
    }
    if (request.source && request.source->checksum() != sourceBefore) {
        throw std::logic_error("the render wrote into the source image");
    }
    return status;
}

// Sends any action to this instance with caller-built arguments, going through the same fault
// checks as the other actions.
OfxStatus OfxInstance::action(const char* action, PropertySet* in, PropertySet* out) {
    return host_.send(action, handleOf<OfxImageEffectHandle>(&effect_), in, out);
}
