/*
 * Builds the OpenFX identifier from the control's command-line spelling by lower-casing ASCII
 * letters and turning each run of any other characters, non-ASCII bytes included, into one
 * underscore; controls the plug-in leaves unregistered get an empty identifier.
 */
#include "paramtext/ofx_identifiers.h"

#include "controls/param_table.h"
#include "paramtext/param_names.h"

std::string ofxParamIdentifier(int index) {
    if (index < 1 || index >= veltrace::kParamCount || index == veltrace::kCreateNulls) return "";
    if (paramSpec(index).kind == PF_Param_GROUP_END) return "";
    // Lower case; each run of other characters (spaces, '/', '-') one '_'.
    std::string identifier;
    bool separator = false;
    for (const char c : paramSpelling(index)) {
        // ASCII alone, whatever locale the host set.
        const bool upper = c >= 'A' && c <= 'Z';
        if (upper || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
            // An underscore is written only before a letter or digit, and never first, so leading
            // and trailing separators vanish: "/Stroke/Color-" gives stroke_color.
            if (separator && !identifier.empty()) identifier += '_';
            identifier += upper ? static_cast<char>(c - 'A' + 'a') : c;
            separator = false;
        } else {
            separator = true;
        }
    }
    return identifier;
}
