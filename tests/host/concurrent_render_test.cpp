// Threaded rendering: frames rendered on 8 threads at once must equal the
// same frames rendered alone, byte for byte.
#include <gtest/gtest.h>

#include <thread>

#include "testhost/scenes.h"

namespace {

TEST(ConcurrentRender, ThreadsGiveTheBytesOfASingleRender) {
    constexpr int kThreads = 8;
    constexpr int kRounds = 4;
    ModuleHost host;
    std::vector<std::unique_ptr<EffectInstance>> effects;
    std::vector<std::unique_ptr<HostWorld>> alone;
    for (const Scene* scene : scenesFor(kConcurrentScene)) {
        effects.push_back(applyScene(host, *scene));
        alone.push_back(effects.back()->newOutput());
        EXPECT_EQ(effects.back()->render(*alone.back()), PF_Err_NONE) << scene->name;
    }
    ASSERT_FALSE(effects.empty()) << "no scene is marked for concurrent rendering";
    if (HasFailure()) return;  // a frame that fails alone gives the threads nothing to match
    std::vector<int> mismatches(kThreads, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int round = 0; round < kRounds; ++round) {
                for (std::size_t s = 0; s < effects.size(); ++s) {
                    // Each thread starts at another scene, so different frames overlap.
                    const std::size_t k = (s + std::size_t(t)) % effects.size();
                    auto out = effects[k]->newOutput();
                    if (effects[k]->render(*out) != PF_Err_NONE || !out->samePixels(*alone[k])) {
                        ++mismatches[std::size_t(t)];
                    }
                }
            }
        });
    }
    for (auto& thread : threads) thread.join();
    for (int t = 0; t < kThreads; ++t) EXPECT_EQ(mismatches[std::size_t(t)], 0) << "thread " << t;
    EXPECT_EQ(host.ledger().outstandingSuites(), 0);
}

}  // namespace
