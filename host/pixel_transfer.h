// Moving a drawn frame into the host's 8-bit output world, and putting the
// input layer behind it.
#pragma once

#include <cairo.h>

#include <cstdint>

#include "engine/drawn_box.h"
#include "hostsupport/suite_handler.h"

// Writes every pixel of output: the drawn box from surface (ARGB32,
// premultiplied, the box's size, its pixel (0, 0) the box's top-left
// corner), straight colour, bytes in the order alpha, red, green, blue, and
// transparent black everywhere else. Partly transparent pixels become
// min(c * 255 / A, 255), truncated; A = 0 and A = 255 keep their bytes. Row
// padding of the output is not touched. The output's address is fetched
// once through get_pixel_data8; when the host cannot give it, nothing is
// written and its error (or 512 for no address) is returned, so the frame
// is not reported as drawn.
PF_Err transferSurfaceToWorld(PF_InData* in_data, cairo_surface_t* surface, const PixelBox& drawn,
                              PF_EffectWorld* output);

// The same transfer for the drawn box alone: the pixels of output outside
// drawn are not touched (their owner clears them).
PF_Err transferSurfaceToBox(PF_InData* in_data, cairo_surface_t* surface, const PixelBox& drawn,
                            PF_EffectWorld* output);

// The instruction sets the row transfer has code for.
enum class TransferIsa { kSse2, kAvx2 };

// Whether this processor runs isa; SSE2 is on every x86-64 processor.
bool transferIsaAvailable(TransferIsa isa);

// One row of the transfer: width pixels from src (cairo words) to dst, with
// the fastest instruction set the processor has.
void unpremultiplyRow(const std::uint32_t* src, PF_Pixel* dst, int width);

// The same with isa, which must be available (the processor faults
// otherwise). Exposed so that the tests run each one on every (c, A) pair.
void unpremultiplyRow(TransferIsa isa, const std::uint32_t* src, PF_Pixel* dst, int width);

// Composites the input layer (params[0]) behind what output holds, through
// "PF World Transform Suite" transfer_rect: the extent hint of in_data as
// source rectangle, placed at (0, 0). Returns the host's error code; throws
// 516 when the suite is missing.
PF_Err compositeInputBehind(PF_InData* in_data, AEGP_SuiteHandler& suites, PF_ParamDef* params[],
                            PF_EffectWorld* output);

// The same for box alone: that rectangle of the input behind the same
// pixels of output; nothing when box is empty.
PF_Err compositeInputBehindBox(PF_InData* in_data, AEGP_SuiteHandler& suites, PF_ParamDef* params[],
                               PF_EffectWorld* output, const PixelBox& box);
