// Presets: parameter values read from a JSON file.
#pragma once

#include <cstddef>
#include <string>

#include "renderhost/param_array.h"

// The largest preset read, in bytes. A preset of every parameter takes a
// few kilobytes; 16 MiB leaves room for any preset a person or a program
// writes, and keeps a wrong path (a disk image, a video) from taking the
// memory its text and parsed JSON would need.
inline constexpr std::size_t kMaxPresetBytes = std::size_t(16) << 20;

// Sets params from the JSON object in the file at path, each NAME: VALUE
// as --set NAME=VALUE would: strings as they are, numbers as JSON writes
// them, booleans on|off, an array of numbers joined by commas. An object
// with a "values" object, as 'veltrace ui' prints it, sets those values and
// ignores its other members. Throws
// UsageError, in one short line, when the file cannot be read (or is a
// directory, or holds more than kMaxPresetBytes), is not a JSON object, or
// names or sets a parameter wrongly. A pipe or a device is read as far as
// the limit.
void applyPresetFile(ParamArray& params, const std::string& path);
