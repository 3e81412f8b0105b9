// Every host call of every action, failed once in turn: the action reports
// a failing status instead of success, tells the user why through the
// message suite (where there is an effect to say it of), never crashes,
// and when the instance is destroyed and the plug-in unloaded every image
// fetched has been released and every block and mutex freed.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "engine/param_index.h"
#include "ofx/ofx_render.h"
#include "support/case_name.h"

namespace {

using namespace veltrace;
using namespace ofx_test;

// A host with the plug-in loaded, described and (for the instance
// actions) an instance of a small project open in context.
struct Session {
    OfxTestHost host;
    std::unique_ptr<OfxInstance> instance;
    std::unique_ptr<HostImage> output, source;
    ProjectSetup project;

    OfxStatus render() {
        output = std::make_unique<HostImage>(frameLayout(project, 1.0));
        HostWorld layer(project.width, project.height);
        layer.fillPixels(0x80);
        source = imageFromWorld(layer, projectPixels(project, 1.0), frameLayout(project, 1.0), false);
        RenderRequest request;
        request.output = output.get();
        request.source = instance->effect().clip(kOfxImageEffectSimpleSourceClipName) ? source.get() : nullptr;
        request.window = projectPixels(project, 1.0);
        return instance->render(request);
    }
};

enum class Stage { kNothing, kLoaded, kDescribed, kInstance };

struct Action {
    const char* name;
    Stage stage;              // what is done before it
    const char* context;      // of the instance
    PixelDepth depth;
    std::function<void(OfxInstance&)> set;  // values before the instance is created
    std::function<OfxStatus(Session&)> run;
    // Calls not failed: those a plug-in cannot do without to free what it
    // holds (a host that will not hand back the instance's own pointer in
    // destroy leaves the plug-in no way to free what it points to).
    std::set<std::string> unrecoverable = {};
};

void nothing(OfxInstance&) {}
std::function<void(OfxInstance&)> turnOn(int index) {
    return [index](OfxInstance& i) { i.setValue(ofxParamName(index), 1); };
}

const Action kActions[] = {
    {"load", Stage::kNothing, "", PixelDepth::kByte, nothing, [](Session& s) { return s.host.load(); }},
    {"describe", Stage::kLoaded, "", PixelDepth::kByte, nothing, [](Session& s) { return s.host.describe(); }},
    {"describe filter", Stage::kDescribed, "", PixelDepth::kByte, nothing,
     [](Session& s) { return s.host.describeInContext(kOfxImageEffectContextFilter); }},
    {"describe generator", Stage::kDescribed, "", PixelDepth::kByte, nothing,
     [](Session& s) { return s.host.describeInContext(kOfxImageEffectContextGenerator); }},
    {"create instance", Stage::kDescribed, kOfxImageEffectContextFilter, PixelDepth::kByte, nothing,
     [](Session& s) { return s.instance->create(); }},
    {"clip preferences", Stage::kInstance, kOfxImageEffectContextFilter, PixelDepth::kByte, nothing,
     [](Session& s) { return s.instance->clipPreferences(); }},
    {"instance changed Mode", Stage::kInstance, kOfxImageEffectContextFilter, PixelDepth::kByte, nothing,
     [](Session& s) {
         s.instance->setValue(ofxParamName(kMode), 2);
         return s.instance->changed(ofxParamName(kMode));
     }},
    {"Swap Colors", Stage::kInstance, kOfxImageEffectContextFilter, PixelDepth::kByte, nothing,
     [](Session& s) { return s.instance->changed(ofxParamName(kSwapColors)); }},
    {"render", Stage::kInstance, kOfxImageEffectContextFilter, PixelDepth::kByte, nothing,
     [](Session& s) { return s.render(); }},
    {"render composite float", Stage::kInstance, kOfxImageEffectContextFilter, PixelDepth::kFloat,
     turnOn(kCompositeOverOriginal), [](Session& s) { return s.render(); }},
    {"render generator 16-bit", Stage::kInstance, kOfxImageEffectContextGenerator, PixelDepth::kShort, nothing,
     [](Session& s) { return s.render(); }},
    {"destroy instance", Stage::kInstance, kOfxImageEffectContextFilter, PixelDepth::kByte, nothing,
     [](Session& s) { return s.instance->destroy(); }, {"getPropertySet", "propGetPointer"}},
};

void PrintTo(const Action& a, std::ostream* out) { *out << a.name; }

struct Outcome {
    OfxStatus status;
    OfxLedger ledger;     // of the action alone
    OfxLedger afterward;  // once the instance is destroyed and the plug-in unloaded
};

Outcome runAction(const Action& a, const OfxFaultPlan& faults) {
    Session s;
    s.project.width = 48;
    s.project.height = 32;
    s.project.depth = a.depth;
    s.project.sourceConnected = std::string(a.context) != kOfxImageEffectContextGenerator;
    if (a.stage != Stage::kNothing && s.host.load() != kOfxStatOK) throw std::runtime_error("set-up failed");
    if (a.stage >= Stage::kDescribed && s.host.describe() != kOfxStatOK) throw std::runtime_error("set-up failed");
    if (*a.context) {
        s.instance = s.host.newInstance(a.context, s.project);
        a.set(*s.instance);
        if (a.stage == Stage::kInstance && (s.instance->create() != kOfxStatOK ||
                                            s.instance->clipPreferences() != kOfxStatOK)) {
            throw std::runtime_error("set-up failed");
        }
    }
    s.host.resetLedger();
    s.host.setFaults(faults);
    Outcome outcome{a.run(s), s.host.ledger(), {}};
    s.host.setFaults({});
    s.instance.reset();  // destroys the instance if it lives
    s.output.reset();
    if (s.host.loaded()) s.host.unload();
    outcome.afterward = s.host.ledger();
    return outcome;
}

// Calls with no status to fail.
const std::set<std::string> kNoStatus = {"abort", "multiThreadIsSpawnedThread"};

// A suite the plug-in can do without: it only tells the user about failures.
bool optionalSuite(const std::string& key) { return key.rfind(kOfxMessageSuite, 0) == 0; }

class OfxFaultSweep : public ::testing::TestWithParam<Action> {};

TEST_P(OfxFaultSweep, EveryHostCallOfTheAction) {
    const Action& a = GetParam();
    const Outcome clean = runAction(a, {});
    ASSERT_EQ(clean.status, kOfxStatOK) << a.name;
    std::map<std::string, int> seen;
    int sites = 0;
    for (std::size_t step = 0; step < clean.ledger.sequence.size(); ++step) {
        const std::string call = clean.ledger.sequence[step];
        const int occurrence = ++seen[call];
        if (kNoStatus.count(call) || a.unrecoverable.count(call)) continue;
        const std::string where = std::string(a.name) + ", call " + std::to_string(step) + " " + call + " #" +
                                  std::to_string(occurrence);
        Outcome failed;
        try {
            failed = runAction(a, {.failCall = call, .failAt = occurrence, .failWith = kOfxStatFailed});
        } catch (const std::exception& e) {
            ADD_FAILURE() << where << ": " << e.what();
            continue;
        }
        if (call == "fetchSuite" && optionalSuite(clean.ledger.suitesFetched.at(std::size_t(occurrence - 1)))) {
            EXPECT_EQ(failed.status, kOfxStatOK) << where << ": the plug-in needs no message suite";
        } else {
            EXPECT_NE(failed.status, kOfxStatOK) << where;
            EXPECT_NE(failed.status, kOfxStatReplyDefault) << where;
            if (a.stage != Stage::kNothing) {
                EXPECT_TRUE(std::any_of(failed.ledger.messages.begin(), failed.ledger.messages.end(),
                                        [](const std::string& m) { return m.rfind(kOfxMessageError, 0) == 0; }))
                    << where << ": no error message";
            }
        }
        EXPECT_EQ(failed.afterward.outstandingImages(), 0) << where;
        EXPECT_EQ(failed.afterward.outstandingMemory(), 0) << where;
        EXPECT_EQ(failed.afterward.outstandingMutexes(), 0) << where;
        ++sites;
    }
    EXPECT_EQ(clean.afterward.outstandingImages(), 0);
    EXPECT_EQ(clean.afterward.outstandingMemory(), 0);
    RecordProperty("fault_sites", sites);
    std::printf("OFX fault sweep of %s: %d host-call sites\n", a.name, sites);
}

INSTANTIATE_TEST_SUITE_P(Actions, OfxFaultSweep, ::testing::ValuesIn(kActions), testing_support::CaseName{});

}  // namespace
