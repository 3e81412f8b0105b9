// The identifiers OpenFX hosts save and scripts use: one for every control
// the plug-in registers, unique, letters, digits and underscores only, and
// none for what it does not register.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "controls/param_table.h"
#include "engine/param_index.h"
#include "paramtext/ofx_identifiers.h"

namespace {

using namespace veltrace;

// Non-empty, starting with a letter, then only letters, digits and underscores. The unsigned char
// cast keeps the ctype calls defined for bytes above 127.
bool validIdentifier(const std::string& id) {
    if (id.empty() || !(std::isalpha(static_cast<unsigned char>(id[0])))) return false;
    for (const char c : id) {
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
    }
    return true;
}

TEST(OfxIdentifiers, EveryRegisteredControlHasAUniqueValidOne) {
    std::set<std::string> seen;
    // Index 0 is skipped because it has no identifier, as checked below. Create Nulls and group
    // ends must come back empty.
    for (int index = 1; index < kParamCount; ++index) {
        const std::string id = ofxParamIdentifier(index);
        const bool registered = index != kCreateNulls && kParamTable[std::size_t(index)].kind != PF_Param_GROUP_END;
        SCOPED_TRACE("index " + std::to_string(index) + " " + id);
        EXPECT_EQ(!id.empty(), registered);
        if (!registered) continue;
        EXPECT_TRUE(validIdentifier(id));
        // insert reports false for an identifier already seen.
        EXPECT_TRUE(seen.insert(id).second) << "repeated";
    }
    EXPECT_EQ(seen.size(), 54u) << "62 controls but the seven group ends and Create Nulls";
}

TEST(OfxIdentifiers, FollowTheCommandLineSpelling) {
    const struct {
        int index;
        const char* id;
    } cases[] = {
        {kStart, "start"},
        {kLineWidth, "line_width"},
        {kStrokeColor, "stroke_color"},
        {kColor, "style_color"},
        {kTrimStart, "trim_paths_start"},
        {kStagger, "multi_line_stagger"},
        {kSwapColors, "swap_colors"},
        {kCompositeOverOriginal, "composite_over_original"},
        {kMultiLineGroup, "multi_line_params"},
    };
    // kColor maps to "style_color", not "color", and the group index has an identifier too.
    for (const auto& c : cases) EXPECT_EQ(ofxParamIdentifier(c.index), c.id) << c.index;
    EXPECT_EQ(ofxParamIdentifier(0), "");
    // Both ends of the index range, 0 and kParamCount, give an empty identifier.
    EXPECT_EQ(ofxParamIdentifier(kParamCount), "");
}

}  // namespace
