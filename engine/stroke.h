// Turning a frame's paths into pixels: caps, outline, line colour or
// gradient, dashes and handles. The only place that strokes.
#pragma once

#include "engine/draw_params.h"
#include <AE_Effect.h>

// Sets the handles' width and the caps of cr and handlesCr (when handles are
// enabled). Call once, after the contexts exist and before the style pass.
void setupStrokeContexts(myParams* p);

// Strokes the main path (optional outline, then the line) and the handles,
// each context once. Changes strokeWidth and dashExtension for Projecting
// caps. params is the host's array; only Start and End are read, for the
// gradient. A context cairo put in its error state (it then draws nothing)
// throws the host error code: PF_Err_OUT_OF_MEMORY when cairo ran out of
// memory, PF_Err_INTERNAL_STRUCT_DAMAGED for anything else. An all-zero
// dash pattern, which cairo refuses, draws the line solid.
void strokeFrame(myParams* p, PF_ParamDef* const params[]);

// Throws the host error code when cr (null: nothing to check) is in cairo's
// error state, in which it draws nothing: PF_Err_OUT_OF_MEMORY when cairo
// ran out of memory, PF_Err_INTERNAL_STRUCT_DAMAGED for anything else.
void throwIfRefused(cairo_t* cr);

// Builds the linear or radial gradient between the user's Start and End and
// makes it the source of cr; the context keeps the only reference.
void applyGradient(PF_ParamDef* const params[], myParams* p);
