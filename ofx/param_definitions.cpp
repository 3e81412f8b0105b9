/*
 * Defines the OpenFX parameters from the control table while the host describes the effect in a
 * context. Each table index with a non-empty OpenFX identifier is defined with the OpenFX type of
 * its kind. The host's property set for it then gets a label, a script name and a parent group,
 * and last the kind's own properties. A refused status or a missing property handle throws
 * OfxFailure, which stops the loop at that control.
 */
#include "ofx/param_definitions.h"

#include <sstream>
#include <string>
#include <vector>

#include "controls/param_table.h"
#include "ofx/ofx_failure.h"
#include "ofx/property_set.h"
#include "paramtext/ofx_identifiers.h"
#include "paramtext/param_names.h"

namespace {


// Splits the spec's extra text on '|' into choice labels, in order. getline yields no empty
// element after a trailing '|', so "A|B|" gives two choices, and empty text gives none.
std::vector<std::string> choicesOf(const ParamSpec& spec) {
    std::vector<std::string> choices;
    std::stringstream list(paramExtraText(spec));
    for (std::string choice; std::getline(list, choice, '|');) choices.push_back(choice);
    return choices;
}

// An unlisted kind throws before paramDefine is called, so the host is never asked to define a
// parameter of unknown type.
const char* ofxTypeOf(PF_ParamType kind) {
    switch (kind) {
    case PF_Param_POINT: return kOfxParamTypeDouble2D;
    case PF_Param_FLOAT_SLIDER: return kOfxParamTypeDouble;
    case PF_Param_POPUP: return kOfxParamTypeChoice;
    case PF_Param_CHECKBOX: return kOfxParamTypeBoolean;
    case PF_Param_COLOR: return kOfxParamTypeRGB;
    case PF_Param_BUTTON: return kOfxParamTypePushButton;
    case PF_Param_GROUP_START: return kOfxParamTypeGroup;
    default: throw OfxFailure(kOfxStatFailed, "a control of a kind the plug-in does not define");
    }
}

// The properties of one kind of control: default, ranges, choices.
void setKindProperties(const ParamSpec& spec, const PropertySet& props) {
    switch (spec.kind) {
    case PF_Param_POINT:
        // A position anywhere on the frame; the default is given as a
        // fraction of the project, so that it lands where the module's
        // percent-of-the-layer default lands at any size (y counts up).
        props.setString(kOfxParamPropDoubleType, kOfxParamDoubleTypeXYAbsolute);
        props.setString(kOfxParamPropDefaultCoordinateSystem, kOfxParamCoordinatesNormalised);
        // The x default is given as a fraction, so 30 percent becomes 0.3.
        props.setDouble(kOfxParamPropDefault, spec.pointX / 100.0, 0);
        // The module's y counts down from the top and OpenFX's counts up, so a pointY of 25
        // percent becomes 0.75.
        props.setDouble(kOfxParamPropDefault, 1.0 - spec.pointY / 100.0, 1);
        break;
    case PF_Param_FLOAT_SLIDER:
        props.setString(kOfxParamPropDoubleType, kOfxParamDoubleTypePlain);
        props.setDouble(kOfxParamPropDefault, spec.dflt);
        props.setDouble(kOfxParamPropMin, spec.validMin);
        props.setDouble(kOfxParamPropMax, spec.validMax);
        props.setDouble(kOfxParamPropDisplayMin, spec.sliderMin);
        props.setDouble(kOfxParamPropDisplayMax, spec.sliderMax);
        props.setInt(kOfxParamPropDigits, spec.precision);
        break;
    case PF_Param_POPUP: {
        const std::vector<std::string> choices = choicesOf(spec);
        for (std::size_t i = 0; i < choices.size(); ++i) {
            props.setString(kOfxParamPropChoiceOption, choices[i].c_str(), static_cast<int>(i));
        }
        // Module popups are 1-based and OpenFX choices 0-based, so a default of 3 selects option
        // index 2.
        props.setInt(kOfxParamPropDefault, static_cast<int>(spec.dflt) - 1);
        break;
    }
    case PF_Param_CHECKBOX:
        // Any nonzero default counts as checked.
        props.setInt(kOfxParamPropDefault, spec.dflt != 0.0 ? 1 : 0);
        break;
    case PF_Param_COLOR:
        // Channels map from 0..255 to 0..1, so 255 gives 1.0 and 51 gives 0.2.
        props.setDouble(kOfxParamPropDefault, spec.color.red / 255.0, 0);
        props.setDouble(kOfxParamPropDefault, spec.color.green / 255.0, 1);
        props.setDouble(kOfxParamPropDefault, spec.color.blue / 255.0, 2);
        break;
    case PF_Param_GROUP_START:
        // A group starts open unless its collapse flag is set.
        props.setInt(kOfxParamPropGroupOpen, (spec.flags & PF_ParamFlag_COLLAPSE_TWIRLY) ? 0 : 1);
        break;
    default:
        break;
    }
}

}  // namespace

// A control has a parameter exactly when it has an identifier. fetchParamHandles applies the same
// test when it looks up handles.
bool isOfxParam(int index) { return !ofxParamIdentifier(index).empty(); }

void defineParams(const HostSuites& suites, OfxParamSetHandle paramSet) {
    for (int index = 1; index < veltrace::kParamCount; ++index) {
        if (!isOfxParam(index)) continue;
        const ParamSpec& spec = paramSpec(index);
        const std::string name = ofxParamIdentifier(index);
        OfxPropertySetHandle handle = nullptr;
        checkStatus(suites.params->paramDefine(paramSet, ofxTypeOf(spec.kind), name.c_str(), &handle),
                    ("cannot define the parameter " + name).c_str());
        // An OK status with a null handle still fails, because every property below is set through
        // that handle.
        if (!handle) throw OfxFailure(kOfxStatErrBadHandle, "no properties for the parameter " + name);
        const PropertySet props(suites.props, handle);
        const std::string label = paramDisplayName(index);
        props.setString(kOfxPropLabel, label.c_str());
        props.setString(kOfxParamPropScriptName, name.c_str());
        // enclosingGroup gives 0 for a control outside any group. Otherwise the parent is named by
        // the group's own identifier, as that group is defined at its index.
        if (const int group = enclosingGroup(index)) {
            props.setString(kOfxParamPropParent, ofxParamIdentifier(group).c_str());
        }
        setKindProperties(spec, props);
    }
}
