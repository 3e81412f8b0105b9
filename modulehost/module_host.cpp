/*
 * Loads the module, finds its registration and command entry points, fills the input record with
 * the host's callbacks and basic suite, and registers the effect while it is being built. Each
 * command takes one path: this host becomes the thread's current host so the C callbacks can reach
 * it, EffectMain gets a copy of the input record, and afterwards the host checks that the
 * floating-point modes and C locale are unchanged and that no unexpected host function was
 * recorded. The callbacks report back through enter, noteAcquire, noteRelease, unexpectedCall and
 * the keep methods. Those methods share the ledger, the fault plan and the kept parameters under
 * one mutex.
 */
#include "modulehost/module_host.h"

#include <fenv.h>
#if defined(__SSE__)
#include <xmmintrin.h>
#endif

#include <clocale>
#include <cstdlib>
#include <stdexcept>

#include "hostsupport/host_values.h"
#include "modulehost/host_suites.h"

#ifndef VELTRACE_MODULE_PATH
#define VELTRACE_MODULE_PATH "Veltrace.aex"  // a Windows test host finds it beside itself
#endif

// An unset or empty VELTRACE_MODULE falls back to the path fixed at build time.
std::string defaultModulePath() {
    const char* path = std::getenv("VELTRACE_MODULE");
    return path && *path ? path : VELTRACE_MODULE_PATH;
}

namespace {
// Any non-null value: the module only hands the reference back.
PF_ProgPtr effectReference(ModuleHost* host) { return reinterpret_cast<PF_ProgPtr>(host); }
// The registration record is the host itself; its callback turns the
// pointer back.
PF_PluginDataPtr registrationRecord(ModuleHost* host) { return reinterpret_cast<PF_PluginDataPtr>(host); }
}  // namespace

ModuleHost::ModuleHost(const std::string& modulePath)
    : module_(modulePath), project_(std::make_unique<Project>()) {
    entry_ = reinterpret_cast<PluginDataEntryFunctionPtr>(module_.symbol("PluginDataEntryFunction"));
    main_ = reinterpret_cast<EffectMainPtr>(module_.symbol("EffectMain"));
    // symbol answers null for an absent name, so a module missing either entry point fails here
    // rather than on its first call.
    if (!entry_ || !main_) throw std::runtime_error(modulePath + " lacks an entry point");
    inData_.inter = hostInteractCallbacks();
    inData_.utils = hostUtilCallbacks();
    inData_.effect_ref = effectReference(this);
    inData_.quality = 0;
    inData_.appl_id = kApplIdAfterEffects;
    inData_.downsample_x = {1, 1};
    inData_.downsample_y = {1, 1};
    inData_.pica_basicP = hostBasicSuite();
    // Runs last, after both entry points are checked and the input record is filled, because it
    // calls into the module.
    registerEffect();
}

ModuleHost::~ModuleHost() = default;

PF_Err ModuleHost::registerEffect(PF_Err callbackResult) {
    const CurrentHostScope scope(this);
    // Stored before entry_ runs so that the registration callback, reaching this host as the
    // current one, can answer with registrationCallbackResult().
    registrationCallbackResult_ = callbackResult;
    return entry_(registrationRecord(this), hostRegistrationCallback(), hostBasicSuite(), "Veltrace test host", "1.0");
}

PF_Err ModuleHost::command(PF_Cmd cmd, PF_OutData* out, PF_ParamDef* params[], PF_LayerDef* output, void* extra) {
    return command(inData_, cmd, out, params, output, extra);
}

namespace {

// What a command must leave as it found it: the thread's floating-point
// control modes (rounding, enabled traps, and on x86 the SSE control bits
// such as flush-to-zero) and the process's C locale. The sticky exception
// flags are not modes: any arithmetic sets them.
struct ProcessState {
    int rounding;
    int traps;
    unsigned sseControl;
    std::string locale;

    static ProcessState now() {
#if defined(__SSE__)
        // The low six bits of MXCSR are the sticky exception flags; masking them leaves only the
        // control bits, so ordinary arithmetic inside a command does not count as a change.
        const unsigned sse = _mm_getcsr() & ~0x3Fu;
#else
        const unsigned sse = 0;
#endif
#if defined(__GLIBC__)
        const int traps = fegetexcept();
#else
        const int traps = 0;  // no portable way to read the enabled traps
#endif
        return {std::fegetround(), traps, sse, std::setlocale(LC_ALL, nullptr)};
    }
    bool operator==(const ProcessState& other) const {
        return rounding == other.rounding && traps == other.traps && sseControl == other.sseControl &&
               locale == other.locale;
    }
};

}  // namespace

PF_Err ModuleHost::command(const PF_InData& in, PF_Cmd cmd, PF_OutData* out, PF_ParamDef* params[],
                         PF_LayerDef* output, void* extra) {
    const CurrentHostScope scope(this);
    // The module works on a copy, so anything it writes into its input record never reaches
    // inData_ or the caller's record, and every command starts from the same fields.
    PF_InData copy = in;
    const ProcessState before = ProcessState::now();
    // Entries at or past this index were recorded during the call. For example, 2 before and 3
    // after reports unexpectedCalls[2], the first new one.
    const std::size_t unexpectedBefore = unexpectedCallCount();
    const PF_Err err = main_(cmd, &copy, out, params, output, extra);
    // The checks run after main_ returns, so when one throws, the command's own error code is not
    // returned.
    if (!(ProcessState::now() == before)) {
        throw std::logic_error("command " + std::to_string(cmd) + " changed the floating-point environment or locale");
    }
    if (unexpectedCallCount() > unexpectedBefore) {
        // unexpectedCallCount released the lock, so it is taken again to read the ledger's entry.
        const std::lock_guard lock(mutex_);
        throw std::logic_error("command " + std::to_string(cmd) + ": " + ledger_.unexpectedCalls[unexpectedBefore]);
    }
    return err;
}

PF_Err ModuleHost::setupParams(PF_OutData* out) {
    {
        const std::lock_guard lock(mutex_);
        // Cleared under the lock that keepRegisteredParam appends under, so a second setup does
        // not add to the first setup's definitions.
        registered_.clear();
    }
    return command(PF_Cmd_PARAMS_SETUP, out);
}

// The old project is destroyed together with its layers, effects and streams, so any handle into
// it is stale afterwards.
void ModuleHost::resetProject() { project_ = std::make_unique<Project>(); }

HostLedger ModuleHost::ledger() const {
    const std::lock_guard lock(mutex_);
    return ledger_;
}

void ModuleHost::resetLedger() {
    const std::lock_guard lock(mutex_);
    ledger_ = HostLedger{};
}

void ModuleHost::setFaults(const FaultPlan& faults) {
    const std::lock_guard lock(mutex_);
    faults_ = faults;
}

A_long ModuleHost::enter(const char* operation) {
    const std::lock_guard lock(mutex_);
    // Counts are per operation name and start at 1. With failAt 2, only the second call of that
    // name returns failWith; the first and third return 0. resetLedger restarts the counts, but
    // setFaults does not.
    const int n = ++ledger_.calls[operation];
    ledger_.sequence.emplace_back(operation);
    return faults_.failOperation == operation && faults_.failAt == n ? faults_.failWith : 0;
}

bool ModuleHost::suiteMissing(const char* name, A_long version) const {
    const std::lock_guard lock(mutex_);
    return faults_.missingSuites.count(suiteKey(name, version)) != 0;
}

void ModuleHost::noteAcquire(const char* name, A_long version, bool ok) {
    // Failed acquisitions are not counted, so acquired and released counts can be compared pair by
    // pair.
    if (!ok) return;
    const std::lock_guard lock(mutex_);
    ++ledger_.acquired[suiteKey(name, version)];
}

std::size_t ModuleHost::unexpectedCallCount() const {
    const std::lock_guard lock(mutex_);
    return ledger_.unexpectedCalls.size();
}

void ModuleHost::unexpectedCall(const char* table, int field) {
    const std::lock_guard lock(mutex_);
    ledger_.unexpectedCalls.push_back("unexpected host function called: " + std::string(table) + " field " +
                                      std::to_string(field));
}

void ModuleHost::noteRelease(const char* name, A_long version) {
    const std::lock_guard lock(mutex_);
    ++ledger_.released[suiteKey(name, version)];
}

void ModuleHost::keepRegisteredParam(const PF_ParamDef& def) {
    const std::lock_guard lock(mutex_);
    registered_.push_back(def);
}

void ModuleHost::keepRegistration(const EffectRegistration& registration) { registration_ = registration; }
