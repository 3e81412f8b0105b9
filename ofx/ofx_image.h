// An image the host hands the plug-in during a render: fetched from a clip,
// released when it goes (also while an exception unwinds), and read and
// written row by row at its own depth. Rows run bottom-up: pixel (x, y)
// lies at data + (y - bounds.y1) * rowBytes + (x - bounds.x1) * pixel size,
// rowBytes as the host gives it (negative or padded alike).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "hostsupport/host_sdk.h"
#include "ofx/host_suites.h"
#include "renderhost/world_ops.h"

enum class PixelDepth { kByte, kShort, kFloat };

struct ImageView {
    std::uint8_t* data = nullptr;
    OfxRectI bounds{};
    std::int64_t rowBytes = 0;
    PixelDepth depth = PixelDepth::kByte;
    bool premultiplied = false;  // colour premultiplied by alpha
    double aspect = 1.0;         // pixel aspect ratio
};

// The size of one RGBA pixel at depth, in bytes.
constexpr std::size_t pixelSize(PixelDepth depth) {
    return depth == PixelDepth::kByte ? 4 : depth == PixelDepth::kShort ? 8 : 16;
}

class FetchedImage {
public:
    // The image of clip at time, whole. Throws OfxFailure when the host has
    // none (kOfxStatFailed), or gives one that is not RGBA at 8 bits, 16 bits
    // or float (kOfxStatErrImageFormat) or without data.
    FetchedImage(const HostSuites& suites, OfxImageClipHandle clip, OfxTime time);
    FetchedImage(const FetchedImage&) = delete;
    FetchedImage& operator=(const FetchedImage&) = delete;

    const ImageView& view() const { return view_; }

    // Gives the image back now, checking the host's answer (the destructor
    // cannot report one). Throws OfxFailure when the host refuses.
    void release();

private:
    // The host's image, given back when the holder goes: also when the
    // constructor throws after the host handed it over.
    struct Held {
        const HostSuites& suites;
        OfxPropertySetHandle handle = nullptr;
        ~Held();
    };
    Held held_;
    ImageView view_;
};

// The address of pixel (x, y), which lies inside the image's bounds.
std::uint8_t* pixelAddress(const ImageView& image, int x, int y);

// Columns [first, last) of a row: where pixels [x, x + n) of row y meet
// the image's bounds (first == last where they do not).
struct ColumnSpan {
    int first, last;
};
ColumnSpan columnsInside(const ImageView& image, int x, int y, int n);

// Rows of an image: pixels [x, x + row.size()) of row y. A row is read
// whole, transparent black where the image has no pixel (outside its
// bounds, as a source that does not cover the frame); a row written must
// lie inside the bounds.

// An 8-bit image's row, straight alpha: as it is (un-premultiplied and
// rounded when the image is premultiplied).
void readBytes(const ImageView& image, int x, int y, std::span<PF_Pixel> row);

// A row at any depth, straight alpha, each channel scaled to 0..1 (float
// colours as they are, beyond 1 too, not-a-number and infinities as 0;
// alpha limited to 0..1).
void readUnits(const ImageView& image, int x, int y, std::span<StraightPixel> row);

// Writes 8-bit straight pixels in the image's depth, exactly (16-bit
// c * 257, float c / 255).
void writeBytes(const ImageView& image, int x, int y, std::span<const PF_Pixel> row);

// Writes straight pixels with channels in 0..1: rounded to the nearest
// 8-bit or 16-bit step (limited to the range), float as it is.
void writeUnits(const ImageView& image, int x, int y, std::span<const StraightPixel> row);

// Sets n pixels from (x, y) to transparent black (every byte 0, which is
// 0.0 in float) at any depth.
void clearRow(const ImageView& image, int x, int y, int n);
