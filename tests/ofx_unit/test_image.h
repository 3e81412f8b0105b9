// An OpenFX image in memory for the plug-in's pixel code: rows bottom-up or,
// with a negative row step, top-down, each padded by 8 bytes, every byte
// starting as 0xEE so that a write outside the pixels asked for shows.
#pragma once

#include <cstdint>
#include <vector>

#include "ofx/ofx_image.h"

namespace ofx_unit {

struct TestImage {
    // A w x h image at bounds (x1, y1); rowsDown: the rows lie top-down in
    // memory, rowBytes negative.
    TestImage(PixelDepth depth, int x1, int y1, int w, int h, bool rowsDown) {
        const int stride = w * int(pixelSize(depth)) + 8;
        bytes.assign(std::size_t(stride) * std::size_t(h), 0xEE);
        view.depth = depth;
        view.bounds = {x1, y1, x1 + w, y1 + h};
        view.rowBytes = rowsDown ? -stride : stride;
        view.data = rowsDown ? bytes.data() + std::size_t(stride) * std::size_t(h - 1) : bytes.data();
    }
    std::vector<std::uint8_t> bytes;
    ImageView view;
};

inline const char* depthName(PixelDepth depth) {
    return depth == PixelDepth::kByte ? "8-bit" : depth == PixelDepth::kShort ? "16-bit" : "float";
}

// One pixel (x, y) through the row functions.
inline PF_Pixel readByte(const ImageView& image, int x, int y) {
    PF_Pixel p;
    readBytes(image, x, y, {&p, 1});
    return p;
}
inline StraightPixel readUnit(const ImageView& image, int x, int y) {
    StraightPixel p;
    readUnits(image, x, y, {&p, 1});
    return p;
}
inline void writeByte(const ImageView& image, int x, int y, const PF_Pixel& p) { writeBytes(image, x, y, {&p, 1}); }
inline void writeUnit(const ImageView& image, int x, int y, const StraightPixel& p) { writeUnits(image, x, y, {&p, 1}); }

}  // namespace ofx_unit
