// Naming parameters: every spelling params lists names its own parameter,
// and a name a user may read two ways is refused with spellings that work.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "controls/param_table.h"
#include "paramtext/param_names.h"
#include "paramtext/usage_error.h"

namespace {

using veltrace::kParamCount;

// Returns the text of the UsageError that resolveParamName throws for name, or an empty string
// when the name resolves.
std::string refusal(const std::string& name) {
    try {
        resolveParamName(name);
    } catch (const UsageError& e) {
        return e.what();
    }
    return "";
}

TEST(ParamNames, EverySpellingNamesItsOwnParameter) {
    for (int index = 1; index < kParamCount; ++index) {
        // Group-end rows are skipped; every other index from 1 up to kParamCount - 1 must
        // round-trip through its spelling.
        if (kParamTable[std::size_t(index)].kind == PF_Param_GROUP_END) continue;
        const std::string spelling = paramSpelling(index);
        EXPECT_EQ(resolveParamName(spelling), index) << spelling;
    }
}

TEST(ParamNames, NamesResolveOrAreRefused) {
    struct Case {
        const char* name;
        int index;            // 0: refused
        const char* message;  // the refusal
    };
    // "Stroke/Width" and "Width" both give 16. A group path may be given in full, in part, or in
    // any letter case, but a doubled space is not folded into one.
    const Case cases[] = {
        {"Stroke/Width", 16, ""},
        {"Width", 16, ""},
        {"Handles/Stroke Width", 22, ""},
        {"handles/stroke width", 22, ""},
        {"Style/Handles/Stroke Width", 22, ""},
        {"Line Width", 6, ""},
        {"Trim Paths/End", 46, ""},
        {"Opacity", 57, ""},
        // Read without its groups, "Stroke Width" is also the outline's width.
        {"Stroke Width", 0, "ambiguous parameter \"Stroke Width\"; say one of: \"Width\" \"Handles/Stroke Width\""},
        {"stroke  width", 0, "unknown parameter \"stroke  width\""},
        {"Color", 0, "ambiguous parameter \"Color\"; say one of: \"Style/Color\" \"Stroke/Color\" \"Handles/Color\""},
        {"Enable", 0, "say one of: \"Stroke/Enable\" \"Handles/Enable\" \"Trim Paths/Enable\""},
        {"Paths/End", 0, "unknown parameter \"Paths/End\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.index > 0) {
            EXPECT_EQ(resolveParamName(c.name), c.index);
        } else {
            // refusal is called a second time only to show the whole message when the check fails.
            EXPECT_NE(refusal(c.name).find(c.message), std::string::npos) << refusal(c.name);
        }
    }
}

TEST(ParamNames, AmbiguityMessagesSuggestSpellingsThatWork) {
    for (const char* name : {"Stroke Width", "Color", "Enable", "Start", "Offset", "Style Color"}) {
        const std::string message = refusal(name);
        SCOPED_TRACE(message);
        // Captures the text inside each pair of double quotes in the message.
        const std::regex quotedName("\"([^\"]+)\"");
        int suggestions = 0;
        for (auto m = std::sregex_iterator(message.begin(), message.end(), quotedName); m != std::sregex_iterator(); ++m) {
            // The message quotes the refused name itself, which is not a suggestion.
            if ((*m)[1] == name) continue;
            EXPECT_NO_THROW(resolveParamName((*m)[1])) << (*m)[1];
            ++suggestions;
        }
        // This is a prefix test: only a message starting with "ambiguous" must offer two or more
        // spellings, and "Color", for one, offers three.
        if (message.rfind("ambiguous", 0) == 0) {
            EXPECT_GE(suggestions, 2);
        }
    }
}

}  // namespace
