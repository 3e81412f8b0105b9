/*
 * Builds the function tables the test host hands to an effect and implements the entries the
 * effect is expected to call. Each table is first filled with traps, one generated function per
 * table and field, which report the call and answer PF_Err_BAD_CALLBACK_PARAM; only the fields the
 * effect uses are then set to real functions. Each real function reaches its host through a
 * thread-local pointer set by CurrentHostScope, passes its operation name to enter, and returns
 * any nonzero answer before working on the project or on pixel worlds.
 */
#include "modulehost/host_suites.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

#include "hostsupport/suite_list.h"
#include "modulehost/module_host.h"
#include "modulehost/project.h"
#include "renderhost/host_world.h"
#include "renderhost/param_array.h"
#include "renderhost/world_ops.h"

namespace {

// Thread-local, so threads rendering at once each reach the host that their own CurrentHostScope
// installed; it is null outside every scope.
thread_local ModuleHost* tCurrentHost = nullptr;

// No null check: every entry below needs a CurrentHostScope to be active on the calling thread
// before the effect calls it.
ModuleHost& host() { return *tCurrentHost; }

// A null string becomes empty, so the kept registration never holds a null.
std::string text(const A_u_char* s) { return s ? reinterpret_cast<const char*>(s) : ""; }

// ---- registration ----
PF_Err registerCallback(PF_PluginDataPtr inPtr, const A_u_char* name, const A_u_char* matchName,
                        const A_u_char* category, const A_u_char* entryPoint, A_long kind, A_long major, A_long minor,
                        A_long reserved) {
    auto* self = reinterpret_cast<ModuleHost*>(inPtr);  // the record is the host (registrationRecord)
    // The effect receives whatever answer the host is set to give, so the registration's outcome
    // is decided by the host.
    self->keepRegistration({true, text(name), text(matchName), text(category), text(entryPoint), kind, major, minor,
                            reserved});
    return self->registrationCallbackResult();
}

// ---- callbacks of the input record ----
PF_Err addParam(PF_ProgPtr, PF_ParamIndex, PF_ParamDef* def) {
    // When enter returns an error, the parameter is not kept, so registration stops at this
    // parameter.
    if (const PF_Err err = host().enter("add_param")) return err;
    host().keepRegisteredParam(*def);
    return PF_Err_NONE;
}

A_char* copyString(A_char* dst, const A_char* src) {
    // The return type carries no error code; the copy goes ahead whatever enter returns.
    host().enter("strcpy");
    // The destination is a parameter name: 31 characters and a terminator.
    std::strncpy(dst, src, PF_MAX_EFFECT_PARAM_NAME_LEN);
    // strncpy leaves no terminator when the source has 31 or more characters; writing one at index
    // 31 truncates, for example, a 40-character name to its first 31.
    dst[PF_MAX_EFFECT_PARAM_NAME_LEN] = '\0';
    return dst;
}

PF_Err fillWorld(PF_ProgPtr, const PF_Pixel* color, const PF_Rect* rect, PF_EffectWorld* world) {
    if (const PF_Err err = host().enter("fill")) return err;
    fillWorldRect(*world, color, rect);
    return PF_Err_NONE;
}

PF_Err pixelData8(PF_EffectWorld* world, PF_Pixel* pixels0, PF_Pixel8** pixels) {
    if (const PF_Err err = host().enter("get_pixel_data8")) return err;
    *pixels = pixels0 ? pixels0 : world->data;
    return PF_Err_NONE;
}

PF_Err transferRect(PF_ProgPtr, PF_Quality, PF_ModeFlags, PF_Field, const PF_Rect* src_rect,
                    const PF_EffectWorld* src, const PF_CompositeMode* mode, const PF_MaskWorld*, A_long dest_x,
                    A_long dest_y, PF_EffectWorld* dst) {
    if (const PF_Err err = host().enter("transfer_rect")) return err;
    // Only compositing behind at full opacity is implemented; any other mode gets the error after
    // the call has been counted.
    if (mode->xfer != PF_Xfer_BEHIND || mode->opacity != 255) return PF_Err_BAD_CALLBACK_PARAM;
    compositeBehind(*src, *src_rect, *dst, dest_x, dest_y);
    return PF_Err_NONE;
}

// ---- AEGP suites, on the host's project ----
Project& project() { return host().project(); }

A_Err getEffectLayer(PF_ProgPtr, AEGP_LayerH* layer) {
    if (const A_Err err = host().enter("AEGP_GetEffectLayer")) return err;
    *layer = reinterpret_cast<AEGP_LayerH>(project().effectLayer);
    return PF_Err_NONE;
}

A_Err getNewEffectForEffect(AEGP_PluginID id, PF_ProgPtr, AEGP_EffectRefH* effect) {
    if (const A_Err err = host().enter("AEGP_GetNewEffectForEffect")) return err;
    // The project checks the plug-in id under the operation's name before any new reference is
    // made.
    project().checkPluginId("AEGP_GetNewEffectForEffect", id);
    *effect = project().newEffect();
    return PF_Err_NONE;
}

A_Err getNewEffectStreamByIndex(AEGP_PluginID id, AEGP_EffectRefH effect, PF_ParamIndex index,
                                AEGP_StreamRefH* stream) {
    if (const A_Err err = host().enter("AEGP_GetNewEffectStreamByIndex")) return err;
    project().checkPluginId("AEGP_GetNewEffectStreamByIndex", id);
    return project().newEffectStream(effect, index, stream);
}

A_Err getStreamName(AEGP_StreamRefH stream, A_Boolean, A_char* name) {
    if (const A_Err err = host().enter("AEGP_GetStreamName")) return err;
    return project().streamName(stream, name);
}

A_Err disposeStream(AEGP_StreamRefH stream) {
    if (const A_Err err = host().enter("AEGP_DisposeStream")) {
        // The stream is removed even when the call fails, which matches HostHandle::dispose
        // clearing its handle whatever the result, so the project does not keep a stream that
        // nobody refers to.
        project().disposeStream(stream);  // the host still lets go of it
        return err;
    }
    return project().disposeStream(stream);
}

A_Err getNewLayerStream(AEGP_PluginID id, AEGP_LayerH layer, AEGP_LayerStream which, AEGP_StreamRefH* stream) {
    if (const A_Err err = host().enter("AEGP_GetNewLayerStream")) return err;
    project().checkPluginId("AEGP_GetNewLayerStream", id);
    return project().newLayerStream(layer, which, stream);
}

A_Err setStreamValue(AEGP_PluginID id, AEGP_StreamRefH stream, AEGP_StreamValue2* value) {
    if (const A_Err err = host().enter("AEGP_SetStreamValue")) return err;
    project().checkPluginId("AEGP_SetStreamValue", id);
    return project().setValue(stream, value);
}

A_Err setExpression(AEGP_PluginID id, AEGP_StreamRefH stream, const A_char* expression) {
    if (const A_Err err = host().enter("AEGP_SetExpression")) return err;
    project().checkPluginId("AEGP_SetExpression", id);
    return project().setExpression(stream, expression);
}

A_Err setDynamicStreamFlag(AEGP_StreamRefH stream, AEGP_DynStreamFlags flag, A_Boolean undoable, A_Boolean set) {
    if (const A_Err err = host().enter("AEGP_SetDynamicStreamFlag")) return err;
    return project().setHidden(stream, flag, undoable, set);
}

A_Err getNewParentStreamRef(AEGP_PluginID id, AEGP_StreamRefH stream, AEGP_StreamRefH* parent) {
    if (const A_Err err = host().enter("AEGP_GetNewParentStreamRef")) return err;
    project().checkPluginId("AEGP_GetNewParentStreamRef", id);
    return project().newParentStream(stream, parent);
}

A_Err disposeEffect(AEGP_EffectRefH effect) {
    if (const A_Err err = host().enter("AEGP_DisposeEffect")) {
        project().disposeEffect(effect);  // the host still lets go of it
        return err;
    }
    return project().disposeEffect(effect);
}

A_Err getLayerParentComp(AEGP_LayerH layer, AEGP_CompH* comp) {
    if (const A_Err err = host().enter("AEGP_GetLayerParentComp")) return err;
    return project().parentComp(layer, comp);
}

A_Err getLayerName(AEGP_LayerH layer, A_char* name, A_char* source) {
    if (const A_Err err = host().enter("AEGP_GetLayerName")) return err;
    return project().layerName(layer, name, source);
}

A_Err createNullInComp(const A_UTF16Char* name, AEGP_CompH comp, const A_Time*, AEGP_LayerH* layer) {
    if (const A_Err err = host().enter("AEGP_CreateNullInComp")) return err;
    return project().createNull(name, comp, layer);
}

A_Err startUndoGroup(const A_char* name) {
    if (const A_Err err = host().enter("AEGP_StartUndoGroup")) return err;
    return project().startUndoGroup(name);
}

A_Err endUndoGroup() {
    if (const A_Err err = host().enter("AEGP_EndUndoGroup")) {
        // The group is closed even when the call fails, keeping starts and ends balanced in the
        // project.
        project().endUndoGroup();
        return err;
    }
    return project().endUndoGroup();
}

// ---- PF suites ----
int ansiSprintf(A_char* buffer, const A_char* format, ...) {
    host().enter("sprintf");
    std::va_list args;
    va_start(args, format);
    // The only destination the effect uses is the 256-byte return message.
    const int n = std::vsnprintf(buffer, PF_MAX_EFFECT_MSG_LEN + 1, format, args);
    va_end(args);
    return n;
}

PF_Err floatColor(PF_ProgPtr, const PF_ParamDef* def, PF_PixelFloat* out) {
    if (const PF_Err err = host().enter("PF_GetFloatingPointColorFromColorDef")) return err;
    *out = colorToFloat(def->u.cd.value);
    return PF_Err_NONE;
}

// A handle points at the pointer to its block.
PF_Handle newHandle(A_HandleSize size) {
    // The block comes from operator new and the handle from a separate new, so the block is never
    // moved and lock can return it directly.
    host().enter("host_new_handle");
    return new void*(::operator new(size));
}

void* lockHandle(PF_Handle handle) {
    host().enter("host_lock_handle");
    return *handle;
}

// Unlocking only records the call; the block stays where it is.
void unlockHandle(PF_Handle) { host().enter("host_unlock_handle"); }

void disposeHandle(PF_Handle handle) {
    host().enter("host_dispose_handle");
    ::operator delete(*handle);
    delete handle;
}

// ---- fields the effect is not expected to call ----
// Every table the host hands out, for the names of its fields.
enum TableId : int {
    // The first five entries name tables outside the suite list; the rest follow the list, in the
    // same order as kTableNames.
    kBasicSuite,
    kInteractCallbacks,
    kUtilCallbacks,
    kANSICallbacks,
    kColorCallbacks,
#define VELTRACE_TABLE_ID(record, accessor, name, version) kTable##accessor,
    VELTRACE_FOR_EACH_SUITE(VELTRACE_TABLE_ID)
#undef VELTRACE_TABLE_ID
};

// Indexed by TableId, so both lists must stay in step; a suite's entry is its record's type name.
constexpr const char* kTableNames[] = {
    "SPBasicSuite",
    "PF_InteractCallbacks",
    "PF_UtilCallbacks",
    "PF_ANSICallbacks",
    "PF_ColorCallbacks",
#define VELTRACE_TABLE_NAME(record, accessor, name, version) #record,
    VELTRACE_FOR_EACH_SUITE(VELTRACE_TABLE_NAME)
#undef VELTRACE_TABLE_NAME
};

// Called in place of field `field` of table `table`: the host records the
// call as a fault of the module and answers with an error. Any arguments
// the caller passes are ignored (the caller cleans them up on both x86-64
// conventions).
// A trap is called through whatever type its field has, which is the fault
// it is there to catch: the sanitizer's check of the called function's type
// would stop the test before the host could report it.
#if defined(__clang__)
#define VELTRACE_CALLED_THROUGH_ANY_TYPE __attribute__((no_sanitize("function")))
#else
#define VELTRACE_CALLED_THROUGH_ANY_TYPE
#endif

// Each table and field pair is its own instantiation, so a trap knows what was called without
// reading any argument.
template <int table, int field>
VELTRACE_CALLED_THROUGH_ANY_TYPE A_Err unexpectedCall() {
    host().unexpectedCall(kTableNames[table], field);
    return PF_Err_BAD_CALLBACK_PARAM;
}

constexpr std::size_t kMostFields = 48;  // AEGP_LayerSuite7

template <int table, std::size_t... field>
std::array<A_UnlistedFn, kMostFields> trapsFor(std::index_sequence<field...>) {
    // Field indices run from 0 to kMostFields - 1 for this table.
    return {reinterpret_cast<A_UnlistedFn>(&unexpectedCall<table, int(field)>)...};
}

// Fields first..first+n-1 of table point at their traps.
template <int table, std::size_t n>
void trap(A_UnlistedFn (&fields)[n], int first) {
    // Built once per table; first + n must stay within kMostFields, and the numbers reported
    // follow each block's position in its record.
    static const std::array<A_UnlistedFn, kMostFields> traps = trapsFor<table>(std::make_index_sequence<kMostFields>());
    for (std::size_t i = 0; i < n; ++i) fields[i] = traps[std::size_t(first) + i];
}

// A suite record, all function pointers, with every field at its trap; the
// caller then sets the fields the effect calls.
template <int table, typename Suite>
Suite trappedSuite() {
    // The record must consist only of pointer-sized fields and have no more fields than there are
    // traps.
    static_assert(sizeof(Suite) % sizeof(A_UnlistedFn) == 0 && sizeof(Suite) / sizeof(A_UnlistedFn) <= kMostFields);
    A_UnlistedFn fields[sizeof(Suite) / sizeof(A_UnlistedFn)];
    trap<table>(fields, 0);
    Suite suite;
    // Copying the bytes sets each typed function pointer to the trap at the same position.
    std::memcpy(&suite, fields, sizeof suite);
    return suite;
}

// ---- the served suites: each the host's full record ----
template <typename Suite>
Suite servedSuite();

template <>
PF_ANSICallbacksSuite1 servedSuite() {
    auto s = trappedSuite<kTableANSICallbacksSuite1, PF_ANSICallbacksSuite1>();
    s.sprintf = &ansiSprintf;
    return s;
}
template <>
PF_ColorParamSuite1 servedSuite() {
    auto s = trappedSuite<kTableColorParamSuite1, PF_ColorParamSuite1>();
    s.PF_GetFloatingPointColorFromColorDef = &floatColor;
    return s;
}
template <>
PF_HandleSuite1 servedSuite() {
    auto s = trappedSuite<kTableHandleSuite1, PF_HandleSuite1>();
    s.host_new_handle = &newHandle;
    s.host_lock_handle = &lockHandle;
    s.host_unlock_handle = &unlockHandle;
    s.host_dispose_handle = &disposeHandle;
    return s;
}
template <>
PF_WorldTransformSuite1 servedSuite() {
    auto s = trappedSuite<kTableWorldTransformSuite1, PF_WorldTransformSuite1>();
    s.transfer_rect = &transferRect;
    return s;
}
template <>
AEGP_PFInterfaceSuite1 servedSuite() {
    auto s = trappedSuite<kTablePFInterfaceSuite1, AEGP_PFInterfaceSuite1>();
    s.AEGP_GetEffectLayer = &getEffectLayer;
    s.AEGP_GetNewEffectForEffect = &getNewEffectForEffect;
    return s;
}
template <>
AEGP_StreamSuite2 servedSuite() {
    // Version 2 and version 4 share the stream implementations, so calls through either version
    // are counted under the same operation name.
    auto s = trappedSuite<kTableStreamSuite2, AEGP_StreamSuite2>();
    s.AEGP_GetNewEffectStreamByIndex = &getNewEffectStreamByIndex;
    s.AEGP_DisposeStream = &disposeStream;
    s.AEGP_GetStreamName = &getStreamName;
    return s;
}
template <>
AEGP_StreamSuite4 servedSuite() {
    auto s = trappedSuite<kTableStreamSuite4, AEGP_StreamSuite4>();
    s.AEGP_GetNewLayerStream = &getNewLayerStream;
    s.AEGP_GetNewEffectStreamByIndex = &getNewEffectStreamByIndex;
    s.AEGP_DisposeStream = &disposeStream;
    s.AEGP_SetStreamValue = &setStreamValue;
    s.AEGP_SetExpression = &setExpression;
    return s;
}
template <>
AEGP_DynamicStreamSuite2 servedSuite() {
    auto s = trappedSuite<kTableDynamicStreamSuite2, AEGP_DynamicStreamSuite2>();
    s.AEGP_SetDynamicStreamFlag = &setDynamicStreamFlag;
    return s;
}
template <>
AEGP_DynamicStreamSuite3 servedSuite() {
    auto s = trappedSuite<kTableDynamicStreamSuite3, AEGP_DynamicStreamSuite3>();
    s.AEGP_GetNewParentStreamRef = &getNewParentStreamRef;
    return s;
}
template <>
AEGP_EffectSuite2 servedSuite() {
    auto s = trappedSuite<kTableEffectSuite2, AEGP_EffectSuite2>();
    s.AEGP_DisposeEffect = &disposeEffect;
    return s;
}
template <>
AEGP_LayerSuite5 servedSuite() {
    auto s = trappedSuite<kTableLayerSuite5, AEGP_LayerSuite5>();
    s.AEGP_GetLayerName = &getLayerName;
    return s;
}
template <>
AEGP_LayerSuite7 servedSuite() {
    auto s = trappedSuite<kTableLayerSuite7, AEGP_LayerSuite7>();
    s.AEGP_GetLayerParentComp = &getLayerParentComp;
    return s;
}
template <>
AEGP_CompSuite9 servedSuite() {
    auto s = trappedSuite<kTableCompSuite9, AEGP_CompSuite9>();
    s.AEGP_CreateNullInComp = &createNullInComp;
    return s;
}
template <>
AEGP_UtilitySuite5 servedSuite() {
    auto s = trappedSuite<kTableUtilitySuite5, AEGP_UtilitySuite5>();
    s.AEGP_StartUndoGroup = &startUndoGroup;
    s.AEGP_EndUndoGroup = &endUndoGroup;
    return s;
}

struct ServedSuite {
    const char* name;
    A_long version;
    const void* suite;
};

// One entry per suite of the list, each record built once.
const std::vector<ServedSuite>& servedSuites() {
#define VELTRACE_SERVED_SUITE(record, accessor, name, version) \
    {name, version, [] { static const record suite = servedSuite<record>(); return &suite; }()},
    static const std::vector<ServedSuite> suites = {VELTRACE_FOR_EACH_SUITE(VELTRACE_SERVED_SUITE)};
#undef VELTRACE_SERVED_SUITE
    return suites;
}

// The basic suite's answer when it has no such suite.
constexpr SPErr kSuiteNotFound = 0x53214e46;  // 'S!NF'

SPErr acquireSuite(const char* name, int32 version, const void** suite) {
    *suite = nullptr;
    if (const A_long err = host().enter("AcquireSuite")) {
        // A failed acquire is still noted as unsuccessful, so the ledger shows every attempt.
        host().noteAcquire(name, version, false);
        return err;
    }
    // A suite the plan marks missing is not searched for, so the not-found answer follows.
    if (!host().suiteMissing(name, version)) {
        for (const ServedSuite& served : servedSuites()) {
            // Suites sharing a name, such as the two stream suites, are told apart by their
            // version.
            if (std::strcmp(served.name, name) == 0 && served.version == version) *suite = served.suite;
        }
    }
    host().noteAcquire(name, version, *suite != nullptr);
    return *suite ? 0 : kSuiteNotFound;
}

SPErr releaseSuite(const char* name, int32 version) {
    // Releasing always succeeds and is noted even when enter reports an error.
    host().enter("ReleaseSuite");
    host().noteRelease(name, version);
    return 0;
}

SPBasicSuite makeBasicSuite() {
    SPBasicSuite basic{};
    basic.AcquireSuite = &acquireSuite;
    basic.ReleaseSuite = &releaseSuite;
    // AcquireSuite and ReleaseSuite fill the first two fields, so the remaining fields get traps
    // numbered from 2.
    trap<kBasicSuite>(basic.unlisted2, 2);
    return basic;
}

// Each trapped block starts at its field position in PF_UtilCallbacks; the ANSI and color blocks
// are numbered within their own tables.
PF_UtilCallbacks makeUtilCallbacks() {
    PF_UtilCallbacks utils{};
    trap<kUtilCallbacks>(utils.unlisted0, 0);
    trap<kUtilCallbacks>(utils.unlisted4, 4);
    utils.fill = &fillWorld;
    trap<kUtilCallbacks>(utils.unlisted10, 10);
    trap<kANSICallbacks>(utils.ansi.unlisted0, 0);
    utils.ansi.sprintf = &ansiSprintf;
    utils.ansi.strcpy = &copyString;
    trap<kANSICallbacks>(utils.ansi.unlisted17, 17);
    trap<kColorCallbacks>(utils.colorCB.unlisted, 0);
    trap<kUtilCallbacks>(utils.unlisted28, 28);
    utils.get_pixel_data8 = &pixelData8;
    trap<kUtilCallbacks>(utils.unlisted41, 41);
    return utils;
}

// Built once during static initialization and shared by every host; the tables hold no host
// pointer, which is why the entries look the host up per thread.
SPBasicSuite gBasicSuite = makeBasicSuite();
PF_UtilCallbacks gUtilCallbacks = makeUtilCallbacks();

}  // namespace

// The outer host is saved and restored, so nested scopes on one thread unwind correctly.
CurrentHostScope::CurrentHostScope(ModuleHost* host) : previous_(tCurrentHost) { tCurrentHost = host; }
CurrentHostScope::~CurrentHostScope() { tCurrentHost = previous_; }

SPBasicSuite* hostBasicSuite() { return &gBasicSuite; }
PF_UtilCallbacks* hostUtilCallbacks() { return &gUtilCallbacks; }

// A fresh record is returned by value on each call, with add_param between two blocks of traps.
PF_InteractCallbacks hostInteractCallbacks() {
    PF_InteractCallbacks inter{};
    trap<kInteractCallbacks>(inter.unlisted0, 0);
    inter.add_param = &addParam;
    trap<kInteractCallbacks>(inter.unlisted3, 3);
    return inter;
}

PF_PluginDataCB hostRegistrationCallback() { return &registerCallback; }
