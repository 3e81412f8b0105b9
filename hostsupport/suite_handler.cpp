/*
 * Caches host suites for one command. Each accessor maps to a slot; the slot's suite is acquired
 * from the basic suite on first use and reused after that, and the destructor releases every
 * filled slot. Slots and the name/version table are generated from the same suite list, so slot n
 * matches entry n.
 */
#include "hostsupport/suite_handler.h"

namespace {

struct SuiteName {
    const char* name;
    A_long version;
};

// In the order of AEGP_SuiteHandler::Slot; also the release order.
constexpr SuiteName kSuiteNames[] = {
#define VELTRACE_SUITE_NAME(record, accessor, name, version) {name, version},
    VELTRACE_FOR_EACH_SUITE(VELTRACE_SUITE_NAME)
#undef VELTRACE_SUITE_NAME
};

}  // namespace

AEGP_SuiteHandler::AEGP_SuiteHandler(const SPBasicSuite* basic) : basic_(basic) {
    if (basic_ == nullptr) MissingSuiteError();
}

AEGP_SuiteHandler::~AEGP_SuiteHandler() { ReleaseAllSuites(); }

const void* AEGP_SuiteHandler::LoadSuite(const char* name, A_long version) const {
    const void* suite = nullptr;
    // A nonzero answer and a null pointer both count as missing, so a caller never receives a null
    // suite.
    if (basic_->AcquireSuite(name, version, &suite) != 0 || suite == nullptr) MissingSuiteError();
    return suite;
}

void AEGP_SuiteHandler::ReleaseSuite(const char* name, A_long version) { basic_->ReleaseSuite(name, version); }

void AEGP_SuiteHandler::MissingSuiteError() const { throw static_cast<int>(PF_Err_BAD_CALLBACK_PARAM); }

void AEGP_SuiteHandler::ReleaseAllSuites() {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        // Slots never acquired are skipped and filled ones are reset, so each acquire gets exactly
        // one release and a second call releases nothing.
        if (suites_[slot] == nullptr) continue;
        ReleaseSuite(kSuiteNames[slot].name, kSuiteNames[slot].version);
        suites_[slot] = nullptr;
    }
}

const void* AEGP_SuiteHandler::suite(Slot slot) {
    if (suites_[slot] == nullptr) suites_[slot] = LoadSuite(kSuiteNames[slot].name, kSuiteNames[slot].version);
    return suites_[slot];
}

#define VELTRACE_SUITE_ACCESSOR(record, accessor, name, version) \
    const record* AEGP_SuiteHandler::accessor() { return static_cast<const record*>(suite(kSlot##accessor)); }
VELTRACE_FOR_EACH_SUITE(VELTRACE_SUITE_ACCESSOR)
#undef VELTRACE_SUITE_ACCESSOR
