/*
 * Maps parameter indices to one-line descriptions of what each control does, by a linear scan over
 * a fixed table of index and text pairs. Entries are keyed by the named index constants, so their
 * order in the table does not matter, and any index without an entry yields an empty string. The
 * texts say only what a control does, while units and ranges are left to the parameter table that
 * the reference is also built from.
 */
#include "paramtext/param_descriptions.h"

#include <array>
#include <utility>

#include "engine/param_index.h"

using namespace veltrace;

namespace {

// By parameter index; what a control does in every Mode that uses it. Units
// and ranges come from the parameter table, not from here.
constexpr std::pair<int, const char*> kDescriptions[] = {
    {kStart, "Where every line begins."},
    {kEnd, "Where the main line ends; the additional lines and the mirror image are placed from it."},
    {kCreateNulls, "Host button: adds two null layers to the composition and ties Start and End to them with "
                   "expressions, so that the lines follow those layers (see veltrace create-nulls)."},
    {kMode, "The route: Line, one cubic Bezier curve; Arc, an L-shaped route with one rounded corner; Pipe, two "
            "rounded elbows through the midpoint of Start and End."},
    {kLineWidth, "Width of the line, in pixels of the full-size frame."},
    {kUniformCurvature, "One Curvature for both Bezier handles; off, Curvature End sets the end handle."},
    {kCurvature, "Line: how far the handles reach along the Bezier Axis, in percent of the distance from Start "
                 "to End along it (50 % puts both at the middle; negative values point away, above 100 reach "
                 "past). Arc and Pipe: the corner radius, in percent of the route's smaller extent (of each half "
                 "route for Pipe)."},
    {kCurvatureEnd, "Line: the end handle's reach, as Curvature, while Uniform Curvature is off."},
    {kColor, "Colour of the line (unless Enable Gradient is on)."},
    {kBezierAxis, "X: the route leaves Start and reaches End horizontally (Line) or starts with a horizontal leg "
                  "(Arc, Pipe); Y: vertically. Additional lines and mirror images are spread across this axis."},
    {kSymmetrical, "Adds a mirror image: Line mirrors the main line in the line through Start along the Bezier "
                   "Axis, and the fan of additional lines then spans both sides; Arc mirrors every arc in the "
                   "line through Start across the first leg and spreads the additional arcs over both sides; "
                   "Pipe adds a second pipe mirrored in the line through Start along the axis."},
    {kAdditionalLines, "Number of extra lines (the fraction is dropped). Line: curves from Start fanned across "
                       "the offset between Start and End perpendicular to the Bezier Axis (the vertical offset "
                       "with axis X), each ending one step nearer Start's level. Arc: more arcs, their ends moved "
                       "along the first leg."},
    {kStrokeEnable, "Draws an outline under the line (and its dashes)."},
    {kStrokeWidth, "How much wider than the line the outline is, half on each side, in pixels; with "
                   "Projecting caps at most Gap."},
    {kStrokeColor, "Colour of the outline."},
    {kStrokeOpacity, "Opacity of the outline, times Opacity."},
    {kHandlesEnable, "Draws the Bezier handles: a segment from Start and from End to its control point."},
    {kHandlesWidth, "Width of the handle segments, in pixels. Not the outline's width, which is Stroke/Width."},
    {kHandlesColor, "Colour of the handles."},
    {kHandlesOpacity, "Opacity of the handles (Opacity does not apply to them)."},
    {kGradientEnable, "Paints the line with a gradient from Start Color to End Color instead of Color."},
    {kGradientType, "Linear: from Start to End along the Bezier Axis; Radial: in circles around Start."},
    {kSmoothness, "Size of the radial gradient: at 50 % End Color is reached at End's distance from Start, at "
                  "100 % at twice that distance; below 10 % it stays at 10 %."},
    {kGradientStartColor, "Gradient colour at Start."},
    {kGradientEndColor, "Gradient colour at the gradient's end."},
    {kSwapColors, "Host button: exchanges Start Color and End Color."},
    {kGradientStartOpacity, "Gradient opacity at Start, times Opacity."},
    {kGradientEndOpacity, "Gradient opacity at the gradient's end, times Opacity."},
    {kDashEnable, "Dashes the line and its outline; the pattern starts afresh on each line."},
    {kDash, "Length of each dash, in pixels of the full-size frame."},
    {kGap, "Length of each gap between dashes, in pixels of the full-size frame."},
    {kDashOffset, "Shifts the dash pattern along the lines, in pixels of the full-size frame."},
    {kTrimEnable, "Each line shows only part of itself, its trim window, from Start to End percent of the way "
                  "along it: Line measures by curve parameter, Arc and Pipe by length."},
    {kTrimStart, "Where the drawn part of each line begins."},
    {kTrimEnd, "Where the drawn part of each line ends; animate it to draw the lines on."},
    {kTrimOffset, "Shifts every trim window along its line."},
    {kStagger, "Delays the window of each further line, so that when Start or End is animated the lines grow "
               "or shrink one after another; 0 % moves them all at once."},
    {kEasing, "Bends the timing of every window end: Expo, Quint, Quart, Sine, or None for straight."},
    {kEasingType, "Where Easing bends: at the beginning (In), at the end (Out) or both (In/Out)."},
    {kOrderModifier, "Which line gets which trim window: in order, reversed, or shuffled (the same shuffle in "
                     "every frame; the Windows and macOS modules shuffle differently)."},
    {kInheritSymmetry, "Reorders the trim windows symmetrically (every second one in order, then the others "
                       "in reverse), after Order Modifier. Hosts hide it while Symmetrical is off, yet it "
                       "reorders all the same."},
    {kCapStyle, "Ends of lines and dashes: Butt (flat at the end), Round, or Projecting (square, reaching half "
                "the width past the end)."},
    {kOpacity, "Opacity of the line and its outline."},
    {kCompositeOverOriginal, "Draws over the layer's own pixels instead of replacing them."},
    {kLeft, "Never shown and never drawn; kept so that saved projects keep their parameters."},
    {kTop, "Never shown and never drawn; kept so that saved projects keep their parameters."},
    {kRight, "Never shown and never drawn; kept so that saved projects keep their parameters."},
    {kBottom, "Never shown and never drawn; kept so that saved projects keep their parameters."},
};

}  // namespace

// Walks the table front to back and returns the text of the first pair whose index equals the one
// asked for; the table is small enough that no sorting or map is needed.
const char* paramDescription(int index) {
    // Were an index listed twice, only its first entry would ever be returned.
    for (const auto& [at, text] : kDescriptions) {
        if (at == index) return text;
    }
    // Index 0, negative indices, indices past the table and controls without an entry all end
    // here; the empty literal, like every text in the table, has static storage, so callers may
    // keep the pointer.
    return "";
}
