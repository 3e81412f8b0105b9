// `veltrace params` shows the frei0r filter's parameters as the filter
// itself describes them to its hosts: index, name, type and what 0 and 1
// mean.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>

#include "cli_fixture.h"
#include "frei0r/filter_loader.h"

namespace {

using namespace cli_testing;

// Maps the frei0r type constants to the words the JSON listing uses; any other type gives "other".
const char* typeName(int type) {
    switch (type) {
        case F0R_PARAM_BOOL: return "bool";
        case F0R_PARAM_DOUBLE: return "double";
        case F0R_PARAM_COLOR: return "color";
        case F0R_PARAM_POSITION: return "position";
        default: return "other";
    }
}

TEST_F(Cli, ParamsShowTheFrei0rParametersAsTheFilterDescribesThem) {
    const RunResult listed = run("params --json");
    ASSERT_EQ(listed.exitCode, 0) << listed.err;
    // entries holds each filter parameter by its index; controls maps that index to the index of
    // the row that lists it.
    std::map<int, nlohmann::json> entries;  // by the filter's index
    std::map<int, int> controls;
    // Each row is one control, and its "frei0r" array, taken as empty when missing, lists the
    // filter parameters it drives.
    for (const auto& row : nlohmann::json::parse(listed.out)) {
        for (const auto& entry : row.value("frei0r", nlohmann::json::array())) {
            const int index = entry["index"].get<int>();
            // emplace reports false when the index is already present, so a parameter listed by
            // two rows fails here.
            EXPECT_TRUE(entries.emplace(index, entry).second) << "index " << index << " listed twice";
            controls[index] = row["index"].get<int>();
        }
    }
    const FilterLoader filter(VELTRACE_FREI0R_MODULE);
    ASSERT_NE(filter.module, nullptr);
    f0r_plugin_info_t info{};
    filter.pluginInfo(&info);
    // Parameter 0 is the preset, so the loop starts at 1 and the listing must hold num_params - 1
    // entries.
    ASSERT_EQ(int(entries.size()), info.num_params - 1) << "every parameter but the preset";
    for (int index = 1; index < info.num_params; ++index) {
        f0r_param_info_t p{};
        filter.paramInfo(&p, index);
        SCOPED_TRACE(p.name);
        const nlohmann::json& entry = entries[index];
        EXPECT_EQ(entry["name"], p.name);
        EXPECT_EQ(entry["type"], typeName(p.type));
        const std::string explanation = p.explanation;
        // The filter's own explanation must contain the listing's "0 = …" and "1 = …" texts.
        EXPECT_NE(explanation.find("0 = " + entry["0"].get<std::string>()), std::string::npos) << explanation;
        EXPECT_NE(explanation.find("1 = " + entry["1"].get<std::string>()), std::string::npos) << explanation;
    }
    // A slider runs over its slider's range, not its valid range.
    EXPECT_EQ(entries[28]["name"], "Dash");
    EXPECT_EQ(entries[28]["1"], "100 px");
    EXPECT_EQ(controls[47], 1) << "Start X sets Start";

    const RunResult table = run("params");
    ASSERT_EQ(table.exitCode, 0);
    // The table columns are filter index, name, type, control row, then the meanings of 0 and 1.
    EXPECT_TRUE(std::regex_search(table.out, std::regex("\n28 +Dash +double +39 +0 px +100 px\n"))) << table.out;
    EXPECT_TRUE(std::regex_search(table.out, std::regex("\n47 +Start X +double +1 +the left edge +the right edge\n")));
}

}  // namespace
