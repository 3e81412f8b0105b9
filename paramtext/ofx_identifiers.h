// The identifiers under which OpenFX hosts know the controls (and save
// them, and name them in scripts): letters, digits and underscores only,
// made from the control's spelling on the command line ("Stroke/Color"
// becomes stroke_color), so each is unique as the spelling is.
#pragma once

#include <string>

// The identifier of the control at index (1 .. 62), or "" for a control
// the OpenFX plug-in does not register: the group ends, and Create Nulls,
// which has no layers to make there.
std::string ofxParamIdentifier(int index);
