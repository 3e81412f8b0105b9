#include "paramtext/preset_file.h"

#include <nlohmann/json.hpp>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

#include "paramtext/param_names.h"
#include "paramtext/usage_error.h"

namespace {

// The key of the frame size, which names no parameter.
constexpr const char* kFrameKey = "frame";

// A preset's value as --set would spell it: numbers as JSON writes them
// (the number grammar reads them all), booleans on|off, an array of
// numbers joined by commas (a point [x, y], a colour [r, g, b]).
std::string presetValue(const std::string& name, const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return value.get<bool>() ? "on" : "off";
    if (value.is_number()) return value.dump();
    if (value.is_array() && !value.empty() &&
        std::all_of(value.begin(), value.end(), [](const nlohmann::json& v) { return v.is_number(); })) {
        std::string joined;
        for (const nlohmann::json& v : value) {
            if (!joined.empty()) joined += ',';
            joined += v.dump();
        }
        return joined;
    }
    throw UsageError("preset value of " + quoted(name) + " must be a string, number, boolean or array of numbers");
}

// A library's message for one line: its "[json.exception...] " prefix
// dropped, shortened like any quoted value.
std::string jsonMessage(const nlohmann::json::exception& e) {
    std::string message = e.what();
    if (const auto end = message.find("] "); message.rfind("[json.exception.", 0) == 0 && end != std::string::npos) {
        message.erase(0, end + 2);
    }
    return shortened(message, 160);
}

// The "frame" a preset states: [WIDTH, HEIGHT] in whole pixels.
FrameSize presetFrame(const std::string& name, const nlohmann::json& value) {
    const auto whole = [](const nlohmann::json& v) {
        return v.is_number() && v.get<double>() == std::floor(v.get<double>()) && v.get<double>() >= 1 &&
               v.get<double>() <= 32767;
    };
    if (!value.is_array() || value.size() != 2 || !whole(value[0]) || !whole(value[1])) {
        throw UsageError("preset " + name + ": \"frame\" must be [WIDTH, HEIGHT], whole numbers from 1 to 32767");
    }
    return FrameSize{value[0].get<int>(), value[1].get<int>()};
}

}  // namespace

void applyPresetFile(ParamArray& params, const std::string& path) { applyPreset(params, readPresetFile(path)); }

Preset readPresetFile(const std::string& path) {
    const std::string name = quoted(path);
    const auto unreadable = [&name](const std::string& why) {
        return UsageError("cannot read preset " + name + ": " + why);
    };
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) throw unreadable(std::strerror(errno));
    if (S_ISDIR(info.st_mode)) throw unreadable("it is a directory");
    const std::string tooLarge = "it is larger than " + std::to_string(kMaxPresetBytes >> 20) + " MiB";
    if (S_ISREG(info.st_mode) && std::uintmax_t(info.st_size) > kMaxPresetBytes) throw unreadable(tooLarge);
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) throw unreadable(std::strerror(errno));
    std::string text;
    char buffer[65536];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file.get())) > 0;) {
        text.append(buffer, n);
        // A pipe or a device has no size to check first (/dev/zero never
        // ends), and a file may grow after stat.
        if (text.size() > kMaxPresetBytes) throw unreadable(tooLarge);
    }
    if (std::ferror(file.get())) throw unreadable(std::strerror(errno));
    nlohmann::json preset;
    try {
        preset = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        throw UsageError("preset " + name + " is not valid JSON: " + jsonMessage(e));
    }
    if (!preset.is_object()) throw UsageError("preset " + name + " must be a JSON object of NAME: VALUE");
    // What 'veltrace ui' prints is a preset too: its "values" are the
    // settings, and what it reports beside them ("hidden", "curvature") is
    // the state they lead to. No parameter is named "values", so a plain
    // preset cannot mean anything else by it.
    const bool uiOutput = preset.contains("values") && preset["values"].is_object();
    const nlohmann::json& settings = uiOutput ? preset["values"] : preset;
    Preset read{path, {}, std::nullopt};
    for (const auto& [key, value] : settings.items()) {
        if (key == kFrameKey) {
            read.frame = presetFrame(name, value);
            continue;
        }
        try {
            read.values.emplace_back(key, presetValue(key, value));
        } catch (const UsageError& e) {
            throw UsageError("preset " + name + ": " + e.what());
        }
    }
    return read;
}

void applyPreset(ParamArray& params, const Preset& preset) {
    try {
        for (const auto& [key, value] : preset.values) setParamValue(params, resolveParamName(key), value);
    } catch (const UsageError& e) {
        throw UsageError("preset " + quoted(preset.path) + ": " + e.what());
    }
}
