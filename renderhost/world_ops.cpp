#include "renderhost/world_ops.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "renderhost/host_world.h"

namespace {

// A back pixel behind a transparent front shows as it is, but a transparent
// one as transparent black, whatever colour it carried. word is a pixel
// whose alpha lies in bits alphaShift .. alphaShift + 7.
inline std::uint32_t shownThrough(std::uint32_t word, int alphaShift) {
    return ((word >> alphaShift) & 0xFFu) != 0 ? word : 0u;
}


// Straight-alpha "behind" on 8-bit pixels, rounded to the nearest byte.
PF_Pixel behind(const PF_Pixel& front, const PF_Pixel& back) {
    // An opaque front hides the back, and a transparent one shows it as it
    // is: the blend below gives exactly these bytes (its quotients round
    // back to the whole numbers they came from), at a fraction of the cost,
    // and most pixels of a drawn frame are one or the other.
    if (front.alpha == 255) return front;
    if (front.alpha == 0) {
        return std::bit_cast<PF_Pixel>(shownThrough(std::bit_cast<std::uint32_t>(back), kWorldAlphaShift));
    }
    const auto straight = [](const PF_Pixel& c) {
        return StraightPixel{double(c.red), double(c.green), double(c.blue), double(c.alpha)};
    };
    const StraightPixel p = behindStraight(straight(front), straight(back), 255.0);
    const auto byte = [](double v) { return static_cast<A_u_char>(std::lround(v)); };
    return PF_Pixel{byte(p.alpha), byte(p.red), byte(p.green), byte(p.blue)};
}

}  // namespace

StraightPixel behindStraight(const StraightPixel& front, const StraightPixel& back, double full) {
    const double af = front.alpha / full;
    const double ab = back.alpha / full * (1.0 - af);
    const double a = af + ab;
    if (a <= 0.0) return StraightPixel{0, 0, 0, 0};
    auto mix = [&](double f, double b) { return (f * af + b * ab) / a; };
    return StraightPixel{mix(front.red, back.red), mix(front.green, back.green), mix(front.blue, back.blue), a * full};
}

void fillWorldRect(PF_EffectWorld& world, const PF_Pixel* color, const PF_Rect* rect) {
    const PF_Pixel value = color ? *color : PF_Pixel{0, 0, 0, 0};
    const PF_Rect area = rect ? *rect : PF_Rect{0, 0, world.width, world.height};
    const int left = std::max(area.left, 0);
    const int right = std::min(area.right, world.width);
    for (int y = std::max(area.top, 0); y < std::min(area.bottom, world.height) && left < right; ++y) {
        PF_Pixel* row = &worldPixel(world, left, y);
        std::fill(row, row + (right - left), value);
    }
}

void compositeBehind(const PF_EffectWorld& src, const PF_Rect& src_rect, PF_EffectWorld& dst, A_long dest_x,
                     A_long dest_y) {
    // The source pixels inside both worlds once placed, as ranges of src.
    const std::int64_t offsetX = std::int64_t{dest_x} - src_rect.left;
    const std::int64_t offsetY = std::int64_t{dest_y} - src_rect.top;
    const std::int64_t left = std::max({std::int64_t{src_rect.left}, std::int64_t{0}, -offsetX});
    const std::int64_t right = std::min({std::int64_t{src_rect.right}, std::int64_t{src.width}, dst.width - offsetX});
    const std::int64_t top = std::max({std::int64_t{src_rect.top}, std::int64_t{0}, -offsetY});
    const std::int64_t bottom = std::min({std::int64_t{src_rect.bottom}, std::int64_t{src.height}, dst.height - offsetY});
    if (left >= right) return;
    for (std::int64_t y = top; y < bottom; ++y) {
        const PF_Pixel* back = &worldPixel(src, int(left), int(y));
        PF_Pixel* front = &worldPixel(dst, int(left + offsetX), int(y + offsetY));
        for (std::int64_t k = 0; k < right - left; ++k) front[k] = behind(front[k], back[k]);
    }
}

void showThroughTransparent(const std::uint32_t* back, std::uint32_t* dst, std::size_t n, int alphaShift) {
    for (std::size_t i = 0; i < n; ++i) dst[i] = shownThrough(back[i], alphaShift);
}
