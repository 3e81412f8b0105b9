// The suites the OFX test host serves, and what a suite function needs to
// know that its arguments do not say: the host of the action being run on
// this thread, and the render (if any) this thread is in.
#pragma once

#include "ofxtesthost/ofx_test_host.h"

// Makes host the current host of this thread for the scope's lifetime.
class CurrentOfxHost {
public:
    explicit CurrentOfxHost(OfxTestHost* host);
    ~CurrentOfxHost();
    CurrentOfxHost(const CurrentOfxHost&) = delete;
    CurrentOfxHost& operator=(const CurrentOfxHost&) = delete;

private:
    OfxTestHost* previous_;
};

// Within its lifetime, clipGetImage on this thread answers with request's
// images for the clips of instance.
class CurrentRender {
public:
    CurrentRender(const OfxEffect& instance, const RenderRequest& request);
    ~CurrentRender();
    CurrentRender(const CurrentRender&) = delete;
    CurrentRender& operator=(const CurrentRender&) = delete;

private:
    const OfxEffect* previousInstance_;
    const RenderRequest* previousRequest_;
};

// The host record's fetchSuite.
const void* fetchOfxSuite(OfxPropertySetHandle host, const char* name, int version);
