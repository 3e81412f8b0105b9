// Naming parameters and their values on the command line: by index or by
// name (qualified by group where it repeats), values as the control shows
// them.
#pragma once

#include <array>
#include <optional>
#include <string>

#include <AE_Effect.h>
#include "renderhost/param_array.h"

// "Style/Stroke" for index 16; "" at the top level.
std::string paramGroupPath(int index);

// The name the control shows; for the unnamed entries their button or
// checkbox text ("Create Nulls", "Swap Colors", "Composite Over Original").
std::string paramDisplayName(int index);

// The shortest group-qualified spelling that names only this parameter.
std::string paramSpelling(int index);

// "point", "popup", "slider", "checkbox", "color", "button", "group", "group end", "layer".
const char* paramKindName(PF_ParamType kind);

// The index named by text: a number 1 .. 62, a full path ("Trim
// Paths/End"), or a unique tail of one ("End" is the top-level End, "Stroke/
// Color" the Stroke group's colour), where a space may also stand for a '/'
// ("Stroke Width" names both Handles/Stroke Width and Stroke/Width). Throws
// UsageError for an unknown name, and for an ambiguous one listing the
// spellings paramSpelling gives its candidates.
int resolveParamName(const std::string& text);

// Sets parameter index of params from text: sliders as shown (percent
// sliders in percent) within the valid range, popups by choice (any case)
// or 1-based number, checkboxes on|off|true|false or a number equal to 1
// or 0, colours #rrggbb, #rrggbbff or r,g,b, points x,y in layer pixels;
// numbers as parseNumber reads them. Throws UsageError on anything else.
void setParamValue(ParamArray& params, int index, const std::string& text);

// The value of def in the syntax setParamValue accepts; colours as
// #rrggbbaa (which reads back while aa is ff).
std::string formatParamValue(const PF_ParamDef& def);

// v as the shortest text that reads back as v, in the C locale's syntax.
std::string formatNumber(double v);

// A colour written #rrggbb, #rrggbbff or r,g,b (each a whole number 0 ..
// 255); nothing otherwise.
std::optional<std::array<A_u_char, 3>> parseColour(const std::string& text);

// "NAME=VALUE" split at the first '='; throws UsageError without one.
std::pair<std::string, std::string> splitAssignment(const std::string& text);

// The one number grammar of the command line, for parameter values,
// --animate and the numeric options alike: a finite decimal number in the
// C locale's syntax (optional sign, digits, point, exponent), surrounding
// blanks allowed; no hexadecimal, no "inf" or "nan".
bool parseNumber(const std::string& text, double* value);

// The value of a numeric option: a number of that grammar from min to max
// (a whole one for the first form). Throws UsageError naming the option and
// the range otherwise.
int parseWholeOption(const std::string& option, const std::string& text, int min, int max);
double parseNumberOption(const std::string& option, const std::string& text, double min, double max);

// text for a message, in double quotes: control characters, quotes,
// backslashes and bytes that are not UTF-8 escaped, and a text of more than
// 60 characters shortened to its first 30 and last 27 around "...".
std::string quoted(const std::string& text);

// The same escaping without the quotes, shortened to at most most (8 or
// more) characters: for one-line messages of other libraries.
std::string shortened(const std::string& text, std::size_t most);

// Is text well-formed UTF-8 (no overlong forms, no surrogates)?
bool isValidUtf8(const std::string& text);
