/*
 * Supplies the benchmark's scene lists. Comparison and worst-case frames are taken from the shared
 * scene table by tag. A sweep of 4K frames is built once on first use. Each sweep point holds two
 * scenes with the same line count, width, dash and gap, and only the dashed one also sets Dash
 * Enable.
 */
#include "bench/scenes.h"

#include "engine/param_index.h"

std::vector<const Scene*> comparisonScenes() { return scenesFor(kBenchComparison); }

std::vector<const Scene*> worstCaseScenes() { return scenesFor(kBenchWorstCase); }

namespace {

using namespace veltrace;

SweepPoint sweepPoint(const std::string& name, int lines, double width, double dash, double gap) {
    const std::vector<SceneSetting> settings = {{kAdditionalLines, SceneSetting::kSlider, double(lines)},
                                                {kLineWidth, SceneSetting::kSlider, width},
                                                {kDash, SceneSetting::kSlider, dash},
                                                {kGap, SceneSetting::kSlider, gap}};
    // The dashed copy adds the checkbox, while the undashed scene keeps the four sliders alone;
    // both are 3840x2160.
    std::vector<SceneSetting> dashed = settings;
    dashed.push_back({kDashEnable, SceneSetting::kCheckbox, 1});
    // Scene names point into the sweep's own strings, which live as long as it.
    return {name, Scene{nullptr, nullptr, dashed, 0, 3840, 2160}, Scene{nullptr, nullptr, settings, 0, 3840, 2160}};
}

std::vector<SweepPoint> buildSweep() {
    std::vector<SweepPoint> points;
    for (const double width : {10.0, 100.0, 500.0}) {
        points.push_back(sweepPoint("width_" + std::to_string(int(width)), 100, width, 5, 5));
    }
    for (const int lines : {10, 100, 1000}) points.push_back(sweepPoint("lines_" + std::to_string(lines), lines, 10, 5, 1));
    for (const double dash : {1.0, 10.0, 100.0}) {
        points.push_back(sweepPoint("dash_" + std::to_string(int(dash)), 10, 100, dash, 1));
    }
    // Names are set only after every push_back, because reallocation moves the strings and could
    // invalidate earlier c_str pointers. The static vector keeps the strings alive.
    for (SweepPoint& point : points) point.dashed.name = point.undashed.name = point.name.c_str();
    return points;
}

}  // namespace

const std::vector<SweepPoint>& sweepPoints() {
    static const std::vector<SweepPoint> points = buildSweep();
    return points;
}
