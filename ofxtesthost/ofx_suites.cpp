/*
 * Implements the host side of the OFX suites a plug-in fetches: properties, image effect,
 * parameters, memory, multi-threading and messages. Suite functions begin by calling host().enter,
 * which counts the call and can inject a failure. Each handle is then checked against the host's
 * registry before it is cast; misuse is recorded as a fault and an error status is returned.
 * Thread-local state ties the calling thread to its host (CurrentOfxHost) and, during a render, to
 * the instance and request (CurrentRender). Fetched images, memory blocks and mutexes stay alive
 * through host().keep until a matching drop, and the ledger counts them.
 */
#include "ofxtesthost/ofx_suites.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <thread>
#include <utility>

namespace {

// Set only through CurrentOfxHost; each scope saves the previous value and restores it, so nested
// scopes unwind correctly.
thread_local OfxTestHost* tHost = nullptr;
// The render this thread is in, if any: its instance and request.
thread_local const OfxEffect* tRenderInstance = nullptr;
thread_local const RenderRequest* tRender = nullptr;
// Set only in threads started by multiThread; any other thread reports index 0 and not spawned.
thread_local unsigned tThreadIndex = 0;
thread_local bool tSpawned = false;

// With no host there is nowhere to record a fault, so the process aborts instead of returning a
// status.
OfxTestHost& host() {
    if (!tHost) {
        std::fprintf(stderr, "OFX test host: a suite function was called outside every action\n");
        std::abort();
    }
    return *tHost;
}

// Each function's first line: count the call, fail it if the plan says so.
#define VELTRACE_ENTER(call)                                      \
    if (const OfxStatus injected = host().enter(call)) return injected

// Keeps fault and message text from being built from a null pointer.
std::string text(const char* s) { return s ? s : "(null)"; }

// ---- handles ----
template <typename T>
T* object(const void* handle, HandleKind kind, const char* call) {
    // The registry check runs before the cast, so a made-up or released address is reported rather
    // than followed. The const_cast only removes the const that the registry's key type added.
    if (handle && host().registry().valid(handle, kind)) return const_cast<T*>(static_cast<const T*>(handle));
    host().fault(std::string(call) + ": not a live handle");
    return nullptr;
}
PropertySet* propertySet(OfxPropertySetHandle h, const char* call) {
    return object<PropertySet>(h, HandleKind::kPropertySet, call);
}
OfxEffect* effect(OfxImageEffectHandle h, const char* call) { return object<OfxEffect>(h, HandleKind::kEffect, call); }
OfxParam* param(OfxParamHandle h, const char* call) { return object<OfxParam>(h, HandleKind::kParam, call); }

// ---- property suite ----
template <typename T>
OfxStatus propSet(OfxPropertySetHandle h, const char* name, int index, T value, const char* call) {
    // An injected failure is returned before the handle is even looked at.
    VELTRACE_ENTER(call);
    PropertySet* set = propertySet(h, call);
    if (!set) return kOfxStatErrBadHandle;
    // pluginSet fills fault when the plug-in breaks a property rule; the fault is recorded and its
    // status is passed back unchanged.
    std::string fault;
    PropertyValue v;
    if constexpr (std::is_same_v<T, const char*>) {
        // A null string is rejected here instead of being copied into the set.
        if (!value) {
            host().fault(std::string(call) + ": a null string for " + text(name));
            return kOfxStatErrValue;
        }
        v = std::string(value);
    } else {
        v = value;
    }
    const OfxStatus status = set->pluginSet(name, index, std::move(v), &fault);
    if (!fault.empty()) host().fault(std::string(call) + ": " + fault);
    return status;
}

template <typename T>
OfxStatus propSetN(OfxPropertySetHandle h, const char* name, int count, const T* values, const char* call) {
    VELTRACE_ENTER(call);
    // A count of 0 with a null array is accepted and sets nothing; a negative count is a fault.
    if (count < 0 || (count > 0 && !values)) {
        host().fault(std::string(call) + ": " + std::to_string(count) + " values from a null array for " + text(name));
        return kOfxStatErrValue;
    }
    PropertySet* set = propertySet(h, call);
    if (!set) return kOfxStatErrBadHandle;
    for (int i = 0; i < count; ++i) {
        std::string fault;
        PropertyValue v;
        if constexpr (std::is_same_v<T, const char*>) {
            // Null entries in a string array are stored as empty strings.
            v = std::string(values[i] ? values[i] : "");
        } else {
            v = values[i];
        }
        const OfxStatus status = set->pluginSet(name, i, std::move(v), &fault);
        if (!fault.empty()) host().fault(std::string(call) + ": " + fault);
        // Values are set one index at a time and the first failure stops the loop; values already
        // set at lower indices stay in place.
        if (status != kOfxStatOK) return status;
    }
    return kOfxStatOK;
}

// Reads count values from position first into out.
template <typename T>
OfxStatus propGet(OfxPropertySetHandle h, const char* name, int first, int count, T* out, const char* call) {
    VELTRACE_ENTER(call);
    if (!out) {
        host().fault(std::string(call) + ": a null result for " + text(name));
        return kOfxStatErrValue;
    }
    const PropertySet* set = propertySet(h, call);
    if (!set) return kOfxStatErrBadHandle;
    // The requested type follows T: int, double and char* map to their own kinds, and void* stays
    // kPointer. pluginGet is asked for that kind at each index.
    PropertyType type = PropertyType::kPointer;
    if constexpr (std::is_same_v<T, int>) type = PropertyType::kInt;
    if constexpr (std::is_same_v<T, double>) type = PropertyType::kDouble;
    if constexpr (std::is_same_v<T, char*>) type = PropertyType::kString;
    for (int i = 0; i < count; ++i) {
        std::string fault;
        const PropertyValue* v = nullptr;
        // Single getters pass first = i and count = 1; the N getters read count values starting at
        // index 0.
        const OfxStatus status = set->pluginGet(name, first + i, type, &v, &fault);
        if (!fault.empty()) host().fault(std::string(call) + ": " + fault);
        if (status != kOfxStatOK) return status;
        if constexpr (std::is_same_v<T, char*>) {
            // The pointer handed out refers to the string stored in the set, not to a copy, so it
            // stays usable only while that value stays in the set.
            out[i] = const_cast<char*>(std::get<std::string>(*v).c_str());
        } else {
            out[i] = std::get<T>(*v);
        }
    }
    return kOfxStatOK;
}

// The wrappers below differ only in type and in the call name used for fault text and injected
// failures.
OfxStatus propSetPointer(OfxPropertySetHandle h, const char* n, int i, void* v) {
    return propSet(h, n, i, v, "propSetPointer");
}
OfxStatus propSetString(OfxPropertySetHandle h, const char* n, int i, const char* v) {
    return propSet(h, n, i, v, "propSetString");
}
OfxStatus propSetDouble(OfxPropertySetHandle h, const char* n, int i, double v) {
    return propSet(h, n, i, v, "propSetDouble");
}
OfxStatus propSetInt(OfxPropertySetHandle h, const char* n, int i, int v) { return propSet(h, n, i, v, "propSetInt"); }
OfxStatus propSetPointerN(OfxPropertySetHandle h, const char* n, int c, void* const* v) {
    return propSetN(h, n, c, v, "propSetPointerN");
}
OfxStatus propSetStringN(OfxPropertySetHandle h, const char* n, int c, const char* const* v) {
    return propSetN(h, n, c, v, "propSetStringN");
}
OfxStatus propSetDoubleN(OfxPropertySetHandle h, const char* n, int c, const double* v) {
    return propSetN(h, n, c, v, "propSetDoubleN");
}
OfxStatus propSetIntN(OfxPropertySetHandle h, const char* n, int c, const int* v) {
    return propSetN(h, n, c, v, "propSetIntN");
}
OfxStatus propGetPointer(OfxPropertySetHandle h, const char* n, int i, void** v) {
    return propGet(h, n, i, 1, v, "propGetPointer");
}
OfxStatus propGetString(OfxPropertySetHandle h, const char* n, int i, char** v) {
    return propGet(h, n, i, 1, v, "propGetString");
}
OfxStatus propGetDouble(OfxPropertySetHandle h, const char* n, int i, double* v) {
    return propGet(h, n, i, 1, v, "propGetDouble");
}
OfxStatus propGetInt(OfxPropertySetHandle h, const char* n, int i, int* v) {
    return propGet(h, n, i, 1, v, "propGetInt");
}
OfxStatus propGetPointerN(OfxPropertySetHandle h, const char* n, int c, void** v) {
    return propGet(h, n, 0, c, v, "propGetPointerN");
}
OfxStatus propGetStringN(OfxPropertySetHandle h, const char* n, int c, char** v) {
    return propGet(h, n, 0, c, v, "propGetStringN");
}
OfxStatus propGetDoubleN(OfxPropertySetHandle h, const char* n, int c, double* v) {
    return propGet(h, n, 0, c, v, "propGetDoubleN");
}
OfxStatus propGetIntN(OfxPropertySetHandle h, const char* n, int c, int* v) {
    return propGet(h, n, 0, c, v, "propGetIntN");
}
// The count is written by pluginDimension; a fault it reports is recorded with this call's name.
OfxStatus propGetDimension(OfxPropertySetHandle h, const char* n, int* count) {
    VELTRACE_ENTER("propGetDimension");
    const PropertySet* set = propertySet(h, "propGetDimension");
    if (!set) return kOfxStatErrBadHandle;
    std::string fault;
    const OfxStatus status = set->pluginDimension(n, count, &fault);
    if (!fault.empty()) host().fault("propGetDimension: " + fault);
    return status;
}

// ---- image effect suite ----
OfxStatus getPropertySet(OfxImageEffectHandle h, OfxPropertySetHandle* props) {
    VELTRACE_ENTER("getPropertySet");
    OfxEffect* e = effect(h, "getPropertySet");
    if (!e) return kOfxStatErrBadHandle;
    *props = handleOf<OfxPropertySetHandle>(&e->props);
    return kOfxStatOK;
}

OfxStatus getParamSet(OfxImageEffectHandle h, OfxParamSetHandle* params) {
    VELTRACE_ENTER("getParamSet");
    OfxEffect* e = effect(h, "getParamSet");
    if (!e) return kOfxStatErrBadHandle;
    *params = handleOf<OfxParamSetHandle>(&e->params);
    return kOfxStatOK;
}

OfxStatus clipDefine(OfxImageEffectHandle h, const char* name, OfxPropertySetHandle* props) {
    VELTRACE_ENTER("clipDefine");
    OfxEffect* e = effect(h, "clipDefine");
    if (!e) return kOfxStatErrBadHandle;
    // Clips may be defined only on a descriptor in a describe-in-context action: an instance, or
    // the context-less descriptor of the describe action, is refused.
    if (e->instance || e->context.empty() || !name) {
        host().fault("clipDefine outside describe in context, or with no name");
        return kOfxStatErrBadHandle;
    }
    // A second clip with the same name is answered with kOfxStatErrExists without being recorded
    // as a fault.
    if (e->clip(name)) return kOfxStatErrExists;
    // These are the defaults for a new clip descriptor; the plug-in can change them through the
    // property handle it gets back.
    PropertySet clipProps("clip descriptor " + std::string(name), true);
    clipProps.setString(kOfxPropType, kOfxTypeClip);
    clipProps.setString(kOfxPropName, name);
    clipProps.setString(kOfxPropLabel, name);
    clipProps.setInt(kOfxImageClipPropOptional, 0);
    clipProps.setInt(kOfxImageClipPropIsMask, 0);
    clipProps.setString(kOfxImageClipPropFieldExtraction, kOfxImageFieldDoubled);
    clipProps.setInt(kOfxImageEffectPropSupportsTiles, 1);
    clipProps.setInt(kOfxImageEffectPropTemporalClipAccess, 0);
    // Clips are held through unique_ptr, so their addresses, which serve as handles, stay fixed
    // when the vector grows.
    e->clips.push_back(std::make_unique<OfxClip>(host().registry(), *e, name, std::move(clipProps)));
    if (props) *props = handleOf<OfxPropertySetHandle>(&e->clips.back()->props);
    return kOfxStatOK;
}

OfxStatus clipGetHandle(OfxImageEffectHandle h, const char* name, OfxImageClipHandle* clip,
                        OfxPropertySetHandle* props) {
    VELTRACE_ENTER("clipGetHandle");
    OfxEffect* e = effect(h, "clipGetHandle");
    if (!e) return kOfxStatErrBadHandle;
    if (!clip || !name) {
        host().fault("clipGetHandle with a null name or result");
        return kOfxStatErrValue;
    }
    OfxClip* c = e->clip(name);
    // An unknown name is an ordinary miss (kOfxStatErrUnknown), not a fault.
    if (!c) return kOfxStatErrUnknown;
    *clip = handleOf<OfxImageClipHandle>(c);
    if (props) *props = handleOf<OfxPropertySetHandle>(&c->props);
    return kOfxStatOK;
}

OfxStatus clipGetPropertySet(OfxImageClipHandle h, OfxPropertySetHandle* props) {
    VELTRACE_ENTER("clipGetPropertySet");
    OfxClip* c = object<OfxClip>(h, HandleKind::kClip, "clipGetPropertySet");
    if (!c) return kOfxStatErrBadHandle;
    *props = handleOf<OfxPropertySetHandle>(&c->props);
    return kOfxStatOK;
}


// The region argument is ignored; the image always covers the whole buffer of the clip.
OfxStatus clipGetImage(OfxImageClipHandle h, OfxTime time, const OfxRectD*, OfxPropertySetHandle* image) {
    VELTRACE_ENTER("clipGetImage");
    OfxClip* c = object<OfxClip>(h, HandleKind::kClip, "clipGetImage");
    if (!c) return kOfxStatErrBadHandle;
    if (!image) {
        host().fault("clipGetImage with a null result");
        return kOfxStatErrValue;
    }
    *image = nullptr;
    // Images exist only in a render of the clip's own instance, at its time.
    if (!tRender || tRenderInstance != &c->owner || time != tRender->time) return kOfxStatFailed;
    const RenderRequest& r = *tRender;
    // Only the output and the simple source clip have pixels. The source is null in a generator
    // render, and that case, like any other clip name, answers kOfxStatFailed.
    HostImage* pixels = c->name == kOfxImageEffectOutputClipName ? r.output
                        : c->name == kOfxImageEffectSimpleSourceClipName ? const_cast<HostImage*>(r.source)
                                                                         : nullptr;
    if (!pixels) return kOfxStatFailed;
    // The handle is shared so that host().keep can own it until clipReleaseImage drops it; its
    // props are what the plug-in receives.
    auto handle = std::make_shared<OfxImageHandle>(host().registry(), *pixels);
    PropertySet& p = handle->props;
    const OfxRectI& b = pixels->bounds();
    p.setString(kOfxPropType, kOfxTypeImage);
    p.setString(kOfxImageEffectPropPixelDepth, depthString(pixels->layout().depth));
    p.setString(kOfxImageEffectPropComponents, kOfxImageComponentRGBA);
    // Premultiplication and pixel aspect ratio are copied from the clip's properties, defaulting
    // to unpremultiplied and 1.0.
    p.setString(kOfxImageEffectPropPreMultiplication,
                c->props.getString(kOfxImageEffectPropPreMultiplication).value_or(kOfxImageUnPreMultiplied));
    p.setDouble(kOfxImagePropPixelAspectRatio, c->props.getDouble(kOfxImagePropPixelAspectRatio).value_or(1.0));
    p.setDoubles(kOfxImageEffectPropRenderScale, {r.scale, r.scale});
    p.setPointer(kOfxImagePropData, pixels->data());
    p.setInts(kOfxImagePropBounds, {b.x1, b.y1, b.x2, b.y2});
    // The region of definition is the whole project at the render scale, while the bounds are
    // those of the buffer actually handed out.
    const OfxRectI rod = projectPixels(c->owner.project, r.scale);
    p.setInts(kOfxImagePropRegionOfDefinition, {rod.x1, rod.y1, rod.x2, rod.y2});
    p.setInt(kOfxImagePropRowBytes, pixels->rowBytes());
    p.setString(kOfxImagePropField, r.field);
    p.setString(kOfxImagePropUniqueIdentifier, c->name + "@" + std::to_string(time));
    *image = handleOf<OfxPropertySetHandle>(&handle->props);
    // The image is stored under its property set's address, the same value given to the plug-in,
    // so clipReleaseImage can find it by that handle.
    host().keep(&handle->props, handle);
    host().note([](OfxLedger& l) { ++l.imagesFetched; });
    return kOfxStatOK;
}

// A release or free that is made to fail still lets go: the plug-in can do
// nothing more about it, and a leak the host made must not count as the
// plug-in's.
OfxStatus clipReleaseImage(OfxPropertySetHandle image) {
    // enter is called without returning early, so the image is let go even when a failure is
    // injected.
    const OfxStatus injected = host().enter("clipReleaseImage");
    // The handle must be a live property set and also one the host kept; a clip's or effect's
    // property set passes the first check but fails drop.
    if (!host().registry().valid(image, HandleKind::kPropertySet) || !host().drop(image)) {
        host().fault("clipReleaseImage of a handle that is no fetched image");
        return kOfxStatErrBadHandle;
    }
    host().note([](OfxLedger& l) { ++l.imagesReleased; });
    return injected;
}

OfxStatus clipGetRegionOfDefinition(OfxImageClipHandle h, OfxTime, OfxRectD* bounds) {
    VELTRACE_ENTER("clipGetRegionOfDefinition");
    OfxClip* c = object<OfxClip>(h, HandleKind::kClip, "clipGetRegionOfDefinition");
    if (!c) return kOfxStatErrBadHandle;
    if (!bounds) {
        host().fault("clipGetRegionOfDefinition with a null result");
        return kOfxStatErrValue;
    }
    *bounds = projectExtent(c->owner.project);
    return kOfxStatOK;
}

// The render is never asked to abort, but each poll is still counted through enter.
int abortRender(OfxImageEffectHandle) {
    host().enter("abort");
    return 0;
}

OfxStatus imageMemoryAlloc(OfxImageEffectHandle, size_t bytes, OfxImageMemoryHandle* memory) {
    VELTRACE_ENTER("imageMemoryAlloc");
    if (!memory) {
        host().fault("imageMemoryAlloc with a null result");
        return kOfxStatErrValue;
    }
    // The block stays alive, kept under its own address, until imageMemoryFree drops it.
    auto block = std::make_shared<OfxImageMemory>(host().registry(), bytes);
    *memory = handleOf<OfxImageMemoryHandle>(block.get());
    host().keep(block.get(), block);
    host().note([](OfxLedger& l) { ++l.imageMemoryAllocated; });
    return kOfxStatOK;
}

OfxStatus imageMemoryFree(OfxImageMemoryHandle memory) {
    const OfxStatus injected = host().enter("imageMemoryFree");
    // The handle is checked before it is dropped; an injected status is returned only after the
    // block has been released.
    if (!object<OfxImageMemory>(memory, HandleKind::kImageMemory, "imageMemoryFree")) return kOfxStatErrBadHandle;
    host().drop(memory);
    host().note([](OfxLedger& l) { ++l.imageMemoryFreed; });
    return injected;
}

OfxStatus imageMemoryLock(OfxImageMemoryHandle memory, void** address) {
    VELTRACE_ENTER("imageMemoryLock");
    OfxImageMemory* block = object<OfxImageMemory>(memory, HandleKind::kImageMemory, "imageMemoryLock");
    if (!block) return kOfxStatErrBadHandle;
    // Each lock is counted, so nested locks need as many unlocks; every lock hands out the address
    // of the block's vector data.
    ++block->locks;
    *address = block->bytes.data();
    return kOfxStatOK;
}

OfxStatus imageMemoryUnlock(OfxImageMemoryHandle memory) {
    const OfxStatus injected = host().enter("imageMemoryUnlock");
    OfxImageMemory* block = object<OfxImageMemory>(memory, HandleKind::kImageMemory, "imageMemoryUnlock");
    if (!block) return kOfxStatErrBadHandle;
    if (block->locks == 0) host().fault("imageMemoryUnlock of a block that is not locked");
    --block->locks;
    return injected;
}

// ---- parameter suite ----

OfxStatus paramDefine(OfxParamSetHandle h, const char* type, const char* name, OfxPropertySetHandle* props) {
    VELTRACE_ENTER("paramDefine");
    OfxParamSet* set = object<OfxParamSet>(h, HandleKind::kParamSet, "paramDefine");
    if (!set) return kOfxStatErrBadHandle;
    // Parameters may be defined only on a descriptor's set, never on an instance's.
    if (set->owner.instance || !type || !name) {
        host().fault("paramDefine on an instance, or with no type or name");
        return kOfxStatErrBadHandle;
    }
    PropertyType valueType;
    int dimension;
    // An unsupported type is refused before duplicate names are checked, and neither case is
    // recorded as a fault.
    if (!paramShape(type, &valueType, &dimension)) return kOfxStatErrUnsupported;
    if (set->find(name)) return kOfxStatErrExists;
    // These are the default properties of a new parameter descriptor; the plug-in can edit them
    // through the returned handle.
    PropertySet p("parameter descriptor " + std::string(name), true);
    p.setString(kOfxPropType, kOfxTypeParameter);
    p.setString(kOfxParamPropType, type);
    p.setString(kOfxPropName, name);
    p.setString(kOfxPropLabel, name);
    p.setString(kOfxParamPropScriptName, name);
    p.setInt(kOfxParamPropSecret, 0);
    p.setInt(kOfxParamPropEnabled, 1);
    p.setString(kOfxParamPropParent, "");
    set->params.push_back(std::make_unique<OfxParam>(host().registry(), name, type, std::move(p)));
    // The owner lets paramSetValue tell a descriptor's parameter from an instance's.
    set->params.back()->owner = &set->owner;
    if (props) *props = handleOf<OfxPropertySetHandle>(&set->params.back()->props);
    return kOfxStatOK;
}

OfxStatus paramGetHandle(OfxParamSetHandle h, const char* name, OfxParamHandle* param, OfxPropertySetHandle* props) {
    VELTRACE_ENTER("paramGetHandle");
    OfxParamSet* set = object<OfxParamSet>(h, HandleKind::kParamSet, "paramGetHandle");
    if (!set) return kOfxStatErrBadHandle;
    if (!name || !param) {
        host().fault("paramGetHandle with a null name or result");
        return kOfxStatErrValue;
    }
    OfxParam* p = set->find(name);
    // An unknown parameter name is an ordinary miss, not a fault.
    if (!p) return kOfxStatErrUnknown;
    *param = handleOf<OfxParamHandle>(p);
    if (props) *props = handleOf<OfxPropertySetHandle>(&p->props);
    return kOfxStatOK;
}

OfxStatus paramSetGetPropertySet(OfxParamSetHandle h, OfxPropertySetHandle* props) {
    VELTRACE_ENTER("paramSetGetPropertySet");
    OfxParamSet* set = object<OfxParamSet>(h, HandleKind::kParamSet, "paramSetGetPropertySet");
    if (!set) return kOfxStatErrBadHandle;
    *props = handleOf<OfxPropertySetHandle>(&set->props);
    return kOfxStatOK;
}

OfxStatus paramGetPropertySet(OfxParamHandle h, OfxPropertySetHandle* props) {
    VELTRACE_ENTER("paramGetPropertySet");
    OfxParam* p = param(h, "paramGetPropertySet");
    if (!p) return kOfxStatErrBadHandle;
    *props = handleOf<OfxPropertySetHandle>(&p->props);
    return kOfxStatOK;
}

// Reads the parameter's values into the pointers that follow in args.
OfxStatus getValues(OfxParamHandle h, std::va_list args, const char* call) {
    OfxParam* p = param(h, call);
    if (!p) return kOfxStatErrBadHandle;
    // Groups, pages and buttons have dimension 0; these, and a parameter whose stored values do
    // not match its dimension, have nothing to read.
    if (p->dimension == 0 || p->value.size() != std::size_t(p->dimension)) {
        host().fault(std::string(call) + ": " + p->name + " (" + p->type + ") holds no value");
        return kOfxStatErrBadHandle;
    }
    // One pointer is taken from args for each dimension, in order, and written according to the
    // stored type: int, double, or a const char* pointing into the stored string.
    for (const PropertyValue& v : p->value) {
        void* out = va_arg(args, void*);
        if (!out) {
            host().fault(std::string(call) + ": a null pointer for a value of " + p->name);
            return kOfxStatErrValue;
        }
        if (const int* i = std::get_if<int>(&v)) *static_cast<int*>(out) = *i;
        if (const double* d = std::get_if<double>(&v)) *static_cast<double*>(out) = *d;
        if (const std::string* s = std::get_if<std::string>(&v)) *static_cast<const char**>(out) = s->c_str();
    }
    return kOfxStatOK;
}

OfxStatus paramGetValue(OfxParamHandle h, ...) {
    VELTRACE_ENTER("paramGetValue");
    std::va_list args;
    va_start(args, h);
    const OfxStatus status = getValues(h, args, "paramGetValue");
    va_end(args);
    return status;
}

// No parameter of this host is animated: the value is the same at every time.
OfxStatus paramGetValueAtTime(OfxParamHandle h, OfxTime time, ...) {
    VELTRACE_ENTER("paramGetValueAtTime");
    std::va_list args;
    va_start(args, time);
    // The time is not used; the same values as paramGetValue are returned.
    const OfxStatus status = getValues(h, args, "paramGetValueAtTime");
    va_end(args);
    return status;
}

OfxStatus paramSetValue(OfxParamHandle h, ...) {
    VELTRACE_ENTER("paramSetValue");
    OfxParam* p = param(h, "paramSetValue");
    if (!p) return kOfxStatErrBadHandle;
    // Setting a value is refused while this thread is in a render, and that includes threads
    // multiThread started for the render.
    if (tRender) {
        host().fault("paramSetValue during a render");
        return kOfxStatErrBadHandle;
    }
    if (p->dimension == 0 || p->value.size() != std::size_t(p->dimension)) {
        host().fault("paramSetValue: " + p->name + " (" + p->type + ") holds no value");
        return kOfxStatErrBadHandle;
    }
    std::va_list args;
    va_start(args, h);
    // Each argument is read with the type already stored, so a 2-D double parameter takes two
    // doubles. A null string argument is stored as "(null)".
    for (PropertyValue& v : p->value) {
        if (std::holds_alternative<int>(v)) v = va_arg(args, int);
        else if (std::holds_alternative<double>(v)) v = va_arg(args, double);
        else v = std::string(text(va_arg(args, const char*)));
    }
    va_end(args);
    // A value the plug-in sets is a change the host reports back to it.
    if (p->owner && p->owner->instance) return host().sendChanged(*p->owner, p->name, kOfxChangePluginEdited);
    // A descriptor's value changes without any notification, since there is no instance to tell.
    return kOfxStatOK;
}

OfxStatus paramGetNumKeys(OfxParamHandle h, unsigned int* keys) {
    VELTRACE_ENTER("paramGetNumKeys");
    if (!param(h, "paramGetNumKeys")) return kOfxStatErrBadHandle;
    *keys = 0;  // no parameter of this host is animated
    return kOfxStatOK;
}

OfxStatus paramGetKeyTime(OfxParamHandle h, unsigned int, OfxTime*) {
    VELTRACE_ENTER("paramGetKeyTime");
    // With no keys, every key index is out of range.
    return param(h, "paramGetKeyTime") ? kOfxStatErrBadIndex : kOfxStatErrBadHandle;
}

OfxStatus paramGetKeyIndex(OfxParamHandle h, OfxTime, int, int*) {
    VELTRACE_ENTER("paramGetKeyIndex");
    // With no keys, no key is ever found near any time.
    return param(h, "paramGetKeyIndex") ? kOfxStatFailed : kOfxStatErrBadHandle;
}

OfxStatus paramEditBegin(OfxParamSetHandle h, const char*) {
    VELTRACE_ENTER("paramEditBegin");
    // Edit brackets only check the handle; no grouping of edits is recorded.
    return object<OfxParamSet>(h, HandleKind::kParamSet, "paramEditBegin") ? kOfxStatOK : kOfxStatErrBadHandle;
}

OfxStatus paramEditEnd(OfxParamSetHandle h) {
    VELTRACE_ENTER("paramEditEnd");
    return object<OfxParamSet>(h, HandleKind::kParamSet, "paramEditEnd") ? kOfxStatOK : kOfxStatErrBadHandle;
}

// ---- memory suite ----
OfxStatus memoryAlloc(void*, size_t bytes, void** data) {
    VELTRACE_ENTER("memoryAlloc");
    if (!data) {
        host().fault("memoryAlloc with a null result");
        return kOfxStatErrValue;
    }
    // At least one byte is allocated, so a zero-byte request still gets a distinct address the
    // host can keep. The nothrow form turns a failed allocation into kOfxStatErrMemory.
    std::shared_ptr<unsigned char[]> block(new (std::nothrow) unsigned char[bytes ? bytes : 1]);
    if (!block) return kOfxStatErrMemory;
    *data = block.get();
    // The block is kept under the very address handed out, which is what memoryFree looks up.
    host().keep(block.get(), block);
    host().note([](OfxLedger& l) { ++l.memoryAllocated; });
    return kOfxStatOK;
}

OfxStatus memoryFree(void* data) {
    const OfxStatus injected = host().enter("memoryFree");
    // drop fails for any address not kept by memoryAlloc, such as one freed already.
    if (!host().drop(data)) {
        host().fault("memoryFree of an address memoryAlloc did not give");
        return kOfxStatErrBadHandle;
    }
    host().note([](OfxLedger& l) { ++l.memoryFreed; });
    return injected;
}

// ---- multi-thread suite ----
OfxStatus multiThread(OfxThreadFunctionV1* function, unsigned int threads, void* argument) {
    VELTRACE_ENTER("multiThread");
    if (!function) {
        host().fault("multiThread with no function");
        return kOfxStatErrValue;
    }
    // The host, instance and request live in this thread's thread-locals, so they are copied here;
    // new threads would otherwise see only null values.
    OfxTestHost* self = &host();
    const OfxEffect* instance = tRenderInstance;
    const RenderRequest* render = tRender;
    std::vector<std::thread> running;
    for (unsigned int i = 0; i < threads; ++i) {
        // The threads work for the caller: its host and its render.
        running.emplace_back([=] {
            // Each worker opens its own host scope and render binding; they end with the worker.
            const CurrentOfxHost scope(self);
            tRenderInstance = instance;
            tRender = render;
            tThreadIndex = i;
            tSpawned = true;
            function(i, threads, argument);
        });
    }
    // Every worker is joined before returning, so the plug-in's function has run to completion on
    // all threads; threads = 0 calls it on none.
    for (std::thread& t : running) t.join();
    return kOfxStatOK;
}

OfxStatus multiThreadNumCPUs(unsigned int* cpus) {
    VELTRACE_ENTER("multiThreadNumCPUs");
    *cpus = std::max(1u, std::thread::hardware_concurrency());
    return kOfxStatOK;
}

OfxStatus multiThreadIndex(unsigned int* index) {
    VELTRACE_ENTER("multiThreadIndex");
    *index = tThreadIndex;
    return kOfxStatOK;
}

int multiThreadIsSpawnedThread() {
    host().enter("multiThreadIsSpawnedThread");
    // True only in a thread that multiThread started.
    return tSpawned;
}

struct HostMutex {
    // The mutex is recursive, so one thread can hold it several times, as a lockCount above 1 at
    // creation needs.
    std::recursive_mutex mutex;
};

OfxStatus mutexCreate(OfxMutexHandle* mutex, int lockCount) {
    VELTRACE_ENTER("mutexCreate");
    auto m = std::make_shared<HostMutex>();
    // The creating thread holds the mutex lockCount times; 0 or a negative count leaves it
    // unlocked.
    for (int i = 0; i < lockCount; ++i) m->mutex.lock();
    // The mutex is registered here directly and unregistered in mutexDestroy.
    host().registry().add(m.get(), HandleKind::kMutex);
    *mutex = handleOf<OfxMutexHandle>(m.get());
    host().keep(m.get(), m);
    host().note([](OfxLedger& l) { ++l.mutexesCreated; });
    return kOfxStatOK;
}

HostMutex* hostMutex(OfxMutexHandle m, const char* call) { return object<HostMutex>(m, HandleKind::kMutex, call); }

OfxStatus mutexDestroy(const OfxMutexHandle mutex) {
    const OfxStatus injected = host().enter("mutexDestroy");
    if (!hostMutex(mutex, "mutexDestroy")) return kOfxStatErrBadHandle;
    // The handle is unregistered before it is dropped, so later use of it is reported as a stale
    // handle.
    host().registry().remove(mutex);
    host().drop(mutex);
    host().note([](OfxLedger& l) { ++l.mutexesDestroyed; });
    return injected;
}

OfxStatus mutexLock(const OfxMutexHandle mutex) {
    VELTRACE_ENTER("mutexLock");
    HostMutex* m = hostMutex(mutex, "mutexLock");
    if (!m) return kOfxStatErrBadHandle;
    m->mutex.lock();
    return kOfxStatOK;
}

OfxStatus mutexUnLock(const OfxMutexHandle mutex) {
    const OfxStatus injected = host().enter("mutexUnLock");
    HostMutex* m = hostMutex(mutex, "mutexUnLock");
    if (!m) return kOfxStatErrBadHandle;
    m->mutex.unlock();
    return injected;
}

OfxStatus mutexTryLock(const OfxMutexHandle mutex) {
    VELTRACE_ENTER("mutexTryLock");
    HostMutex* m = hostMutex(mutex, "mutexTryLock");
    if (!m) return kOfxStatErrBadHandle;
    // kOfxStatFailed means another thread holds the mutex at the moment.
    return m->mutex.try_lock() ? kOfxStatOK : kOfxStatFailed;
}

// ---- message suites ----
OfxStatus postMessage(const char* call, const char* type, const char* format, std::va_list args) {
    if (!type || !format) {
        host().fault(std::string(call) + " with no type or format");
        return kOfxStatErrValue;
    }
    // vsnprintf truncates the text to fit the buffer, keeping at most 1023 characters plus the
    // terminator.
    char line[1024];
    std::vsnprintf(line, sizeof line, format, args);
    host().noteMessage(std::string(type) + ": " + line);
    // A question is answered yes automatically, so the plug-in carries on; any other type answers
    // kOfxStatOK.
    return std::strcmp(type, kOfxMessageQuestion) == 0 ? kOfxStatReplyYes : kOfxStatOK;
}

// The effect handle and message id are not used; only the type and formatted text are noted.
OfxStatus message(void*, const char* type, const char*, const char* format, ...) {
    VELTRACE_ENTER("message");
    std::va_list args;
    va_start(args, format);
    const OfxStatus status = postMessage("message", type, format, args);
    va_end(args);
    return status;
}

OfxStatus setPersistentMessage(void*, const char* type, const char*, const char* format, ...) {
    VELTRACE_ENTER("setPersistentMessage");
    std::va_list args;
    va_start(args, format);
    const OfxStatus status = postMessage("setPersistentMessage", type, format, args);
    va_end(args);
    return status;
}

OfxStatus clearPersistentMessage(void*) {
    VELTRACE_ENTER("clearPersistentMessage");
    // Persistent messages are only noted, so clearing one has nothing to remove.
    return kOfxStatOK;
}

// ---- functions a drawing effect has no reason to call ----
// Resetting a property, derivatives, integrals and every key edit: a trap
// records the call as a fault and answers kOfxStatErrUnsupported. It is
// called through the type of its slot, which the sanitizer's function
// type check would report before the host could.
#if defined(__clang__)
#define VELTRACE_CALLED_THROUGH_ANY_TYPE __attribute__((no_sanitize("function")))
#else
#define VELTRACE_CALLED_THROUGH_ANY_TYPE
#endif

// name points to one of the constants below, so each slot gets its own instantiation that reports
// its own function's name.
template <const char* const* name>
VELTRACE_CALLED_THROUGH_ANY_TYPE OfxStatus trapped() {
    host().enter(*name);
    host().fault(std::string("unexpected host function called: ") + *name);
    return kOfxStatErrUnsupported;
}

template <typename Slot, const char* const* name>
Slot trap() {
    // Casting through void (*)() lets one argument-less function fill slots with any signature.
    return reinterpret_cast<Slot>(reinterpret_cast<void (*)()>(&trapped<name>));
}

// These need static storage because their addresses are used as template arguments of trap.
constexpr const char* kPropReset = "propReset";
constexpr const char* kParamGetDerivative = "paramGetDerivative";
constexpr const char* kParamGetIntegral = "paramGetIntegral";
constexpr const char* kParamSetValueAtTime = "paramSetValueAtTime";
constexpr const char* kParamDeleteKey = "paramDeleteKey";
constexpr const char* kParamDeleteAllKeys = "paramDeleteAllKeys";
constexpr const char* kParamCopy = "paramCopy";

// Aggregate initialisation is positional, so the entries must keep the order of the suite struct's
// members.
const OfxPropertySuiteV1 kPropertySuite = {
    propSetPointer,  propSetString,  propSetDouble,  propSetInt,     propSetPointerN,
    propSetStringN,  propSetDoubleN, propSetIntN,    propGetPointer, propGetString,
    propGetDouble,   propGetInt,     propGetPointerN, propGetStringN, propGetDoubleN,
    propGetIntN,     trap<decltype(OfxPropertySuiteV1::propReset), &kPropReset>(), propGetDimension,
};

const OfxImageEffectSuiteV1 kImageEffectSuite = {
    getPropertySet, getParamSet,      clipDefine,       clipGetHandle,     clipGetPropertySet,
    clipGetImage,   clipReleaseImage, clipGetRegionOfDefinition, abortRender, imageMemoryAlloc,
    imageMemoryFree, imageMemoryLock, imageMemoryUnlock,
};

const OfxParameterSuiteV1 kParameterSuite = {
    paramDefine,
    paramGetHandle,
    paramSetGetPropertySet,
    paramGetPropertySet,
    paramGetValue,
    paramGetValueAtTime,
    trap<decltype(OfxParameterSuiteV1::paramGetDerivative), &kParamGetDerivative>(),
    trap<decltype(OfxParameterSuiteV1::paramGetIntegral), &kParamGetIntegral>(),
    paramSetValue,
    trap<decltype(OfxParameterSuiteV1::paramSetValueAtTime), &kParamSetValueAtTime>(),
    paramGetNumKeys,
    paramGetKeyTime,
    paramGetKeyIndex,
    trap<decltype(OfxParameterSuiteV1::paramDeleteKey), &kParamDeleteKey>(),
    trap<decltype(OfxParameterSuiteV1::paramDeleteAllKeys), &kParamDeleteAllKeys>(),
    trap<decltype(OfxParameterSuiteV1::paramCopy), &kParamCopy>(),
    paramEditBegin,
    paramEditEnd,
};

const OfxMemorySuiteV1 kMemorySuite = {memoryAlloc, memoryFree};
const OfxMultiThreadSuiteV1 kMultiThreadSuite = {
    multiThread, multiThreadNumCPUs, multiThreadIndex, multiThreadIsSpawnedThread, mutexCreate,
    mutexDestroy, mutexLock, mutexUnLock, mutexTryLock,
};
// Version 1 of the message suite has only message; version 2 adds the persistent-message
// functions.
const OfxMessageSuiteV1 kMessageSuiteV1 = {message};
const OfxMessageSuiteV2 kMessageSuiteV2 = {message, setPersistentMessage, clearPersistentMessage};

}  // namespace

// The previous host is saved and restored, so scopes nest and each thread gets its host back when
// a scope ends.
CurrentOfxHost::CurrentOfxHost(OfxTestHost* host) : previous_(tHost) { tHost = host; }
CurrentOfxHost::~CurrentOfxHost() { tHost = previous_; }

// Like CurrentOfxHost, this restores the outer render binding when it ends, so nested bindings
// unwind correctly.
CurrentRender::CurrentRender(const OfxEffect& instance, const RenderRequest& request)
    : previousInstance_(tRenderInstance), previousRequest_(tRender) {
    tRenderInstance = &instance;
    tRender = &request;
}
CurrentRender::~CurrentRender() {
    tRenderInstance = previousInstance_;
    tRender = previousRequest_;
}

const void* fetchOfxSuite(OfxPropertySetHandle hostProps, const char* name, int version) {
    // An injected failure shows up to the plug-in as a missing suite.
    if (host().enter("fetchSuite")) return nullptr;
    // Only the host's own property set handle is accepted; any other handle is a fault.
    if (hostProps != handleOf<OfxPropertySetHandle>(&host().hostProperties())) {
        host().fault("fetchSuite with a handle that is not the host's");
        return nullptr;
    }
    const std::string key = text(name) + "/" + std::to_string(version);
    // Every request is noted, including those that are withheld or not served.
    host().noteSuite(key);
    // A suite the host is set to withhold comes back null even when it is served.
    if (host().suiteMissing(key)) return nullptr;
    struct Served {
        const char* name;
        int version;
        const void* suite;
    };
    static const Served kServed[] = {
        {kOfxPropertySuite, 1, &kPropertySuite},       {kOfxImageEffectSuite, 1, &kImageEffectSuite},
        {kOfxParameterSuite, 1, &kParameterSuite},     {kOfxMemorySuite, 1, &kMemorySuite},
        {kOfxMultiThreadSuite, 1, &kMultiThreadSuite}, {kOfxMessageSuite, 1, &kMessageSuiteV1},
        {kOfxMessageSuite, 2, &kMessageSuiteV2},
    };
    for (const Served& s : kServed) {
        // Both name and version must match, so the message suite is served as version 1 or 2; a
        // null name matches nothing.
        if (name && std::strcmp(name, s.name) == 0 && version == s.version) return s.suite;
    }
    return nullptr;
}
