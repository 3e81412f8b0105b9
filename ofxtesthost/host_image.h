// An image the OFX test host hands a plug-in: RGBA pixels at 8, 16 or 32
// bits (float) a channel, rows bottom-up as OFX lays them out, with bounds
// anywhere in pixel space, rows padded, and the row order reversed in
// memory when rowBytes is negative. Guard bytes lie before and after the
// rows and fill the padding, and every pixel starts as a marker, so that a
// write outside the image or outside a render window shows.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "ofxsupport/ofx_sdk.h"
#include "renderhost/host_world.h"

enum class PixelDepth { kByte, kShort, kFloat };

// The kOfxBitDepth* string of depth.
const char* depthString(PixelDepth depth);
int bytesPerChannel(PixelDepth depth);

struct ImageLayout {
    PixelDepth depth = PixelDepth::kByte;
    OfxRectI bounds{};  // in pixels, half-open
    bool negativeRowBytes = false;
    int rowPadding = 0;  // bytes after each row's pixels
};

class HostImage {
public:
    explicit HostImage(const ImageLayout& layout);
    HostImage(const HostImage&) = delete;
    HostImage& operator=(const HostImage&) = delete;

    const ImageLayout& layout() const { return layout_; }
    const OfxRectI& bounds() const { return layout_.bounds; }
    int width() const { return layout_.bounds.x2 - layout_.bounds.x1; }
    int height() const { return layout_.bounds.y2 - layout_.bounds.y1; }
    // What the image's properties say: the address of pixel (x1, y1) and
    // the distance from one row to the next above it.
    void* data();
    int rowBytes() const;

    // Channels r, g, b, a of pixel (x, y) (inside the bounds) as 0..1
    // (8-bit / 255, 16-bit / 65535, float as stored).
    std::array<double, 4> rgba(int x, int y) const;
    // Stores 0..1 channels at the image's depth, rounded to nearest.
    void setRgba(int x, int y, const std::array<double, 4>& rgba);
    // Whether pixel (x, y) still holds the marker it was made with.
    bool unwritten(int x, int y) const;

    bool guardsIntact() const;
    std::uint64_t checksum() const;

private:
    std::uint8_t* pixel(int x, int y);
    const std::uint8_t* pixel(int x, int y) const;
    std::size_t rowStride() const;

    static constexpr std::size_t kGuard = 64;
    static constexpr std::uint8_t kGuardByte = 0xA5;
    static constexpr std::uint8_t kMarkerByte = 0x5A;
    ImageLayout layout_;
    std::vector<std::uint8_t> storage_;
};

// The conversions below place an 8-bit world (top-down, straight ARGB) at
// frame, a rectangle of its size in OFX pixel space: world pixel (x, y)
// from the top-left is OFX pixel (frame.x1 + x, frame.y2 - 1 - y).

// The world as an OFX image of layout; pixels of the bounds outside the
// frame are transparent black. premultiply: colours multiplied by alpha.
std::unique_ptr<HostImage> imageFromWorld(const HostWorld& world, const OfxRectI& frame, const ImageLayout& layout,
                                          bool premultiply);

// The frame's pixels of an 8-bit image as a world; pixels outside the
// image's bounds are transparent black. unpremultiply: colours divided by
// alpha (rounded) where alpha is not 0.
std::unique_ptr<HostWorld> worldFromImage(const HostImage& image, const OfxRectI& frame, bool unpremultiply);

// The largest difference, over the channels of every pixel of window (in
// OFX pixels, inside both), between the image (as 0..1) and the world's
// 8-bit values / 255.
double largestDifference(const HostImage& image, const HostWorld& world, const OfxRectI& frame,
                         const OfxRectI& window);
