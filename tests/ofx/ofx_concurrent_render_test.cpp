// One instance rendered on 8 threads at once, as a host that trusts the
// plug-in's "fully safe" renders frames in parallel: every frame equals
// the same frame rendered alone, byte for byte, and every image fetched
// is released.
#include <gtest/gtest.h>

#include <thread>

#include "ofx/ofx_render.h"

namespace {

using namespace ofx_test;

TEST(OfxConcurrentRender, ThreadsOnOneInstanceGiveTheBytesOfASingleRender) {
    constexpr int kThreads = 8;
    constexpr int kRounds = 3;
    OfxTestHost host;
    // Each concurrent scene gets its own instance, created and given its clip preferences once
    // before any render.
    for (const Scene* scene : scenesFor(kConcurrentScene)) {
        const ProjectSetup project = sceneProject(*scene);
        auto instance = host.newInstance(kOfxImageEffectContextFilter, project);
        setSceneValues(*instance, *scene);
        ASSERT_EQ(instance->create(), kOfxStatOK);
        ASSERT_EQ(instance->clipPreferences(), kOfxStatOK);
        const ImageLayout layout = frameLayout(project);
        const auto source = imageFromWorld(*sceneLayer(*scene), layout.bounds, layout, false);
        // All threads share this lambda's one instance and one source image. Only the output image
        // is separate for each call.
        const auto render = [&](HostImage& output) {
            RenderRequest request;
            request.output = &output;
            request.source = source.get();
            request.window = layout.bounds;
            return instance->render(request);
        };
        // The reference frame is rendered on the main thread before any worker starts.
        HostImage alone(layout);
        ASSERT_EQ(render(alone), kOfxStatOK) << scene->name;
        const auto want = worldFromImage(alone, layout.bounds, false);

        // Each thread counts into its own slot, so no two threads write the same element. The
        // slots are read only after join.
        std::vector<int> mismatches(kThreads, 0);
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t) {
            threads.emplace_back([&, t] {
                for (int round = 0; round < kRounds; ++round) {
                    HostImage output(layout);
                    // Caught inside the thread, because an exception leaving a std::thread
                    // function calls std::terminate.
                    try {
                        if (render(output) != kOfxStatOK ||
                            !worldFromImage(output, layout.bounds, false)->samePixels(*want)) {
                            ++mismatches[std::size_t(t)];
                        }
                    } catch (const std::exception&) {  // a fault the host reported
                        ++mismatches[std::size_t(t)];
                    }
                }
            });
        }
        for (auto& thread : threads) thread.join();
        for (int t = 0; t < kThreads; ++t) EXPECT_EQ(mismatches[std::size_t(t)], 0) << scene->name << ", thread " << t;
    }
    // Checked once, after every scene, so images or memory leaked by any scene's renders show up
    // here.
    EXPECT_EQ(host.ledger().outstandingImages(), 0);
    EXPECT_EQ(host.ledger().outstandingMemory(), 0);
}

}  // namespace
