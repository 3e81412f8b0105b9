/*
 * Helpers shared by the OFX tests. moduleFrame renders a scene through the module in a module host
 * and throws if the module fails. difference compares two frames pixel by pixel and reports how
 * many differ and where the first one is. messagesOf joins the plug-in's posted messages into one
 * report.
 */
#include "ofx/ofx_render.h"

#include <cstdio>

namespace ofx_test {

std::unique_ptr<HostWorld> moduleFrame(const Scene& scene) {
    ModuleHost host;
    const auto effect = applyScene(host, scene);
    auto out = effect->newOutput();
    if (effect->render(*out) != PF_Err_NONE) throw std::runtime_error(std::string(scene.name) + ": the module failed");
    return out;
}

std::string difference(const HostWorld& got, const HostWorld& want) {
    // Sizes are compared first so that want.at(x, y) below stays inside want's bounds.
    if (got.width() != want.width() || got.height() != want.height()) return "the frames' sizes differ";
    int differing = 0;
    std::string first;
    for (int y = 0; y < got.height(); ++y) {
        for (int x = 0; x < got.width(); ++x) {
            const PF_Pixel a = got.at(x, y), b = want.at(x, y);
            if (a.alpha == b.alpha && a.red == b.red && a.green == b.green && a.blue == b.blue) continue;
            // Only the first differing pixel is formatted; later ones are just counted, so two
            // differences give "2 pixels differ; pixel (…)".
            if (differing++ == 0) {
                char text[160];
                std::snprintf(text, sizeof text, "pixel (%d, %d) from the top: ARGB %d %d %d %d, want %d %d %d %d", x,
                              y, a.alpha, a.red, a.green, a.blue, b.alpha, b.red, b.green, b.blue);
                first = text;
            }
        }
    }
    return differing ? std::to_string(differing) + " pixels differ; " + first : "";
}

std::string messagesOf(const OfxTestHost& host) {
    std::string text;
    for (const std::string& message : host.ledger().messages) text += "\n  " + message;
    // An empty string when nothing was posted, so appending it to a failed assertion adds nothing.
    return text.empty() ? "" : "\n  the plug-in said:" + text;
}

}  // namespace ofx_test
