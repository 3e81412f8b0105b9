// One filter instance updated from several threads at once, as MLT's
// threads property does: every update draws the whole frame from the values
// as they were when it started, in buffers of its own, and the first time
// it happens one line on standard error says that slices are not drawn
// right.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/param_index.h"
#include "filter_fixture.h"

namespace {

using namespace veltrace;
using namespace frei0r_testing;

constexpr int kW = 320, kH = 180;

TEST(Frei0rConcurrentUpdates, EachDrawsTheWholeFrameAndOneLineSaysSo) {
    Instance f(kW, kH);
    f.setDouble(filter().paramOf(kAdditionalLines), 0.05);
    f.setDouble(filter().paramOf(kDashEnable), 1.0);
    const auto alone = f.render();
    constexpr int kThreads = 4;
    constexpr int kRounds = 12;
    std::atomic<int> mismatches{0};
    std::atomic<int> ready{0};
    ::testing::internal::CaptureStderr();
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&] {
            ++ready;
            while (ready < kThreads) std::this_thread::yield();
            for (int round = 0; round < kRounds; ++round) {
                if (f.render() != alone) ++mismatches;
            }
        });
    }
    for (auto& thread : threads) thread.join();
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(mismatches, 0);
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("several threads at once"), std::string::npos) << said;
}

// Values set while updates run: each update draws the frame of the values
// before the change or after it, never a mixture and never a torn read.
TEST(Frei0rConcurrentUpdates, SeeValuesAsTheyWereWhenTheyStarted) {
    Instance f(kW, kH);
    const int mode = filter().paramOf(kMode);
    f.setDouble(mode, 0.1);
    const auto line = f.render();
    f.setDouble(mode, 0.9);
    const auto pipe = f.render();
    ASSERT_NE(line, pipe);
    std::atomic<bool> done{false};
    std::atomic<int> mixed{0};
    ::testing::internal::CaptureStderr();
    std::vector<std::thread> updaters;
    for (int t = 0; t < 2; ++t) {
        updaters.emplace_back([&] {
            while (!done) {
                const auto got = f.render();
                if (got != line && got != pipe) ++mixed;
            }
        });
    }
    for (int k = 0; k < 200; ++k) f.setDouble(mode, k % 2 ? 0.9 : 0.1);
    done = true;
    for (auto& thread : updaters) thread.join();
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(mixed, 0);
}

}  // namespace
