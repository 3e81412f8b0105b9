// The C callbacks and suites the test host serves. They reach the host of
// the command being run on this thread.
#pragma once

#include "hostsupport/host_sdk.h"

class ModuleHost;

// Makes host the current host of this thread for the scope's lifetime.
class CurrentHostScope {
public:
    explicit CurrentHostScope(ModuleHost* host);
    ~CurrentHostScope();
    CurrentHostScope(const CurrentHostScope&) = delete;
    CurrentHostScope& operator=(const CurrentHostScope&) = delete;

private:
    ModuleHost* previous_;
};

SPBasicSuite* hostBasicSuite();
PF_UtilCallbacks* hostUtilCallbacks();
PF_InteractCallbacks hostInteractCallbacks();
PF_PluginDataCB hostRegistrationCallback();
