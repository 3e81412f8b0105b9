// The frei0r filter's parameters as `veltrace params` shows them: for each
// control, the filter's parameters that set it, with what 0 and 1 mean.
#pragma once

#include <nlohmann/json.hpp>

#include <string>

// The filter's parameters that set the control at index (none for a group,
// a button or the layer), each {"index", "name", "type", "0", "1"}.
nlohmann::json frei0rEntries(int control);

// The filter's parameters in index order, as a table of text.
std::string frei0rTable();
