// Renders the frames the Windows check of the OFX plug-in compares,
// through the plug-in binary given, as an OpenFX host renders them: the
// default frame in the filter context on 8 threads at once straight after
// the instance is made, then each checked scene once, written as raw
// pixel bytes to OUTDIR/ofx_<file>.raw. Built for Linux and for Windows
// from this one source (the module, Veltrace.aex on Windows, gives the
// composite scene its layer). Exit 1 when the plug-in misbehaves.
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "ofxtesthost/ofx_scene_render.h"

namespace {

struct CheckedScene {
    const char* file;
    const char* scene;
    PixelDepth depth;
};

// windows/build.sh compares the files by these names.
const CheckedScene kChecked[] = {
    {"default", "line_default", PixelDepth::kByte},
    {"composite", "composite_arc_mirror_fan_outline_gradient_opacity_60", PixelDepth::kByte},
    {"composite_float", "composite_arc_mirror_fan_outline_gradient_opacity_60", PixelDepth::kFloat},
};

// The frame's bytes, rows bottom-up, as the image holds them.
bool write(const HostImage& image, const std::string& path) {
    std::ofstream out(path, std::ios::binary);
    const OfxRectI& b = image.bounds();
    for (int y = b.y1; y < b.y2; ++y) {
        for (int x = b.x1; x < b.x2; ++x) {
            const auto rgba = image.rgba(x, y);
            out.write(reinterpret_cast<const char*>(rgba.data()), sizeof rgba);
        }
    }
    return bool(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: ofx_render_check PLUGIN OUTDIR\n");
        return 2;
    }
    try {
        OfxTestHost host(argv[1]);
        std::printf("loaded %s %u.%u\n", host.plugin().pluginIdentifier, host.plugin().pluginVersionMajor,
                    host.plugin().pluginVersionMinor);
        const Scene& first = sceneNamed(kChecked[0].scene);
        auto instance = host.open(kOfxImageEffectContextFilter, sceneProject(first));
        const ImageLayout layout = frameLayout(instance->project());
        const HostWorld transparent(first.width, first.height);
        const auto source = imageFromWorld(transparent, layout.bounds, layout, false);
        std::vector<std::unique_ptr<HostImage>> outputs;
        for (int t = 0; t < 8; ++t) outputs.push_back(std::make_unique<HostImage>(layout));
        std::vector<OfxStatus> results(outputs.size(), kOfxStatFailed);
        std::vector<std::thread> threads;
        for (std::size_t t = 0; t < outputs.size(); ++t) {
            threads.emplace_back([&, t] {
                RenderRequest request;
                request.output = outputs[t].get();
                request.source = source.get();
                request.window = layout.bounds;
                try {
                    results[t] = instance->render(request);
                } catch (const std::exception& e) {
                    std::fprintf(stderr, "thread %zu: %s\n", t, e.what());
                }
            });
        }
        for (std::thread& thread : threads) thread.join();
        for (std::size_t t = 0; t < outputs.size(); ++t) {
            if (results[t] != kOfxStatOK || outputs[t]->checksum() != outputs[0]->checksum()) {
                std::fprintf(stderr, "concurrent first renders differ (thread %zu)\n", t);
                return 1;
            }
        }
        for (const CheckedScene& checked : kChecked) {
            const OfxFrame frame = renderOfx(host, sceneNamed(checked.scene), {.depth = checked.depth});
            if (frame.status != kOfxStatOK) {
                std::fprintf(stderr, "%s: render failed with status %d\n", checked.scene, frame.status);
                return 1;
            }
            if (!write(*frame.output, std::string(argv[2]) + "/ofx_" + checked.file + ".raw")) {
                std::fprintf(stderr, "%s: cannot write\n", checked.scene);
                return 1;
            }
        }
        instance.reset();
        const OfxLedger ledger = host.ledger();
        if (ledger.outstandingImages() != 0 || ledger.outstandingMemory() != 0) {
            std::fprintf(stderr, "images or memory left held\n");
            return 1;
        }
        std::printf("8 concurrent first renders equal; %zu frames written\n", std::size(kChecked));
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "ofx_render_check: %s\n", e.what());
        return 1;
    }
}
