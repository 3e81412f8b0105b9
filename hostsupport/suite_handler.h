// The per-command cache of host suites: each suite is acquired on first
// use, kept for the rest of the command and released exactly once when the
// cache is destroyed, also while an exception unwinds.
#pragma once

#include <array>

#include "hostsupport/suite_list.h"

class AEGP_SuiteHandler {
public:
    // basic: the host's basic suite (borrowed). Null throws 516.
    explicit AEGP_SuiteHandler(const SPBasicSuite* basic);
    ~AEGP_SuiteHandler();
    AEGP_SuiteHandler(const AEGP_SuiteHandler&) = delete;
    AEGP_SuiteHandler& operator=(const AEGP_SuiteHandler&) = delete;

    // One accessor per suite of the list (StreamSuite4() and so on): the
    // suite, acquired on first use; a suite the host cannot supply throws
    // the integer 516.
#define VELTRACE_SUITE_ACCESSOR(record, accessor, name, version) const record* accessor();
    VELTRACE_FOR_EACH_SUITE(VELTRACE_SUITE_ACCESSOR)
#undef VELTRACE_SUITE_ACCESSOR

    // Acquires name/version from the host; throws 516 on an error or no suite.
    const void* LoadSuite(const char* name, A_long version) const;
    // Releases name/version; the host's result is ignored.
    void ReleaseSuite(const char* name, A_long version);
    // Throws the integer 516 (PF_Err_BAD_CALLBACK_PARAM).
    [[noreturn]] void MissingSuiteError() const;

private:
    enum Slot : int {
#define VELTRACE_SUITE_SLOT(record, accessor, name, version) kSlot##accessor,
        VELTRACE_FOR_EACH_SUITE(VELTRACE_SUITE_SLOT)
#undef VELTRACE_SUITE_SLOT
        kSlotCount
    };
    const void* suite(Slot slot);
    void ReleaseAllSuites();

    const SPBasicSuite* basic_;
    std::array<const void*, kSlotCount> suites_{};
};
