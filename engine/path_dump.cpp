/*
 * Turns the paths built on a frame's main and handles contexts into plain lists of operations and
 * points. copyPathElements copies one context's path and walks cairo's data records.
 * copyFramePaths pairs the main and handles lists, and pathOpName gives each operation a text
 * name.
 */
#include "engine/path_dump.h"

#include "engine/frame.h"

std::vector<PathElement> copyPathElements(cairo_t* cr) {
    std::vector<PathElement> elements;
    // A null context, such as the handles context when handles are off, gives an empty list.
    if (cr == nullptr) return elements;
    const CairoPathPtr path(cairo_copy_path(cr));
    // A copy in cairo's error state yields no elements rather than a partial list.
    if (path->status != CAIRO_STATUS_SUCCESS) return elements;
    // Each record spans header.length slots, the header and then its points, so a curve of length
    // 4 steps i by 4 and contributes three points, read from k = 1.
    for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
        const cairo_path_data_t* data = &path->data[i];
        PathElement element{};
        switch (data->header.type) {
            case CAIRO_PATH_MOVE_TO: element.op = PathOp::Move; break;
            case CAIRO_PATH_LINE_TO: element.op = PathOp::Line; break;
            case CAIRO_PATH_CURVE_TO: element.op = PathOp::Curve; break;
            case CAIRO_PATH_CLOSE_PATH: continue;  // never appended by the style passes
        }
        for (int k = 1; k < data->header.length; ++k) element.points.push_back({data[k].point.x, data[k].point.y});
        elements.push_back(std::move(element));
    }
    return elements;
}

FramePaths copyFramePaths(const myParams& p) { return {copyPathElements(p.cr), copyPathElements(p.handlesCr)}; }

const char* pathOpName(PathOp op) {
    switch (op) {
        case PathOp::Move: return "move";
        case PathOp::Line: return "line";
        case PathOp::Curve: return "curve";
    }
    return "unknown";
}
