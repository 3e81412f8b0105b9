// The benchmark's scenes: the comparison and worst-case frames of the one
// scene table, and a sweep of its own over line width, line count and dash
// length, each dashed frame beside the same frame undashed.
#pragma once

#include <string>
#include <vector>

#include "testhost/scenes.h"

// The scenes the module is compared with the floor on.
std::vector<const Scene*> comparisonScenes();

// The costliest frames a user can ask for within the valid ranges.
std::vector<const Scene*> worstCaseScenes();

// One point of the sweep: a 4K Line frame, round caps, dashed and undashed.
struct SweepPoint {
    std::string name;  // what varies and its value, e.g. "width_500"
    Scene dashed;
    Scene undashed;
};

// Line width 10, 100, 500 (100 lines, dash 5, gap 5); line count 10, 100,
// 1000 (width 10, dash 5, gap 1); dash 1, 10, 100 (10 lines, width 100,
// gap 1).
const std::vector<SweepPoint>& sweepPoints();
