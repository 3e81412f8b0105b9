#include "bench/scenes.h"

std::vector<const Scene*> comparisonScenes() { return scenesFor(kBenchComparison); }

std::vector<const Scene*> worstCaseScenes() { return scenesFor(kBenchWorstCase); }
