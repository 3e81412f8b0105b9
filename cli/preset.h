// Presets: a JSON object of NAME: VALUE pairs, named and written as on the
// command line (numbers and booleans also as JSON's own).
#pragma once

#include <string>

#include "testhost/param_array.h"

// Applies the preset at path to params, pair by pair. Throws CliError (one
// line naming the file and the problem) when the file cannot be read, is
// not a JSON object, or names a parameter or value that is not valid; the
// pairs before the bad one are then already applied.
void applyPresetFile(ParamArray& params, const std::string& path);
