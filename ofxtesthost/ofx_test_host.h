// A host for OpenFX plug-ins, for tests: loads a plug-in binary by file,
// hands it the host record and serves the property, image effect,
// parameter, memory, multi-thread and message suites with every function
// in place, and drives the actions a compositing host sends. It counts
// every call in a ledger, can fail any call once, and reports as a fault
// each call the plug-in has no business making: a trapped suite function,
// a property read or written against the interface's type or number of
// values, a host-owned property written, a dead handle. An action during
// which a fault was reported throws std::logic_error.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "modulehost/loaded_library.h"
#include "ofxsupport/ofx_sdk.h"
#include "ofxtesthost/host_image.h"
#include "ofxtesthost/ofx_ledger.h"
#include "ofxtesthost/ofx_objects.h"

// The plug-in binary of this tree's bundle (VELTRACE_OFX_PLUGIN names
// another file instead).
std::string defaultOfxPluginPath();

// The project's extent in canonical coordinates.
OfxRectD projectExtent(const ProjectSetup& project);
// The project's pixels at a render scale: its extent scaled, rounded out
// (empty for a scale that is not a positive number up to 1000).
OfxRectI projectPixels(const ProjectSetup& project, double scale);

// One render: the images the clips give (borrowed; source may be null for
// a clip with no image) and the action's arguments.
struct RenderRequest {
    HostImage* output = nullptr;
    const HostImage* source = nullptr;
    OfxRectI window{};  // pixels at the render scale
    double scale = 1.0;  // both axes
    double time = 0;
    std::string field = kOfxImageFieldNone;
};

class OfxTestHost;

// One instance of the plug-in. Created with its parameters at their
// defaults (a normalised spatial default made canonical for the project);
// set values before create() as a saved project holds them, or after it
// as a user edits, followed by changed().
class OfxInstance {
public:
    OfxInstance(OfxTestHost& host, const OfxEffect& descriptor, const ProjectSetup& project);
    ~OfxInstance();  // destroys the instance if create() succeeded and destroy() was not called
    OfxInstance(const OfxInstance&) = delete;
    OfxInstance& operator=(const OfxInstance&) = delete;

    OfxStatus create();
    OfxStatus destroy();

    OfxEffect& effect() { return effect_; }
    const ProjectSetup& project() const { return effect_.project; }
    // The parameter called name; throws std::out_of_range when none is.
    OfxParam& param(const std::string& name);
    void setValue(const std::string& name, const std::vector<double>& values);
    void setValue(const std::string& name, int value);
    std::vector<double> doubles(const std::string& name);
    int integer(const std::string& name);
    bool secret(const std::string& name);
    bool enabled(const std::string& name);

    // Begin, instance changed and end for the parameter called name.
    OfxStatus changed(const std::string& name, const std::string& reason = kOfxChangeUserEdited);
    // The clip preferences action; *out gets the output arguments as the
    // plug-in left them, and the clips take them on.
    OfxStatus clipPreferences(PropertySet* out = nullptr);
    OfxStatus regionOfDefinition(double scale, OfxRectD* region);
    // The render action (thread-safe: each call uses its own images and
    // arguments). Throws std::logic_error when the render wrote outside
    // the output image's pixels or into the source image.
    OfxStatus render(const RenderRequest& request);
    // The render action alone, as a host sends it: no checks of the images
    // around it, for timing (thread-safe).
    OfxStatus renderAction(const RenderRequest& request);
    // An action with no arguments beyond the instance (purge caches,
    // begin and end sequence render with their arguments filled in).
    OfxStatus action(const char* action, PropertySet* in = nullptr, PropertySet* out = nullptr);

private:
    OfxTestHost& host_;
    OfxEffect effect_;
    bool created_ = false;
};

class OfxTestHost {
public:
    // Loads the binary at path and checks its exports; calls OfxSetHost
    // when the binary exports it. Throws std::runtime_error when the file
    // does not load, an entry point is missing, there is no image effect
    // plug-in in it, or OfxSetHost refuses the host.
    explicit OfxTestHost(const std::string& path = defaultOfxPluginPath());
    ~OfxTestHost();  // sends unload when load succeeded and unload was not sent
    OfxTestHost(const OfxTestHost&) = delete;
    OfxTestHost& operator=(const OfxTestHost&) = delete;

    int pluginCount() const { return pluginCount_; }
    const OfxPlugin& plugin() const { return *plugin_; }
    bool exportsSetHost() const { return exportsSetHost_; }

    OfxStatus load();
    OfxStatus unload();
    bool loaded() const { return loaded_; }
    OfxStatus describe();
    OfxStatus describeInContext(const std::string& context);
    const OfxEffect& descriptor() const { return *descriptor_; }
    // The descriptor of a context described; throws std::out_of_range.
    const OfxEffect& descriptor(const std::string& context) const;

    // Load, describe and describe in context (throws std::runtime_error
    // when one fails), then a new instance, created, with its clip
    // preferences asked for.
    std::unique_ptr<OfxInstance> open(const std::string& context, const ProjectSetup& project = {});
    // The same, not yet created: set values, then call create().
    std::unique_ptr<OfxInstance> newInstance(const std::string& context, const ProjectSetup& project = {});

    PropertySet& hostProperties() { return hostProps_; }
    OfxLedger ledger() const;
    // A new ledger: calls are counted from here, also for the fault plan.
    void resetLedger();
    void setFaults(const OfxFaultPlan& faults);

    // ---- for the suites ----
    // Sends action to the plug-in; throws std::logic_error when a fault
    // was reported during it.
    OfxStatus send(const char* action, const void* handle, PropertySet* in, PropertySet* out);
    // Begin instance changed, instance changed and end for the parameter
    // called name of instance, with reason. Returns the instance changed
    // action's status, or the first failing status of the two around it.
    OfxStatus sendChanged(OfxEffect& instance, const std::string& name, const std::string& reason);
    // Counts a call of the host function `call` and returns the injected
    // failure for it, kOfxStatOK if none.
    OfxStatus enter(const char* call);
    void fault(const std::string& what);
    void note(void (*change)(OfxLedger&));
    void noteMessage(const std::string& message);
    bool suiteMissing(const std::string& key) const;
    void noteSuite(const std::string& key);
    HandleRegistry& registry() { return registry_; }
    // Holds what the plug-in was handed (an image, a memory block, a
    // mutex) until it gives it back or the host goes.
    void keep(const void* key, std::shared_ptr<void> object);
    // Lets go of what key names; false when the host holds no such thing.
    bool drop(const void* key);
    const OfxHost* hostRecord() const { return &hostRecord_; }

private:
    friend class OfxInstance;
    std::size_t faultCount() const;

    HandleRegistry registry_;
    PropertySet hostProps_;
    Registered hostPropsHandle_;
    OfxHost hostRecord_{};
    LoadedLibrary module_;
    int pluginCount_ = 0;
    OfxPlugin* plugin_ = nullptr;
    bool exportsSetHost_ = false;
    bool loaded_ = false;
    std::unique_ptr<OfxEffect> descriptor_;
    std::map<std::string, std::unique_ptr<OfxEffect>> contexts_;

    mutable std::mutex mutex_;
    std::map<const void*, std::shared_ptr<void>> handedOut_;
    OfxLedger ledger_;
    OfxFaultPlan faults_;
};
