/*
 * Lists the frei0r filter's parameters from frei0rParams() in two forms: JSON entries for a single
 * control, or a fixed-width text table of every entry headed by a note on parameter 0. Both keep
 * the order in which frei0rParams() returns the parameters.
 */
#include "cli/frei0r_listing.h"

#include <cstdio>

#include "paramtext/frei0r_params.h"

nlohmann::json frei0rEntries(int control) {
    nlohmann::json entries = nlohmann::json::array();
    // A control that no entry sets gives an empty array, which paramJson in main then leaves out
    // of the row.
    for (const Frei0rParam& p : frei0rParams()) {
        if (p.control != control) continue;
        entries.push_back(
            {{"index", p.index}, {"name", p.name}, {"type", frei0rTypeName(p.type)}, {"0", p.zeroMeans}, {"1", p.oneMeans}});
    }
    return entries;
}

std::string frei0rTable() {
    const auto line = [](int index, const std::string& name, const char* type, const std::string& control,
                         const std::string& zero, const std::string& one) {
        // A field longer than its column width pushes the later columns to the right, and snprintf
        // cuts a line that goes past 511 characters.
        char buffer[512];
        std::snprintf(buffer, sizeof buffer, "%-6d %-24s %-9s %-8s %-28s %s\n", index, name.c_str(), type,
                      control.c_str(), zero.c_str(), one.c_str());
        return std::string(buffer);
    };
    std::string table =
        "\nThe frei0r filter \"veltrace\": parameter 0, \"preset\", is the path of a JSON preset; each other "
        "sets the control whose index is in column \"control\", from 0 to 1.\n";
    char head[256];
    std::snprintf(head, sizeof head, "%-6s %-24s %-9s %-8s %-28s %s\n", "frei0r", "name", "type", "control", "at 0",
                  "at 1");
    table += head;
    for (const Frei0rParam& p : frei0rParams()) {
        table += line(p.index, p.name, frei0rTypeName(p.type), std::to_string(p.control), p.zeroMeans, p.oneMeans);
    }
    return table;
}
