#include "renderhost/world_ops.h"

#include <algorithm>
#include <cmath>

#include "renderhost/host_world.h"

namespace {

// Straight-alpha "behind": the front pixel stays in front of the back one.
PF_Pixel behind(const PF_Pixel& front, const PF_Pixel& back) {
    const double af = front.alpha / 255.0;
    const double ab = back.alpha / 255.0 * (1.0 - af);
    const double a = af + ab;
    if (a <= 0.0) return PF_Pixel{0, 0, 0, 0};
    auto mix = [&](A_u_char f, A_u_char b) {
        return static_cast<A_u_char>(std::lround((f * af + b * ab) / a));
    };
    return PF_Pixel{static_cast<A_u_char>(std::lround(a * 255.0)), mix(front.red, back.red),
                    mix(front.green, back.green), mix(front.blue, back.blue)};
}

}  // namespace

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
