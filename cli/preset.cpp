/*
 * Reads a JSON object and applies each pair as the command line would. Each key goes through
 * resolveParamName, and each value is turned into command-line text and passed to setParamValue.
 */
#include "cli/preset.h"

#include <nlohmann/json.hpp>

#include <fstream>

#include "cli/cli_error.h"
#include "cli/param_names.h"

namespace {

std::string presetValue(const std::string& name, const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return value.get<bool>() ? "on" : "off";
    // Numbers keep JSON's own spelling from dump().
    if (value.is_number()) return value.dump();
    throw CliError("preset value of \"" + name + "\" must be a string, number or boolean");
}

}  // namespace

void applyPresetFile(ParamArray& params, const std::string& path) {
    std::ifstream in(path);
    if (!in) throw CliError("cannot read preset " + path);
    nlohmann::json preset;
    try {
        preset = nlohmann::json::parse(in);
    } catch (const nlohmann::json::exception& e) {
        throw CliError("preset " + path + " is not valid JSON: " + e.what());
    }
    if (!preset.is_object()) throw CliError("preset " + path + " must be a JSON object of NAME: VALUE");
    try {
        // With nlohmann's default object type, keys come out in sorted order, so pairs are applied
        // in that order, not file order.
        for (const auto& [name, value] : preset.items()) {
            setParamValue(params, resolveParamName(name), presetValue(name, value));
        }
    } catch (const CliError& e) {
        throw CliError("preset " + path + ": " + e.what());
    }
}

