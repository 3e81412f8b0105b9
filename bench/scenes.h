// The benchmark's scenes, taken from the one scene table.
#pragma once

#include <vector>

#include "testhost/scenes.h"

// The scenes the module is compared with the floor on.
std::vector<const Scene*> comparisonScenes();

// The costliest frames a user can ask for within the valid ranges.
std::vector<const Scene*> worstCaseScenes();
