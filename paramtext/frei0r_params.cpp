/*
 * Builds, once, the list of frei0r parameters for the plug-in's controls: one per checkbox, float
 * slider, popup, colour or point control, then separate X and Y entries for kStart and kEnd.
 * Entries are numbered from 1 in that order. Each carries its type, what the values 0 and 1 stand
 * for, and an explanation sentence made from those. frei0rParams keeps the list in a
 * function-local static, built on first use.
 */
#include "paramtext/frei0r_params.h"

#include "controls/param_table.h"
#include "paramtext/param_names.h"

using namespace veltrace;

namespace {


// "100%", "5000 px", "100 lines", "1".
std::string sliderText(const ParamSpec& spec, double value) {
    // With no unit text the bare number is returned; percent joins without a space ("100%"), other
    // units with one ("5000 px").
    const std::string unit = sliderUnitText(spec.unit);
    if (unit.empty()) return formatNumber(value);
    return formatNumber(value) + (spec.unit == SliderUnit::kPercent ? "" : " ") + unit;
}

// With no '|' in the text, rfind gives npos and npos + 1 wraps to 0, so the whole string is
// returned; firstChoice likewise returns all of it.
std::string lastChoice(const std::string& choices) { return choices.substr(choices.rfind('|') + 1); }
std::string firstChoice(const std::string& choices) { return choices.substr(0, choices.find('|')); }

std::string meanings(const Frei0rParam& p) { return "0 = " + p.zeroMeans + ", 1 = " + p.oneMeans; }

// The parameter for the whole control at index, or nothing (type < 0).
bool describeControl(int control, Frei0rParam& p) {
    const ParamSpec& spec = paramSpec(control);
    p.control = control;
    p.axis = Frei0rAxis::kNone;
    p.name = paramSpelling(control);
    // atZero and atOne stay 0 for every kind but the float slider, which maps 0 and 1 to its
    // minimum and maximum.
    p.atZero = p.atOne = 0;
    switch (spec.kind) {
        case PF_Param_CHECKBOX:
            p.type = Frei0rType::kBool;
            p.zeroMeans = "off";
            p.oneMeans = "on";
            p.explanation = meanings(p) + " (on from 0.5)";
            return true;
        case PF_Param_FLOAT_SLIDER:
            p.type = Frei0rType::kDouble;
            p.atZero = spec.sliderMin;
            p.atOne = spec.sliderMax;
            p.zeroMeans = sliderText(spec, p.atZero);
            p.oneMeans = sliderText(spec, p.atOne);
            p.explanation = meanings(p) + ", linearly between";
            if (control >= kLeft) p.explanation += "; draws nothing";
            return true;
        case PF_Param_POPUP: {
            const std::string choices = paramExtraText(spec);
            p.type = Frei0rType::kDouble;
            p.zeroMeans = firstChoice(choices);
            p.oneMeans = lastChoice(choices);
            // A popup is carried as a double over 0 to 1; the two ends name the first and last
            // choices.
            p.explanation = meanings(p) + ", split evenly over " + choices;
            return true;
        }
        case PF_Param_COLOR:
            p.type = Frei0rType::kColor;
            p.zeroMeans = "#000000";
            p.oneMeans = "#ffffff";
            p.explanation = "red, green and blue each from 0 to 1: " + meanings(p);
            return true;
        case PF_Param_POINT:
            p.type = Frei0rType::kPosition;
            p.zeroMeans = "the left and top edges";
            p.oneMeans = "the right and bottom edges";
            p.explanation = "x and y as fractions of the frame's width and height: " + meanings(p) + " (" + p.name +
                            " X and " + p.name + " Y set the same point)";
            return true;
        default: return false;
    }
}

// One axis of a point control as a double parameter of its own, named after the point with " X" or
// " Y".
Frei0rParam coordinate(int control, Frei0rAxis axis) {
    const std::string point = paramSpelling(control);
    const bool x = axis == Frei0rAxis::kX;
    Frei0rParam p{};
    p.control = control;
    p.type = Frei0rType::kDouble;
    p.axis = axis;
    p.name = point + (x ? " X" : " Y");
    p.zeroMeans = x ? "the left edge" : "the top edge";
    p.oneMeans = x ? "the right edge" : "the bottom edge";
    p.explanation = point + "'s " + (x ? "x as a fraction of the frame's width" : "y as a fraction of the frame's height") +
                    ": " + meanings(p);
    return p;
}

std::vector<Frei0rParam> buildParams() {
    std::vector<Frei0rParam> params;
    // Starts at 1, so control 0 is never described.
    for (int control = 1; control < kParamCount; ++control) {
        Frei0rParam p{};
        if (describeControl(control, p)) params.push_back(p);
    }
    // The axis entries follow every whole control, so their indexes come after the controls'.
    for (int point : {kStart, kEnd}) {
        params.push_back(coordinate(point, Frei0rAxis::kX));
        params.push_back(coordinate(point, Frei0rAxis::kY));
    }
    for (std::size_t i = 0; i < params.size(); ++i) params[i].index = int(i) + 1;
    return params;
}

}  // namespace

const std::vector<Frei0rParam>& frei0rParams() {
    // Built on the first call only; C++ makes this static's initialisation run once even with
    // concurrent callers.
    static const std::vector<Frei0rParam> params = buildParams();
    return params;
}

const char* frei0rTypeName(Frei0rType type) {
    switch (type) {
        case Frei0rType::kBool: return "bool";
        case Frei0rType::kDouble: return "double";
        case Frei0rType::kColor: return "color";
        case Frei0rType::kPosition: return "position";
    }
    // Reached only for a value outside the enumeration.
    return "";
}
