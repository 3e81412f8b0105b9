// The command-line tool's views of the controls: what the interface rules
// leave visible, and what Create Nulls makes of a project.
#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "cli/control_rules.h"
#include "cli/frame_job.h"

// Interface update, then for each name in changed the user-changed command
// and another interface update. Returns the JSON the ui command prints.
// Throws EffectError when a command fails, UsageError for a bad name.
nlohmann::json controlsState(FrameJob& job, const std::vector<std::string>& changed);

struct NullNamesOptions {
    std::string layerName = "Shape Layer 1";
    std::string sourceName = "Shape Layer 1";
    std::string effectName = "Veltrace";
};

// The module's rules in force for job's values: Curvature's definition in
// job's parameters set as they leave it (range and value), and the
// controls a host hides returned. Throws EffectError when a command fails.
std::vector<HiddenControl> applyRulesInForce(FrameJob& job);

// A row of 'veltrace params' ("index", "default", ...) for values given:
// "default" becomes "value", and "hidden" says when the rules hide the
// control ("in Pipe mode", "with the Handles group in Arc mode").
void markRulesInForce(nlohmann::json& row, const std::vector<HiddenControl>& hidden);

// Presses Create Nulls in a fresh project and returns the project as JSON.
nlohmann::json createNullsProject(FrameJob& job, const NullNamesOptions& names);
