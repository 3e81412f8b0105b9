// What the test host does to 8-bit worlds when the effect asks: fill a
// rectangle, and composite one world behind another. Shared with every
// host of the effect's code that must give the same pixels (the frei0r
// filter).
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

#include <AE_Effect.h>

// One straight-alpha pixel with channels from 0 to a full scale (255 for
// 8-bit, 65535 for 16-bit, 1 for float).
struct StraightPixel {
    double red, green, blue, alpha;
};

// The "behind" formula of compositeBehind on any scale: front stays in
// front of back, back shows through where front is not opaque. Channels
// come back unrounded, from 0 to full; a result of alpha 0 is all zeros.
StraightPixel behindStraight(const StraightPixel& front, const StraightPixel& back, double full);

// Fills rect of world (the whole world when null) with color (transparent
// black when null); the part outside the world is ignored.
void fillWorldRect(PF_EffectWorld& world, const PF_Pixel* color, const PF_Rect* rect);

// Places src_rect of src behind what dst holds, its top-left corner at
// (dest_x, dest_y), in straight alpha: dst stays in front, src shows
// through wherever dst is not opaque. Pixels outside either world are
// skipped.
void compositeBehind(const PF_EffectWorld& src, const PF_Rect& src_rect, PF_EffectWorld& dst, A_long dest_x,
                     A_long dest_y);

// Where alpha lies in a pixel read as a 32-bit word on this
// (little-endian) machine: the worlds' pixels hold alpha, red, green, blue
// in memory, frei0r's and OpenFX's 8-bit ones red, green, blue, alpha.
static_assert(std::endian::native == std::endian::little);
inline constexpr int kWorldAlphaShift = 0;
inline constexpr int kRgbaAlphaShift = 24;

// What compositeBehind leaves where the front pixel is transparent, for n
// pixels: back as it is, but transparent black (all four bytes 0) where
// back is transparent itself. The pixels are 32-bit words whose alpha lies
// in bits alphaShift .. alphaShift + 7 (0 for the worlds' alpha, red,
// green, blue in memory; 24 for red, green, blue, alpha), so a front-end
// applies it to its own frames without converting them. dst may be back.
void showThroughTransparent(const std::uint32_t* back, std::uint32_t* dst, std::size_t n, int alphaShift);
