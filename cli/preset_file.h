// Presets: parameter values read from a JSON file.
#pragma once

#include <string>

#include "testhost/param_array.h"

// Sets params from the JSON object in the file at path, each NAME: VALUE
// as --set NAME=VALUE would: strings as they are, numbers as JSON writes
// them, booleans on|off, an array of numbers joined by commas. Throws
// CliError, in one short line, when the file cannot be read, is not a JSON
// object, or names or sets a parameter wrongly.
void applyPresetFile(ParamArray& params, const std::string& path);
