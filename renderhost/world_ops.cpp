#include "renderhost/world_ops.h"

#include <algorithm>
#include <cmath>

#include "renderhost/host_world.h"

namespace {

// Straight-alpha "behind" on 8-bit pixels, rounded to the nearest byte.
PF_Pixel behind(const PF_Pixel& front, const PF_Pixel& back) {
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
    for (int y = std::max(src_rect.top, 0); y < std::min(src_rect.bottom, src.height); ++y) {
        for (int x = std::max(src_rect.left, 0); x < std::min(src_rect.right, src.width); ++x) {
            const int dx = dest_x + x - src_rect.left;
            const int dy = dest_y + y - src_rect.top;
            if (dx < 0 || dy < 0 || dx >= dst.width || dy >= dst.height) continue;
            PF_Pixel& out = worldPixel(dst, dx, dy);
            out = behind(out, worldPixel(src, x, y));
        }
    }
}
