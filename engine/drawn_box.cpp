#include "engine/drawn_box.h"

#include <algorithm>
#include <cmath>

namespace {

void addStroke(PixelBox& box, cairo_t* cr, double width) {
    if (cr == nullptr || !cairo_has_current_point(cr)) return;
    double x0, y0, x1, y1;
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    // A miter reaches half the width times the limit from its join; square
    // caps reach half the width times sqrt 2; round ones half the width.
    const double reach = width / 2 * std::max(cairo_get_miter_limit(cr), std::sqrt(2.0)) + 1.0;
    // Far outside the frame or not a number: as far as it goes, to be safe.
    constexpr int kFar = 1'000'000'000;
    auto pixel = [](double v, int fallback) { return std::isfinite(v) && std::abs(v) < kFar ? int(v) : fallback; };
    const PixelBox stroke{pixel(std::floor(x0 - reach), -kFar), pixel(std::floor(y0 - reach), -kFar),
                          pixel(std::ceil(x1 + reach), kFar), pixel(std::ceil(y1 + reach), kFar)};
    if (box.empty()) {
        box = stroke;
        return;
    }
    box = {std::min(box.x0, stroke.x0), std::min(box.y0, stroke.y0), std::max(box.x1, stroke.x1),
           std::max(box.y1, stroke.y1)};
}

}  // namespace

PixelBox drawnBox(const myParams* p, int width, int height) {
    PixelBox box;
    if (p->opacity > 0.0) {
        const bool outline = p->strokeEnable && p->strokeWidth > 0.0;
        addStroke(box, p->cr, outline ? p->lineWidth + p->strokeWidth : p->lineWidth);
    }
    if (p->handlesEnable && p->handlesOpacity > 0.0) addStroke(box, p->handlesCr, p->handlesWidth);
    if (box.empty()) return PixelBox{};
    box = {std::max(box.x0, 0), std::max(box.y0, 0), std::min(box.x1, width), std::min(box.y1, height)};
    return box.empty() ? PixelBox{} : box;
}
