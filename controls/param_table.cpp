/*
 * Holds the fixed table of parameter specifications, one entry per index, and the functions that
 * read it. Small constexpr builders fill only the fields each kind uses. The readers cover names
 * from the string table, the group that holds an index, the check of slider values, and the
 * conversion of one entry into the host's definition, which setup calls for each index.
 */
#include "controls/param_table.h"

#include "controls/string_table.h"

namespace {

constexpr PF_ParamFlags kSupervise = PF_ParamFlag_SUPERVISE;
constexpr PF_ParamFlags kCollapsed = PF_ParamFlag_COLLAPSE_TWIRLY;

constexpr ParamSpec layer() { return ParamSpec{.kind = PF_Param_LAYER, .nameText = kNoText, .extraText = kNoText}; }

constexpr ParamSpec point(int name, double x, double y, A_long id) {
    return ParamSpec{.kind = PF_Param_POINT, .nameText = name, .extraText = kNoText, .pointX = x, .pointY = y,
                     .id = id};
}

constexpr ParamSpec button(int name, int text, PF_ParamFlags flags, A_long id) {
    return ParamSpec{.kind = PF_Param_BUTTON, .nameText = name, .extraText = text, .flags = flags, .id = id};
}

constexpr ParamSpec groupStart(int name, PF_ParamFlags flags, A_long id) {
    return ParamSpec{.kind = PF_Param_GROUP_START, .nameText = name, .extraText = kNoText, .flags = flags, .id = id};
}

constexpr ParamSpec groupEnd(A_long id) {
    return ParamSpec{.kind = PF_Param_GROUP_END, .nameText = kNoText, .extraText = kNoText, .id = id};
}

// choices indexes the string that lists the popup's choices. The default is kept in the shared
// double dflt and narrowed again when the definition is filled.
constexpr ParamSpec popup(int name, int choices, A_short count, A_short dflt, PF_ParamFlags flags, A_long id) {
    return ParamSpec{.kind = PF_Param_POPUP, .nameText = name, .extraText = choices, .dflt = static_cast<double>(dflt),
                     .numChoices = count, .flags = flags, .id = id};
}

constexpr ParamSpec checkbox(int name, int label, bool dflt, PF_ParamFlags flags, A_long id) {
    return ParamSpec{.kind = PF_Param_CHECKBOX, .nameText = name, .extraText = label, .dflt = dflt ? 1.0 : 0.0,
                     .flags = flags, .id = id};
}

// Alpha comes first and is always 255, followed by r, g and b.
constexpr ParamSpec color(int name, A_u_char r, A_u_char g, A_u_char b, A_long id) {
    return ParamSpec{.kind = PF_Param_COLOR, .nameText = name, .extraText = kNoText, .color = {255, r, g, b},
                     .id = id};
}

// Percent sliders show a percent sign; the others are lengths in pixels of
// the layer or, for Additional Lines, a count.
constexpr ParamSpec slider(int name, double dflt, float validMin, float validMax, float sliderMin, float sliderMax,
                           A_short precision, SliderUnit unit, A_long id) {
    // Only percent sliders get the percent display flag; pixel and count sliders show plain
    // numbers.
    const bool percent = unit == SliderUnit::kPercent;
    return ParamSpec{.kind = PF_Param_FLOAT_SLIDER, .nameText = name, .extraText = kNoText, .dflt = dflt,
                     .validMin = validMin, .validMax = validMax, .sliderMin = sliderMin, .sliderMax = sliderMax,
                     .precision = precision,
                     .displayFlags = static_cast<PF_ValueDisplayFlags>(percent ? PF_ValueDisplayFlag_PERCENT : 0),
                     .unit = unit, .id = id};
}

constexpr SliderUnit kPercent = SliderUnit::kPercent;
constexpr SliderUnit kPixels = SliderUnit::kPixels;
constexpr SliderUnit kCount = SliderUnit::kCount;

}  // namespace

// Identifiers are the project format: they are not in position order.
constexpr std::array<ParamSpec, veltrace::kParamCount> kParamTable = {
    layer(),
    point(3, 25, 25, 1),
    point(4, 75, 75, 2),
    button(kNoText, 68, kSupervise, 54),
    groupStart(5, 0, 3),
    popup(6, 7, 3, 1, kSupervise | PF_ParamFlag_USE_VALUE_FOR_OLD_PROJECTS, 53),
    slider(8, 10, 0, 5000, 0, 5000, 2, kPixels, 4),
    checkbox(9, kNoText, true, kSupervise, 61),
    slider(10, 75, -1000, 1000, 0, 100, 2, kPercent, 5),
    slider(12, 75, -1000, 1000, 0, 100, 2, kPercent, 62),
    color(13, 128, 128, 128, 6),
    popup(14, 15, 2, 1, 0, 7),
    checkbox(16, 17, false, kSupervise, 8),
    slider(18, 0, 0, 1000, 0, 100, 0, kCount, 9),
    groupStart(19, kCollapsed, 55),
    checkbox(20, kNoText, false, 0, 56),
    slider(21, 10, 0, 5000, 0, 5000, 2, kPixels, 57),
    color(22, 255, 0, 0, 58),
    slider(23, 100, 0, 100, 0, 100, 2, kPercent, 59),
    groupEnd(60),
    groupStart(24, kCollapsed, 10),
    checkbox(25, kNoText, false, 0, 11),
    slider(26, 10, 0, 5000, 0, 5000, 2, kPixels, 12),
    color(27, 255, 0, 0, 13),
    slider(28, 50, 0, 100, 0, 100, 2, kPercent, 14),
    groupEnd(15),
    groupEnd(16),
    groupStart(29, kCollapsed, 17),
    checkbox(30, kNoText, false, 0, 18),
    popup(31, 32, 2, 1, kSupervise, 19),
    slider(33, 50, 0, 100, 0, 100, 2, kPercent, 20),
    color(34, 255, 0, 0, 21),
    color(35, 0, 255, 0, 22),
    button(36, 37, kSupervise, 23),
    slider(38, 100, 0, 100, 0, 100, 2, kPercent, 24),
    slider(39, 100, 0, 100, 0, 100, 2, kPercent, 25),
    groupEnd(26),
    groupStart(40, kCollapsed, 27),
    checkbox(41, kNoText, false, 0, 28),
    slider(42, 10, 0, 1000, 0, 100, 2, kPixels, 29),
    slider(43, 10, 0, 1000, 0, 100, 2, kPixels, 30),
    slider(44, 0, -5000, 5000, -100, 100, 2, kPixels, 31),
    groupEnd(32),
    groupStart(45, kCollapsed, 33),
    checkbox(46, kNoText, false, 0, 34),
    slider(47, 0, 0, 100, 0, 100, 2, kPercent, 35),
    slider(48, 100, 0, 100, 0, 100, 2, kPercent, 36),
    slider(49, 0, -100, 100, 0, 100, 2, kPercent, 37),
    groupStart(50, kCollapsed, 38),
    slider(51, 50, 0, 100, 0, 100, 2, kPercent, 39),
    popup(52, 53, 5, 5, 0, 40),
    popup(54, 55, 3, 3, 0, 41),
    popup(56, 57, 3, 1, 0, 42),
    checkbox(58, kNoText, false, PF_ParamFlag_SKIP_REVEAL_WHEN_UNHIDDEN, 43),
    groupEnd(44),
    groupEnd(45),
    popup(59, 60, 3, 2, 0, 46),
    slider(61, 100, 0, 100, 0, 100, 2, kPercent, 47),
    checkbox(62, 63, false, 0, 48),
    slider(64, 0, -1000, 1000, -1000, 1000, 2, kPixels, 49),
    slider(65, 0, -1000, 1000, -1000, 1000, 2, kPixels, 50),
    slider(66, 0, -1000, 1000, -1000, 1000, 2, kPixels, 51),
    slider(67, 0, -1000, 1000, -1000, 1000, 2, kPixels, 52),
};

// The suffix for a slider's unit; an unknown unit gives an empty string.
const char* sliderUnitText(SliderUnit unit) {
    switch (unit) {
        case SliderUnit::kPercent: return "%";
        case SliderUnit::kPixels: return "px";
        case SliderUnit::kCount: return "lines";
        default: return "";
    }
}

// kNoText gives an empty string instead of a string-table lookup.
const A_char* paramName(const ParamSpec& spec) { return spec.nameText == kNoText ? "" : GetStringPtr(spec.nameText); }

const A_char* paramExtraText(const ParamSpec& spec) {
    return spec.extraText == kNoText ? "" : GetStringPtr(spec.extraText);
}

// Walks back from the entry before index, skipping nested groups. Index 16 meets the start at 14
// first and returns 14. Index 26 first meets the end at 25, then the end at 19, and each of those
// cancels the start at 20 or 14, so it returns 4. A groupEnd maps to the group it closes, and a
// top-level index gives 0.
int enclosingGroup(int index) {
    int depth = 0;  // group ends met, walking back, not yet matched by their start
    for (int i = index - 1; i >= 1; --i) {
        if (paramSpec(i).kind == PF_Param_GROUP_END) ++depth;
        if (paramSpec(i).kind == PF_Param_GROUP_START && depth-- == 0) return i;
    }
    return 0;
}

// Only sliders below veltrace::kLeft are checked. The first one outside its valid range gives
// false.
bool drawnSlidersInRange(PF_ParamDef* const params[]) {
    for (int index = 1; index < veltrace::kLeft; ++index) {
        const ParamSpec& spec = paramSpec(index);
        if (spec.kind != PF_Param_FLOAT_SLIDER) continue;
        const double value = params[index]->u.fs_d.value;
        // Written so that NaN fails too.
        if (!(value >= spec.validMin && value <= spec.validMax)) return false;
    }
    return true;
}

namespace {
// Converts to 16.16 fixed point: 25 becomes 25 * 65536 = 1638400. The cast truncates toward zero.
PF_Fixed percentToFixed(double percent) { return static_cast<PF_Fixed>(percent * 65536.0); }
}  // namespace

void fillParamDefinition(const ParamSpec& spec, PF_ParamDef* def) {
    def->param_type = spec.kind;
    switch (spec.kind) {
        case PF_Param_POINT: {
            PF_PointDef& point = def->u.td;
            // Value and default are both set, so a new instance starts at the default.
            point.x_value = point.x_dephault = percentToFixed(spec.pointX);
            point.y_value = point.y_dephault = percentToFixed(spec.pointY);
            point.restrict_bounds = 0;
            break;
        }
        case PF_Param_BUTTON: def->u.button_d.u.namesptr = paramExtraText(spec); break;
        case PF_Param_POPUP: {
            PF_PopupDef& popupDef = def->u.pd;
            // Popup values are counted from 1. popup(52, 53, 5, 5, …) starts on the last of its
            // five choices.
            popupDef.value = static_cast<PF_ParamValue>(spec.dflt);
            popupDef.dephault = static_cast<A_short>(spec.dflt);
            popupDef.num_choices = spec.numChoices;
            popupDef.u.namesptr = paramExtraText(spec);
            break;
        }
        case PF_Param_FLOAT_SLIDER: {
            PF_FloatSliderDef& sliderDef = def->u.fs_d;
            sliderDef.value = spec.dflt;
            // The default is narrowed to PF_FpShort, while value keeps the full double.
            sliderDef.dephault = static_cast<PF_FpShort>(spec.dflt);
            sliderDef.valid_min = spec.validMin;
            sliderDef.valid_max = spec.validMax;
            sliderDef.slider_min = spec.sliderMin;
            sliderDef.slider_max = spec.sliderMax;
            sliderDef.precision = spec.precision;
            sliderDef.display_flags = spec.displayFlags;
            // Every slider gets the same curve tolerance, 0.05.
            sliderDef.curve_tolerance = 0.05f;
            break;
        }
        case PF_Param_CHECKBOX: {
            PF_CheckBoxDef& box = def->u.bd;
            box.value = box.dephault = static_cast<PF_ParamValue>(spec.dflt);
            box.u.nameptr = paramExtraText(spec);
            break;
        }
        case PF_Param_COLOR: def->u.cd.value = def->u.cd.dephault = spec.color; break;
        default: break;  // group markers and the layer carry no value
    }
    // Flags and the project identifier are set for every kind, group markers and the layer
    // included.
    def->flags = spec.flags;
    def->uu.id = spec.id;
}
