// Presets: parameter values read from a JSON file.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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
// the limit. The key "frame" names no parameter: it states the frame size
// the values were made for (see Preset), which this form only checks.
void applyPresetFile(ParamArray& params, const std::string& path);

// A frame's size in pixels.
struct FrameSize {
    int width;
    int height;
    bool operator==(const FrameSize&) const = default;
};

// The frame a preset's pixel values are made for when it does not say.
inline constexpr FrameSize kDefaultPresetFrame{1920, 1080};

// A preset file's contents, read and checked but not yet applied.
struct Preset {
    std::string path;
    // NAME, VALUE as --set would spell them, ordered by NAME.
    std::vector<std::pair<std::string, std::string>> values;
    // The "frame": [WIDTH, HEIGHT] the pixel values were made for, when the
    // preset states one (each a whole number from 1 to 32767).
    std::optional<FrameSize> frame;
};

// Reads the preset at path. Throws UsageError as applyPresetFile does for
// a file that cannot be read, is not a JSON object, holds a value of the
// wrong type or a "frame" that is not [WIDTH, HEIGHT].
Preset readPresetFile(const std::string& path);

// Sets params from preset's values. Throws UsageError, naming the preset,
// for a name or value that cannot be used; params may then be half set.
void applyPreset(ParamArray& params, const Preset& preset);
