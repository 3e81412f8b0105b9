// The utility callbacks of the input record, laid out as the published SDK
// lays them out: every field in place, the ones the effect never calls
// kept as unlisted function pointers.
#pragma once

#include "AE_Effect.h"

struct PF_ANSICallbacks {
    A_UnlistedFn unlisted0[15];  // fields 0-14
    int (*sprintf)(A_char* buffer, const A_char* format, ...);
    // dst must hold src and its terminator.
    A_char* (*strcpy)(A_char* dst, const A_char* src);
    A_UnlistedFn unlisted17[2];  // fields 17-18
    A_long ansi_procs[1];
};

// Colour-space conversions; the effect calls none of them.
struct PF_ColorCallbacks {
    A_UnlistedFn unlisted[8];
};

struct _PF_UtilCallbacks {
    A_UnlistedFn unlisted0[3];  // fields 0-2
    void* get_batch_func_is_deprecated;
    A_UnlistedFn unlisted4[5];  // fields 4-8
    // Fills rect (whole world when null) with color (transparent black when null).
    PF_Err (*fill)(PF_ProgPtr effect_ref, const PF_Pixel* color, const PF_Rect* rect, PF_EffectWorld* world);
    A_UnlistedFn unlisted10[16];  // fields 10-25
    PF_ANSICallbacks ansi;
    PF_ColorCallbacks colorCB;
    A_UnlistedFn unlisted28[12];  // fields 28-39
    // The address of the world's first 8-bit pixel (pixels0 must be null).
    PF_Err (*get_pixel_data8)(PF_EffectWorld* world, PF_PixelPtr pixels0, PF_Pixel8** pixels);
    A_UnlistedFn unlisted41[1];  // field 41
    A_long reserved[1];
};
typedef struct _PF_UtilCallbacks PF_UtilCallbacks;
