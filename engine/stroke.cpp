#include "engine/stroke.h"

#include <cmath>
#include <optional>

#include "engine/covered_gaps.h"
#include "engine/frame.h"
#include "engine/param_index.h"
#include "engine/param_points.h"
#include <AE_Effect.h>

namespace {

void setCap(cairo_t* cr, A_long capStyle) {
    switch (capStyle) {
        case kCapButt: cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT); break;
        case kCapRound: cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND); break;
        case kCapProjecting: cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE); break;
        default: break;  // keeps cairo's default cap
    }
}

void setSource(cairo_t* cr, const PF_PixelFloat& color, double alpha) {
    cairo_set_source_rgba(cr, double{color.red}, double{color.green}, double{color.blue}, alpha);
}

// The dash pattern of each stroke of the main path. Where the caps cover
// every gap the path is swapped for its joined runs and stroked solid (see
// covered_gaps.h); otherwise cairo dashes the path as built. cairo refuses
// a pattern of zeros (the context would go into its error state and draw
// nothing more); such a pattern draws the line solid.
class StrokeDashes {
public:
    explicit StrokeDashes(cairo_t* cr) : cr_(cr), built_(cairo_copy_path(cr)) {}

    // Sets the dashes of a stroke of width, and the path they need.
    void set(const DashPattern& pattern, double width) {
        if (pattern.on == 0.0 && pattern.off == 0.0) return solid(true);
        const std::optional<RunPath> runs = joinCoveredGaps(
            built_.get(), {pattern, width, cairo_get_line_cap(cr_), cairo_get_tolerance(cr_)});
        if (runs) {
            setRunPath(cr_, *runs);
            swapped_ = true;
            return solid(false);
        }
        solid(true);
        const double entries[2] = {pattern.on, pattern.off};
        cairo_set_dash(cr_, entries, 2, pattern.offset);
    }

private:
    // No dashes; with the path as built when asked.
    void solid(bool asBuilt) {
        if (asBuilt && swapped_) {
            cairo_new_path(cr_);
            cairo_append_path(cr_, built_.get());
            swapped_ = false;
        }
        cairo_set_dash(cr_, nullptr, 0, 0.0);
    }

    cairo_t* cr_;
    CairoPathPtr built_;
    bool swapped_ = false;
};

void addStop(cairo_pattern_t* pattern, double offset, const PF_PixelFloat& color, double alpha) {
    cairo_pattern_add_color_stop_rgba(pattern, offset, double{color.red}, double{color.green}, double{color.blue},
                                      alpha);
}

}  // namespace

void setupStrokeContexts(myParams* p) {
    if (p->handlesEnable) {
        cairo_set_line_width(p->handlesCr, p->handlesWidth);
        setCap(p->handlesCr, p->capStyle);
    }
    setCap(p->cr, p->capStyle);
}

void strokeFrame(myParams* p, PF_ParamDef* const params[]) {
    // Projecting caps reach half a width past each dash end: the outline may
    // add no more than the gap, and its dashes grow by the width it adds.
    if (p->capStyle == kCapProjecting) {
        if (p->strokeWidth > p->gap) p->strokeWidth = p->gap;
        p->dashExtension = p->strokeWidth;
    }
    std::optional<StrokeDashes> dashes;
    if (p->dashEnable) dashes.emplace(p->cr);
    if (outlined(*p)) {
        const double width = outlineWidth(*p);
        if (dashes) {
            dashes->set({p->dash + p->dashExtension, p->gap - p->dashExtension, p->dashExtension * 0.5 + p->dashOffset},
                        width);
        }
        cairo_set_line_width(p->cr, width);
        setSource(p->cr, p->strokeColor, p->opacity * p->strokeOpacity);
        cairo_stroke_preserve(p->cr);
    }
    cairo_set_line_width(p->cr, p->lineWidth);
    if (dashes) dashes->set({p->dash, p->gap, p->dashOffset}, p->lineWidth);
    if (p->gradientEnable) {
        applyGradient(params, p);
    } else {
        setSource(p->cr, p->color, p->opacity);
    }
    cairo_stroke(p->cr);
    if (p->handlesEnable) {
        setSource(p->handlesCr, p->handlesColor, p->handlesOpacity);
        cairo_stroke(p->handlesCr);
    }
    throwIfRefused(p->cr);
    if (p->handlesEnable) throwIfRefused(p->handlesCr);
}

// A context in cairo's error state drew nothing since the error: the frame
// is not the one asked for. Thrown as the host error code, which the
// command entry returns (out of memory, or any other refusal as 512).
void throwIfRefused(cairo_t* cr) {
    if (!cr) return;
    const cairo_status_t status = cairo_status(cr);
    if (status == CAIRO_STATUS_SUCCESS) return;
    throw int{status == CAIRO_STATUS_NO_MEMORY ? PF_Err_OUT_OF_MEMORY : PF_Err_INTERNAL_STRUCT_DAMAGED};
}

void applyGradient(PF_ParamDef* const params[], myParams* p) {
    p->start = readPointParam(params, veltrace::kStart);
    p->end = readPointParam(params, veltrace::kEnd);
    const A_FloatPoint s = p->start;
    const A_FloatPoint e = p->end;
    if (p->gradientType == kGradientLinear) {
        // Line: along the Bezier Axis; Arc and Pipe: across it.
        const bool alongX = (p->mode == kModeLine) == (p->axis == kAxisX);
        p->gradient = alongX ? cairo_pattern_create_linear(s.x, s.y, e.x, s.y)
                             : cairo_pattern_create_linear(s.x, s.y, s.x, e.y);
    } else {
        const double radius = 2.0 * std::hypot(e.x - s.x, e.y - s.y) * p->smoothness;
        p->gradient = cairo_pattern_create_radial(s.x, s.y, 0.0, s.x, s.y, radius);
    }
    addStop(p->gradient, 0.0, p->gradientStartColor, p->gradientStartOpacity * p->opacity);
    addStop(p->gradient, 1.0, p->gradientEndColor, p->gradientEndOpacity * p->opacity);
    cairo_set_source(p->cr, p->gradient);
    cairo_pattern_destroy(p->gradient);
    p->gradient = nullptr;
}
