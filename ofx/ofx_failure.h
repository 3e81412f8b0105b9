// How the plug-in's code reports a failed host call or an input it cannot
// use: it throws OfxFailure, and the one firewall at the plug-in's entry
// turns it into the status the host gets (and a message where the host has
// a message suite).
#pragma once

#include <stdexcept>
#include <string>

#include "ofxsupport/ofx_sdk.h"

class OfxFailure : public std::runtime_error {
public:
    OfxFailure(OfxStatus status, const std::string& what) : std::runtime_error(what), status_(status) {}
    OfxStatus status() const { return status_; }

private:
    OfxStatus status_;
};

// Throws OfxFailure for a host call that answered status instead of
// kOfxStatOK. A reply (kOfxStatReplyDefault and the like) where none may
// come is a plain failure.
[[noreturn]] inline void failStatus(OfxStatus status, const std::string& what) {
    const bool reply = status == kOfxStatOK || status == kOfxStatReplyDefault || status == kOfxStatReplyYes ||
                       status == kOfxStatReplyNo;
    throw OfxFailure(reply ? kOfxStatFailed : status, what);
}

// Throws as failStatus unless status is kOfxStatOK.
inline void checkStatus(OfxStatus status, const char* what) {
    if (status != kOfxStatOK) failStatus(status, what);
}
