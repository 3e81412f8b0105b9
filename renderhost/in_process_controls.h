// The module's interface rules run in this process, for a front-end whose
// host has its own way of hiding controls (the OpenFX plug-in): the rules
// obtain streams and set hidden flags through a stand-in of the four suites
// they call, and what they set lands in a flag per parameter position. The
// rules only set or clear the flags their conditions reach, so the caller
// keeps the flags from one command to the next, as a host keeps its streams'.
#pragma once

#include "renderhost/in_process_suites.h"
#include "renderhost/param_array.h"

// The interface update on params: hides Left, Top, Right and Bottom, applies
// the rules of Mode and Uniform Curvature to hidden, and writes Curvature's
// range and clamped value into params (its change flags set). Returns the
// module's result code; nothing is thrown.
PF_Err updateControlsInProcess(ParamArray& params, HiddenFlags& hidden);

// The user-changed-parameter reactions for the control at index: Swap Colors
// exchanges the gradient colours in params (change flags set on both);
// Uniform Curvature, Gradient Type and Symmetrical show or hide one control
// in hidden. Create Nulls has no layers to link here: PF_Err_BAD_CALLBACK_PARAM
// and nothing changed. Returns the module's result code; nothing is thrown.
PF_Err userChangedInProcess(ParamArray& params, int index, HiddenFlags& hidden);
