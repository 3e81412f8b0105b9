// The parameter reference of the README: one Markdown table row per
// control, made from the parameter table, the descriptions of paramtext/
// and the module's own rules (which Modes show a control, Curvature's range
// in each). 'veltrace params --markdown' prints it; a test holds the
// README's copy to it.
#pragma once

#include <string>

// The table, header included, each line ending in '\n'. Throws EffectError
// when the module fails a command, std::runtime_error when it does not load.
std::string parameterReference();
