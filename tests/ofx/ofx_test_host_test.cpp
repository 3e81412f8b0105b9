// The OFX test host itself, driving a minimal filter built for it: the
// correct filter passes every check, each broken build of it is caught by
// the check meant for its fault, and a fault injected into any call of its
// render turns into a failing status with nothing left held.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>

#include "ofxtesthost/ofx_test_host.h"
#include "support/case_name.h"

namespace {

// Sixteen by eight pixels for both the project and the source image, so the window below has room
// outside it on every side.
constexpr int kWidth = 16, kHeight = 8;

// Opens one filter instance and builds a gradient source and a blank output of the same bounds.
// The host is declared first, so it is destroyed after the instance that was opened from it.
struct Probe {
    OfxTestHost host;
    std::unique_ptr<OfxInstance> instance;
    std::unique_ptr<HostImage> source, output;
    // Half-open: columns 3 to 11 and rows 2 to 6, giving 45 pixels inside and 83 outside.
    OfxRectI window{3, 2, 12, 7};

    explicit Probe(const char* path) : host(path) {
        ProjectSetup project;
        project.width = kWidth;
        project.height = kHeight;
        // For the "host property written" build this throws std::logic_error, which the
        // parameterised test below catches.
        instance = host.open(kOfxImageEffectContextFilter, project);
        ImageLayout layout;
        layout.bounds = {0, 0, kWidth, kHeight};
        source = std::make_unique<HostImage>(layout);
        for (int y = 0; y < kHeight; ++y) {
            // Red runs from 0 to 0.75 and green from 0 to 0.7, so every pixel's colour is below 1
            // and tells its position.
            for (int x = 0; x < kWidth; ++x) source->setRgba(x, y, {x / 20.0, y / 10.0, 0.5, 1});
        }
        // Only the output has negative row bytes, so the plug-in must use each image's own row
        // bytes instead of one stride for both.
        layout.negativeRowBytes = true;
        output = std::make_unique<HostImage>(layout);
    }
    // Each call renders into the same output, so the pixels of an earlier render are still there.
    OfxStatus render() {
        RenderRequest request;
        request.output = output.get();
        request.source = source.get();
        request.window = window;
        return instance->render(request);
    }
    // Counts the pixels outside the window that no longer read as unwritten.
    int writtenOutsideWindow() const {
        int n = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const bool in = x >= window.x1 && x < window.x2 && y >= window.y1 && y < window.y2;
                if (!in && !output->unwritten(x, y)) ++n;
            }
        }
        return n;
    }
};

TEST(OfxTestHost, CorrectPluginPassesAndIsServedAsAsked) {
    Probe probe(VELTRACE_OFX_PROBE_0);
    EXPECT_EQ(probe.host.plugin().pluginIdentifier, std::string("org.veltrace.ofxprobe"));
    EXPECT_FALSE(probe.host.exportsSetHost());
    probe.instance->setValue("gain", std::vector<double>{0.5});
    // Clearing here leaves only the render's calls in the ledger, not those made by setValue.
    probe.host.resetLedger();
    ASSERT_EQ(probe.render(), kOfxStatOK);
    EXPECT_EQ(probe.writtenOutsideWindow(), 0);
    const auto pixel = probe.output->rgba(5, 4);
    // At (5, 4) red is 0.25; 0.25 × 255 × 0.5 = 31.875, which truncates to 31, and lround(31.375)
    // also gives 31.
    EXPECT_NEAR(pixel[0], std::lround(5 / 20.0 * 255 * 0.5 - 0.5) / 255.0, 1 / 255.0);  // the copy truncates
    EXPECT_DOUBLE_EQ(pixel[3], 1.0);
    const OfxLedger ledger = probe.host.ledger();
    // The source and the output are each fetched once and released once.
    EXPECT_EQ(ledger.imagesFetched, 2);
    EXPECT_EQ(ledger.imagesReleased, 2);
    EXPECT_EQ(ledger.callCount("paramGetValueAtTime"), 1);
    EXPECT_TRUE(ledger.faults.empty());
}

// One deliberately broken build of the probe, and the check that must catch its fault.
struct BrokenCase {
    const char* name;
    const char* plugin;
    std::function<void(Probe&)> expectCaught;
};

// Lets gtest print a case by its name instead of its bytes.
void PrintTo(const BrokenCase& c, std::ostream* out) { *out << c.name; }

const BrokenCase kBroken[] = {
    {"image never released", VELTRACE_OFX_PROBE_1,
     [](Probe& p) {
         EXPECT_EQ(p.render(), kOfxStatOK);
         // The render still reports success, so only the ledger shows the image that was left
         // held.
         EXPECT_EQ(p.host.ledger().outstandingImages(), 1);
     }},
    {"row bytes read as a double", VELTRACE_OFX_PROBE_2,
     [](Probe& p) { EXPECT_THROW(p.render(), std::logic_error); }},
    {"row below the window written", VELTRACE_OFX_PROBE_3,
     [](Probe& p) {
         EXPECT_EQ(p.render(), kOfxStatOK);
         // One extra row across the window's width is 12 − 3 = 9 pixels.
         EXPECT_EQ(p.writtenOutsideWindow(), p.window.x2 - p.window.x1);
     }},
    {"key edit in instance changed", VELTRACE_OFX_PROBE_4,
     [](Probe& p) { EXPECT_THROW(p.instance->changed("gain"), std::logic_error); }},
    {"host property written", VELTRACE_OFX_PROBE_5,
     [](Probe& p) {
         // A second instance from the same host, since creating it is what the broken build gets
         // wrong.
         auto other = p.host.newInstance(kOfxImageEffectContextFilter);
         EXPECT_THROW(other->create(), std::logic_error);
     }},
    {"row beyond the image written", VELTRACE_OFX_PROBE_6,
     [](Probe& p) { EXPECT_THROW(p.render(), std::logic_error); }},
};

class OfxTestHostCatches : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(OfxTestHostCatches, TheFaultOfTheBrokenBuild) {
    const BrokenCase& c = GetParam();
    // Fault 5 breaks the first instance too; the others break only later.
    std::unique_ptr<Probe> probe;
    try {
        // Only the host-property build may throw here; any other build reaching the catch fails on
        // its name, and its check is skipped.
        probe = std::make_unique<Probe>(c.plugin);
    } catch (const std::logic_error& e) {
        EXPECT_EQ(std::string(c.name), "host property written") << e.what();
        return;
    }
    c.expectCaught(*probe);
}

INSTANTIATE_TEST_SUITE_P(Faults, OfxTestHostCatches, ::testing::ValuesIn(kBroken), testing_support::CaseName{});

// One clean render records the call sequence. Each call in it is then made to fail in a fresh
// probe, one at a time.
TEST(OfxTestHost, InjectedFaultsBecomeFailingStatusesWithNothingHeld) {
    std::vector<std::string> calls;
    {
        Probe probe(VELTRACE_OFX_PROBE_0);
        probe.host.resetLedger();
        ASSERT_EQ(probe.render(), kOfxStatOK);
        // The sequence is copied out before the probe is destroyed at the end of the block.
        calls = probe.host.ledger().sequence;
    }
    // Keeps the loop from passing on an empty or near-empty sequence.
    ASSERT_GT(calls.size(), 10u);
    std::map<std::string, int> seen;
    for (const std::string& call : calls) {
        // Counts repeats per name: a sequence with clipGetImage twice gives failAt 1 and then 2,
        // so each call is failed once.
        const int occurrence = ++seen[call];
        Probe probe(VELTRACE_OFX_PROBE_0);
        probe.host.resetLedger();
        probe.host.setFaults({.failCall = call, .failAt = occurrence});
        EXPECT_NE(probe.render(), kOfxStatOK) << call << " #" << occurrence;
        // Images fetched before the injected failure must still be released on the error path.
        EXPECT_EQ(probe.host.ledger().outstandingImages(), 0) << call << " #" << occurrence;
    }
}

}  // namespace
