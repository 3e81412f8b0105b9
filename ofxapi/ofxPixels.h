// Pixel and colour records: one RGBA pixel at each depth (the layout of
// interleaved image rows) and the RGB colours. Laid out as the published
// headers lay them out; checked in ofxsupport/ofx_abi_check.cpp.
#pragma once

typedef struct OfxRGBAColourB {
    unsigned char r, g, b, a;
} OfxRGBAColourB;

typedef struct OfxRGBAColourS {
    unsigned short r, g, b, a;
} OfxRGBAColourS;

typedef struct OfxRGBAColourF {
    float r, g, b, a;
} OfxRGBAColourF;

typedef struct OfxRGBAColourD {
    double r, g, b, a;
} OfxRGBAColourD;

typedef struct OfxRGBColourB {
    unsigned char r, g, b;
} OfxRGBColourB;

typedef struct OfxRGBColourF {
    float r, g, b;
} OfxRGBColourF;
