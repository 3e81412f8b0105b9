// The controls as the OpenFX host shows them, defined while the host
// describes the effect in a context: each control of the parameter table
// but the group ends and Create Nulls, named by its OpenFX identifier,
// labelled as in the compositing host, inside its group.
//   sliders      doubles in the control's own units (percent in percent),
//                hard range = valid range, display range = slider range
//   popups       choices, 0-based
//   checkboxes   booleans
//   colours      RGB, 0 to 1
//   Swap Colors  a push button
//   Start, End   2D doubles, positions (XY absolute) in canonical
//                coordinates, defaults given normalised to the project
#pragma once

#include "ofx/host_suites.h"

// Whether the OpenFX plug-in has a parameter for the control at index.
bool isOfxParam(int index);

// Defines every parameter in paramSet. Throws OfxFailure when the host
// refuses a definition or one of its properties.
void defineParams(const HostSuites& suites, OfxParamSetHandle paramSet);
