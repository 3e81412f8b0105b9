#include "ofx/output_rows.h"

#include <algorithm>
#include <span>
#include <vector>

#include "ofx/show_through_rows.h"
#include "renderhost/world_ops.h"

namespace {

// Where one output row (columns [x0, x1)) meets the drawing: [f0, f1) lies
// in the frame, [b0, b1) in the drawn box within it (f0 <= b0 <= b1 <= f1).
struct RowSpans {
    int x0, f0, b0, b1, f1, x1;
};

RowSpans spansOf(const Drawing& d, int y, int x0, int x1) {
    RowSpans s{x0, x1, x1, x1, x1, x1};
    if (y < d.frame.y1 || y >= d.frame.y2) return s;
    s.f0 = std::clamp(d.frame.x1, x0, x1);
    s.f1 = std::clamp(d.frame.x2, s.f0, x1);
    s.b0 = s.b1 = s.f1;
    const int fy = d.frame.y2 - 1 - y;  // the module's rows run top-down
    if (fy < d.box.y0 || fy >= d.box.y1) return s;
    s.b0 = std::clamp(d.frame.x1 + d.box.x0, s.f0, s.f1);
    s.b1 = std::clamp(d.frame.x1 + d.box.x1, s.b0, s.f1);
    return s;
}

// The drawing's pixels [x0, x1) of output row y (inside the drawn box).
std::span<const PF_Pixel> drawnPixels(const Drawing& d, int y, int x0, int x1) {
    const int width = d.frame.x2 - d.frame.x1;
    const std::size_t fy = std::size_t(d.frame.y2 - 1 - y);
    return {d.pixels + fy * std::size_t(width) + std::size_t(x0 - d.frame.x1), std::size_t(x1 - x0)};
}

StraightPixel unitOf(const PF_Pixel& p) {
    return StraightPixel{p.red / 255.0, p.green / 255.0, p.blue / 255.0, p.alpha / 255.0};
}

// How a drawn pixel stands in front of the source: the "behind" formula
// gives exactly the source as behind a transparent pixel where the drawn
// alpha is 0 (whatever its colour: the colour counts times alpha), and
// exactly the drawn pixel where it is opaque (the source counts times 1 - 1,
// and its straight colour is finite), to the bytes writeBytes gives it; only
// the pixels between are blended.
enum class Front { kTransparent, kOpaque, kPartial };

Front frontOf(const PF_Pixel& p) {
    return p.alpha == 0 ? Front::kTransparent : p.alpha == 255 ? Front::kOpaque : Front::kPartial;
}

// Pixels [b0, b1) of row y, the drawn box: the drawing in front of the
// source at the output's depth, a run of pixels of one Front at a time.
// scratch: at least b1 - b0 pixels.
void blendBox(const ImageView& out, const ImageView& source, const Drawing& d, int y, int b0, int b1,
              std::span<StraightPixel> scratch) {
    if (b0 >= b1) return;
    const std::span<const PF_Pixel> drawn = drawnPixels(d, y, b0, b1);
    for (std::size_t i = 0, end; i < drawn.size(); i = end) {
        const Front front = frontOf(drawn[i]);
        end = i + 1;
        while (end < drawn.size() && frontOf(drawn[end]) == front) ++end;
        const int x = b0 + int(i), n = int(end - i);
        if (front == Front::kTransparent) {
            showBehindRow(out, source, x, y, n);
        } else if (front == Front::kOpaque) {
            writeBytes(out, x, y, drawn.subspan(i, end - i));
        } else {
            const std::span<StraightPixel> row = scratch.first(end - i);
            readUnits(source, x, y, row);
            for (std::size_t k = 0; k < row.size(); ++k) row[k] = behindStraight(unitOf(drawn[i + k]), row[k], 1.0);
            writeUnits(out, x, y, row);
        }
    }
}

}  // namespace

void writeOutputRows(const ImageView& out, const OfxRectI& area, const Drawing& drawing, const ImageView* source,
                     SourceBehind behind) {
    if (area.x1 >= area.x2) return;
    std::vector<StraightPixel> scratch(behind == SourceBehind::kBlended ? std::size_t(area.x2 - area.x1) : 0);
    for (int y = area.y1; y < area.y2; ++y) {
        const RowSpans s = spansOf(drawing, y, area.x1, area.x2);
        switch (behind) {
        case SourceBehind::kNothing:
            clearRow(out, s.x0, y, s.b0 - s.x0);
            clearRow(out, s.b1, y, s.x1 - s.b1);
            break;
        case SourceBehind::kShownThrough:
            // The module composites the source within its frame alone.
            clearRow(out, s.x0, y, s.f0 - s.x0);
            showLayerRow(out, *source, s.f0, y, s.b0 - s.f0);
            showLayerRow(out, *source, s.b1, y, s.f1 - s.b1);
            clearRow(out, s.f1, y, s.x1 - s.f1);
            break;
        case SourceBehind::kBlended:
            showBehindRow(out, *source, s.x0, y, s.b0 - s.x0);
            blendBox(out, *source, drawing, y, s.b0, s.b1, scratch);
            showBehindRow(out, *source, s.b1, y, s.x1 - s.b1);
            continue;
        }
        if (s.b0 < s.b1) writeBytes(out, s.b0, y, drawnPixels(drawing, y, s.b0, s.b1));
    }
}
