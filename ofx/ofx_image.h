// An image the host hands the plug-in during a render: fetched from a clip,
// released when it goes (also while an exception unwinds), and read and
// written pixel by pixel at its own depth. Rows run bottom-up: pixel (x, y)
// lies at data + (y - bounds.y1) * rowBytes + (x - bounds.x1) * pixel size,
// rowBytes as the host gives it (negative or padded alike).
#pragma once

#include <cstdint>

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

    bool contains(int x, int y) const { return x >= bounds.x1 && x < bounds.x2 && y >= bounds.y1 && y < bounds.y2; }
};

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

// The pixel at (x, y) of an 8-bit image, straight alpha: as it is
// (un-premultiplied and rounded when the image is premultiplied).
PF_Pixel readByte(const ImageView& image, int x, int y);

// The pixel at (x, y), straight alpha, each channel scaled to 0..1 (float
// colours as they are, beyond 1 too; alpha limited to 0..1).
StraightPixel readUnit(const ImageView& image, int x, int y);

// Writes an 8-bit straight pixel at (x, y) in the image's depth, exactly
// (16-bit c * 257, float c / 255).
void writeByte(const ImageView& image, int x, int y, const PF_Pixel& pixel);

// Writes a straight pixel with channels in 0..1 at (x, y): rounded to the
// nearest 8-bit or 16-bit step (limited to the range), float as it is.
void writeUnit(const ImageView& image, int x, int y, const StraightPixel& pixel);
