// The render command: draws one frame from the parameter values into the
// host's 8-bit output world.
#pragma once

#include "engine/drawn_box.h"
#include "hostsupport/host_sdk.h"

// Returns 0 or a host error code.
PF_Err renderFrame(PF_InData* in_data, PF_OutData* out_data, PF_ParamDef* params[], PF_EffectWorld* output);

// The same render for a host in this process that keeps the output outside
// the drawn box itself: writes only the pixels of output inside *written,
// the box the frame's strokes can reach (empty when nothing shows), with
// the input (params[0]) composited behind that box alone when "Composite
// Over Original" is on. Outside *written the caller makes what renderFrame
// leaves there: transparent black, or with the composite what it makes of
// the input behind a transparent pixel. After an error that stops the
// drawing, the whole output is cleared as renderFrame clears it and
// *written is the whole frame.
PF_Err renderFrameInBox(PF_InData* in_data, PF_OutData* out_data, PF_ParamDef* params[], PF_EffectWorld* output,
                        PixelBox* written);
