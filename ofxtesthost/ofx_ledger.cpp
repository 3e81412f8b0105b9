/*
 * Reads per-call counts, answering 0 for calls never recorded.
 */
#include "ofxtesthost/ofx_ledger.h"

int OfxLedger::callCount(const std::string& call) const {
    const auto it = calls.find(call);
    return it == calls.end() ? 0 : it->second;
}
