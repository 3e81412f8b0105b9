/*
 * Lays out the test host's guarded pixel buffers and moves pixels between them and 8-bit worlds.
 * HostImage keeps one byte vector: kGuard guard bytes, then height rows of rowStride bytes each
 * (pixels, then padding), then kGuard more guard bytes. pixel() maps OFX coordinates into that
 * vector, and every read and write goes through it. The constructor fills the vector with the
 * guard byte and overwrites only the pixel bytes with the marker, so unwritten(), guardsIntact()
 * and checksum() can later show what a plug-in touched. imageFromWorld, worldFromImage and
 * largestDifference convert between the world's top-down rows and OFX's bottom-up rows.
 */
#include "ofxtesthost/host_image.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

const char* depthString(PixelDepth depth) {
    switch (depth) {
        case PixelDepth::kByte: return kOfxBitDepthByte;
        case PixelDepth::kShort: return kOfxBitDepthShort;
        case PixelDepth::kFloat: return kOfxBitDepthFloat;
    }
    return kOfxBitDepthNone;
}

int bytesPerChannel(PixelDepth depth) {
    // Any depth other than byte or short counts as 4 bytes, which is float.
    return depth == PixelDepth::kByte ? 1 : depth == PixelDepth::kShort ? 2 : 4;
}

HostImage::HostImage(const ImageLayout& layout) : layout_(layout) {
    // Zero width or height is allowed and gives an image that is only the two guard blocks.
    if (width() < 0 || height() < 0 || layout.rowPadding < 0) throw std::invalid_argument("image: bad bounds");
    // For example, width 3 at byte depth with padding 4 gives a stride of 3*4+4 = 16; with height
    // 2 that is 64+64+32 = 160 bytes.
    storage_.assign(2 * kGuard + rowStride() * std::size_t(height()), kGuardByte);
    for (int y = layout_.bounds.y1; y < layout_.bounds.y2; ++y) {
        // Only pixel bytes get the marker, so each row's padding keeps the guard byte that
        // guardsIntact() checks.
        if (width() > 0) std::memset(pixel(layout_.bounds.x1, y), kMarkerByte, std::size_t(width()) * 4 * bytesPerChannel(layout_.depth));
    }
}

std::size_t HostImage::rowStride() const {
    return std::size_t(width()) * 4 * std::size_t(bytesPerChannel(layout_.depth)) + std::size_t(layout_.rowPadding);
}

// With negative row bytes, data() points at the last stored row, and stepping back one stride
// reaches OFX row y1+1.
int HostImage::rowBytes() const { return layout_.negativeRowBytes ? -int(rowStride()) : int(rowStride()); }

// With no rows, pixel() would compute row -1 in the negative case, so the address just past the
// leading guard is returned instead.
void* HostImage::data() { return height() == 0 ? storage_.data() + kGuard : pixel(layout_.bounds.x1, layout_.bounds.y1); }

std::uint8_t* HostImage::pixel(int x, int y) {
    return const_cast<std::uint8_t*>(static_cast<const HostImage*>(this)->pixel(x, y));
}

const std::uint8_t* HostImage::pixel(int x, int y) const {
    // Rows lie bottom-up in memory, or top-down for negative row bytes.
    const int row = layout_.negativeRowBytes ? layout_.bounds.y2 - 1 - y : y - layout_.bounds.y1;
    // Coordinates are not checked; callers must stay inside the bounds or they will read guard
    // bytes or go past the vector.
    return storage_.data() + kGuard + std::size_t(row) * rowStride() +
           std::size_t(x - layout_.bounds.x1) * 4 * std::size_t(bytesPerChannel(layout_.depth));
}

std::array<double, 4> HostImage::rgba(int x, int y) const {
    const std::uint8_t* p = pixel(x, y);
    std::array<double, 4> out{};
    for (int c = 0; c < 4; ++c) {
        switch (layout_.depth) {
            case PixelDepth::kByte: out[c] = p[c] / 255.0; break;
            case PixelDepth::kShort: {
                std::uint16_t v;
                std::memcpy(&v, p + 2 * c, 2);
                out[c] = v / 65535.0;
                break;
            }
            case PixelDepth::kFloat: {
                float v;
                std::memcpy(&v, p + 4 * c, 4);
                out[c] = v;
                break;
            }
        }
    }
    return out;
}

void HostImage::setRgba(int x, int y, const std::array<double, 4>& rgba) {
    std::uint8_t* p = pixel(x, y);
    for (int c = 0; c < 4; ++c) {
        // The clamp applies only to byte and short depths; the float case stores rgba[c]
        // unclamped, so values outside 0..1 survive.
        const double v = std::clamp(rgba[c], 0.0, 1.0);
        switch (layout_.depth) {
            // For example, 0.5 gives 127.5, which lround rounds to 128.
            case PixelDepth::kByte: p[c] = std::uint8_t(std::lround(v * 255)); break;
            case PixelDepth::kShort: {
                const auto s = std::uint16_t(std::lround(v * 65535));
                std::memcpy(p + 2 * c, &s, 2);
                break;
            }
            case PixelDepth::kFloat: {
                const auto f = float(rgba[c]);
                std::memcpy(p + 4 * c, &f, 4);
                break;
            }
        }
    }
}

bool HostImage::unwritten(int x, int y) const {
    const std::uint8_t* p = pixel(x, y);
    return std::all_of(p, p + 4 * bytesPerChannel(layout_.depth), [](std::uint8_t b) { return b == kMarkerByte; });
}

bool HostImage::guardsIntact() const {
    const auto guard = [](const std::uint8_t* from, std::size_t n) {
        return std::all_of(from, from + n, [](std::uint8_t b) { return b == kGuardByte; });
    };
    // Both outer guard blocks must be intact before each row's padding is checked.
    if (!guard(storage_.data(), kGuard) || !guard(storage_.data() + storage_.size() - kGuard, kGuard)) return false;
    const std::size_t pixels = std::size_t(width()) * 4 * std::size_t(bytesPerChannel(layout_.depth));
    for (int row = 0; row < height(); ++row) {
        // rowStride() minus the pixel bytes is the row's padding; with zero padding the range is
        // empty and passes.
        if (!guard(storage_.data() + kGuard + std::size_t(row) * rowStride() + pixels, rowStride() - pixels)) return false;
    }
    return true;
}

std::uint64_t HostImage::checksum() const {
    // FNV-1a over 8-byte words (the storage's tail byte by byte), guards included.
    std::uint64_t sum = 1469598103934665603ull;
    std::size_t i = 0;
    // Whole words are copied with memcpy to avoid unaligned reads, so the sum depends on the
    // host's byte order.
    for (; i + 8 <= storage_.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, storage_.data() + i, 8);
        sum = (sum ^ word) * 1099511628211ull;
    }
    for (; i < storage_.size(); ++i) sum = (sum ^ storage_[i]) * 1099511628211ull;
    return sum;
}

std::unique_ptr<HostImage> imageFromWorld(const HostWorld& world, const OfxRectI& frame, const ImageLayout& layout,
                                          bool premultiply) {
    auto image = std::make_unique<HostImage>(layout);
    for (int y = layout.bounds.y1; y < layout.bounds.y2; ++y) {
        for (int x = layout.bounds.x1; x < layout.bounds.x2; ++x) {
            // Bounds pixels outside the frame are written transparent black, which also clears
            // their marker.
            if (x < frame.x1 || x >= frame.x2 || y < frame.y1 || y >= frame.y2) {
                image->setRgba(x, y, {0, 0, 0, 0});
                continue;
            }
            // With frame y1=0 and y2=4, OFX row 0 reads world row 3, the bottom row of the
            // top-down world.
            const PF_Pixel p = world.at(x - frame.x1, frame.y2 - 1 - y);
            // With premultiply and alpha 128, a is about 0.502, so red 200 is stored as about
            // 0.394 instead of 0.784.
            const double a = p.alpha / 255.0, k = premultiply ? a : 1.0;
            image->setRgba(x, y, {p.red / 255.0 * k, p.green / 255.0 * k, p.blue / 255.0 * k, a});
        }
    }
    return image;
}

std::unique_ptr<HostWorld> worldFromImage(const HostImage& image, const OfxRectI& frame, bool unpremultiply) {
    // rgba() reads any depth, but only 8-bit images are accepted here.
    if (image.layout().depth != PixelDepth::kByte) throw std::invalid_argument("worldFromImage: not an 8-bit image");
    auto world = std::make_unique<HostWorld>(frame.x2 - frame.x1, frame.y2 - frame.y1);
    const OfxRectI& b = image.bounds();
    for (int row = 0; row < world->height(); ++row) {
        for (int column = 0; column < world->width(); ++column) {
            const int x = frame.x1 + column, y = frame.y2 - 1 - row;
            PF_Pixel out{0, 0, 0, 0};
            if (x >= b.x1 && x < b.x2 && y >= b.y1 && y < b.y2) {
                const std::array<double, 4> c = image.rgba(x, y);
                const auto byte = [&](double v) {
                    // Dividing by alpha can exceed 1 for inconsistent premultiplied input, so the
                    // result is capped; at alpha 0 the colours are kept as stored.
                    if (unpremultiply && c[3] > 0) v = std::min(1.0, v / c[3]);
                    return A_u_char(std::lround(v * 255));
                };
                out = {A_u_char(std::lround(c[3] * 255)), byte(c[0]), byte(c[1]), byte(c[2])};
            }
            world->at(column, row) = out;
        }
    }
    return world;
}

double largestDifference(const HostImage& image, const HostWorld& world, const OfxRectI& frame,
                         const OfxRectI& window) {
    double largest = 0;
    for (int y = window.y1; y < window.y2; ++y) {
        for (int x = window.x1; x < window.x2; ++x) {
            // Neither the window nor the frame is checked, so the window must lie inside the image
            // bounds and the frame.
            const PF_Pixel want = world.at(x - frame.x1, frame.y2 - 1 - y);
            const std::array<double, 4> got = image.rgba(x, y);
            const double w[4] = {want.red / 255.0, want.green / 255.0, want.blue / 255.0, want.alpha / 255.0};
            for (int c = 0; c < 4; ++c) largest = std::max(largest, std::abs(got[c] - w[c]));
        }
    }
    return largest;
}
