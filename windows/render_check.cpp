// Renders the frames the Windows check compares, through the module given:
// first the default frame on 8 threads at once straight after global setup
// (a static cairo's first calls are the trap there), then each checked
// scene of the scene table once, written as raw pixel bytes to
// OUTDIR/<file>.raw. Built for Linux and for Windows from this one source.
// Exit 1 when the module misbehaves.
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "testhost/scenes.h"

namespace {

// The output file each checked scene is written to; windows/build.sh
// compares the files by these names.
struct CheckedScene {
    const char* file;
    const char* scene;
};

const CheckedScene kChecked[] = {
    {"default", "line_default"},
    // Distinct windows on seven lines, dealt out by the Random order.
    {"random", "line_fan_trim_random"},
};

bool write(const HostWorld& world, const std::string& path) {
    const std::vector<std::uint8_t> bytes = packedPixels(world);
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return bool(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: render_check MODULE OUTDIR\n");
        return 2;
    }
    try {
        ModuleHost host(argv[1]);
        std::printf("registered %s (%s) in %s\n", host.registration().name.c_str(),
                    host.registration().matchName.c_str(), host.registration().category.c_str());
        const auto effect = applyScene(host, sceneNamed(kChecked[0].scene));
        std::vector<std::unique_ptr<HostWorld>> outputs;
        for (int t = 0; t < 8; ++t) outputs.push_back(effect->newOutput());
        std::vector<PF_Err> results(outputs.size());
        std::vector<std::thread> threads;
        for (std::size_t t = 0; t < outputs.size(); ++t) {
            threads.emplace_back([&, t] { results[t] = effect->renderCommand(*outputs[t], effect->params()); });
        }
        for (std::thread& thread : threads) thread.join();
        for (std::size_t t = 0; t < outputs.size(); ++t) {
            if (results[t] != PF_Err_NONE || !outputs[t]->samePixels(*outputs[0])) {
                std::fprintf(stderr, "concurrent first renders differ (thread %zu)\n", t);
                return 1;
            }
        }
        for (const CheckedScene& checked : kChecked) {
            const auto instance = applyScene(host, sceneNamed(checked.scene));
            auto output = instance->newOutput();
            if (instance->render(*output) != PF_Err_NONE) {
                std::fprintf(stderr, "%s: render failed\n", checked.scene);
                return 1;
            }
            if (!write(*output, std::string(argv[2]) + "/" + checked.file + ".raw")) {
                std::fprintf(stderr, "%s: cannot write\n", checked.scene);
                return 1;
            }
        }
        if (host.ledger().outstandingSuites() != 0) {
            std::fprintf(stderr, "suites left acquired\n");
            return 1;
        }
        std::printf("8 concurrent first renders equal; %zu scenes written\n", std::size(kChecked));
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "render_check: %s\n", e.what());
        return 1;
    }
}
