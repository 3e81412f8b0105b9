/*
 * Reads and writes rows of OpenFX images for the module. FetchedImage fetches a clip's image,
 * checks that it is RGBA at a supported depth and records its layout in an ImageView. The row
 * functions convert between that memory and the module's 8-bit PF_Pixel or straight 0..1
 * StraightPixel rows. Reads cut each row to the image bounds and set the rest to transparent zero,
 * while writes and clearRow address the given pixels without cutting. Premultiplied input is made
 * straight on read, and writes change only the depth.
 */
#include "ofx/ofx_image.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "ofx/ofx_failure.h"
#include "ofx/property_set.h"

namespace {

// Any other depth string fails with an image-format status.
PixelDepth depthOf(const std::string& depth) {
    if (depth == kOfxBitDepthByte) return PixelDepth::kByte;
    if (depth == kOfxBitDepthShort) return PixelDepth::kShort;
    if (depth == kOfxBitDepthFloat) return PixelDepth::kFloat;
    throw OfxFailure(kOfxStatErrImageFormat, "an image of depth " + depth + ": only 8-bit, 16-bit and float are drawn");
}

// Limits alpha to 0..1; NaN fails the comparison and becomes 0.
double unitAlpha(double a) { return a > 0.0 ? std::min(a, 1.0) : 0.0; }

// The part of row (pixels [x, x + row.size()) of row y) that lies inside the
// image; the rest is set to none.
template <class Pixel>
std::span<Pixel> coveredPart(const ImageView& image, int x, int y, std::span<Pixel> row, const Pixel& none) {
    // first and last are absolute columns, and subtracting x makes them offsets into row: with
    // image x1 = 5 and a row at x = 2, the first three entries become none.
    const ColumnSpan inside = columnsInside(image, x, y, int(row.size()));
    const auto first = row.begin() + (inside.first - x), last = row.begin() + (inside.last - x);
    std::fill(row.begin(), first, none);
    std::fill(last, row.end(), none);
    return {first, last};
}

// The channels of one pixel at depth, scaled to 0..1 (float as it is, a
// value that is not finite as 0).
template <PixelDepth depth>
void unitChannels(const std::uint8_t* at, double (&c)[4]) {
    if constexpr (depth == PixelDepth::kByte) {
        for (int i = 0; i < 4; ++i) c[i] = at[i] / 255.0;
    } else if constexpr (depth == PixelDepth::kShort) {
        std::uint16_t s[4];
        // memcpy reads 16-bit and float channels without relying on the row's alignment.
        std::memcpy(s, at, sizeof s);
        for (int i = 0; i < 4; ++i) c[i] = s[i] / 65535.0;
    } else {
        float f[4];
        std::memcpy(f, at, sizeof f);
        for (int i = 0; i < 4; ++i) c[i] = std::isfinite(f[i]) ? f[i] : 0.0;
    }
}

template <PixelDepth depth>
void readUnitsAt(const std::uint8_t* at, bool premultiplied, std::span<StraightPixel> row) {
    for (StraightPixel& p : row) {
        double c[4];
        unitChannels<depth>(at, c);
        at += pixelSize(depth);
        const double a = unitAlpha(c[3]);
        if (premultiplied) {
            // Divides alpha out to get straight colour; a zero alpha gives black, since its colour
            // cannot be recovered.
            for (int i = 0; i < 3; ++i) c[i] = a > 0.0 ? c[i] / a : 0.0;
        }
        p = StraightPixel{c[0], c[1], c[2], a};
    }
}

// Stores 0..1 channels at depth: rounded to the nearest 8-bit or 16-bit
// step (limited to the range), float as it is.
template <PixelDepth depth>
void storeUnits(std::uint8_t* at, const double (&c)[4]) {
    if constexpr (depth == PixelDepth::kByte) {
        // Rounds to the nearest step: 0.5 gives lround(127.5) = 128.
        for (int i = 0; i < 4; ++i) at[i] = static_cast<std::uint8_t>(std::lround(std::clamp(c[i], 0.0, 1.0) * 255.0));
    } else if constexpr (depth == PixelDepth::kShort) {
        std::uint16_t s[4];
        for (int i = 0; i < 4; ++i) s[i] = static_cast<std::uint16_t>(std::lround(std::clamp(c[i], 0.0, 1.0) * 65535.0));
        std::memcpy(at, s, sizeof s);
    } else {
        float f[4];
        for (int i = 0; i < 4; ++i) f[i] = static_cast<float>(c[i]);
        std::memcpy(at, f, sizeof f);
    }
}

template <PixelDepth depth>
void writeUnitsAt(std::uint8_t* at, std::span<const StraightPixel> row) {
    for (const StraightPixel& p : row) {
        storeUnits<depth>(at, {p.red, p.green, p.blue, p.alpha});
        at += pixelSize(depth);
    }
}

}  // namespace

// Offsets are widened to 64 bits before multiplying, so a large row count times rowBytes does not
// overflow int; a negative rowBytes works with the same arithmetic.
std::uint8_t* pixelAddress(const ImageView& image, int x, int y) {
    return image.data + std::int64_t{y - image.bounds.y1} * image.rowBytes +
           std::int64_t{x - image.bounds.x1} * static_cast<std::int64_t>(pixelSize(image.depth));
}

// A row above or below the image gives the empty span at x; otherwise [x, x + n) is cut to the
// image's columns with first never past last: bounds 0..100, x = 90, n = 20 give 90..100.
ColumnSpan columnsInside(const ImageView& image, int x, int y, int n) {
    if (y < image.bounds.y1 || y >= image.bounds.y2) return {x, x};
    const int first = std::clamp(image.bounds.x1, x, x + n);
    return {first, std::clamp(image.bounds.x2, first, x + n)};
}

FetchedImage::FetchedImage(const HostSuites& suites, OfxImageClipHandle clip, OfxTime time) : held_{suites} {
    // A null region asks the host for the whole image.
    checkStatus(suites.effects->clipGetImage(clip, time, nullptr, &held_.handle),
                "the host has no image for the frame");
    if (!held_.handle) throw OfxFailure(kOfxStatFailed, "the host has no image for the frame");
    const PropertySet props(suites.props, held_.handle);
    const std::string components = props.getString(kOfxImageEffectPropComponents);
    if (components != kOfxImageComponentRGBA) {
        throw OfxFailure(kOfxStatErrImageFormat, "an image of components " + components + ": only RGBA is drawn");
    }
    view_.depth = depthOf(props.getString(kOfxImageEffectPropPixelDepth));
    view_.premultiplied = props.getString(kOfxImageEffectPropPreMultiplication) == kOfxImagePreMultiplied;
    view_.aspect = props.getDouble(kOfxImagePropPixelAspectRatio);
    view_.rowBytes = props.getInt(kOfxImagePropRowBytes);
    view_.bounds = OfxRectI{props.getInt(kOfxImagePropBounds, 0), props.getInt(kOfxImagePropBounds, 1),
                            props.getInt(kOfxImagePropBounds, 2), props.getInt(kOfxImagePropBounds, 3)};
    view_.data = static_cast<std::uint8_t*>(props.getPointer(kOfxImagePropData));
    const bool empty = view_.bounds.x2 <= view_.bounds.x1 || view_.bounds.y2 <= view_.bounds.y1;
    // An empty image may come without data; the row reads never address it, since no pixel lies
    // inside.
    if (!view_.data && !empty) throw OfxFailure(kOfxStatFailed, "an image without pixel data");
}

FetchedImage::Held::~Held() {
    // Only while a failure unwinds, which is the one reported.
    if (handle) suites.effects->clipReleaseImage(handle);
}

// The handle is cleared before the release, so a failing release throws without the destructor
// releasing the image again.
void FetchedImage::release() {
    OfxPropertySetHandle handle = held_.handle;
    held_.handle = nullptr;
    if (handle) checkStatus(held_.suites.effects->clipReleaseImage(handle), "cannot release an image");
}

void readBytes(const ImageView& image, int x, int y, std::span<PF_Pixel> row) {
    const std::span<PF_Pixel> inside = coveredPart(image, x, y, row, PF_Pixel{0, 0, 0, 0});
    // Reading starts at the first covered column; memory holds R, G, B, A, while PF_Pixel is
    // filled alpha first.
    const std::uint8_t* rgba = inside.empty() ? nullptr : pixelAddress(image, std::max(x, image.bounds.x1), y);
    for (PF_Pixel& p : inside) {
        p = PF_Pixel{rgba[3], rgba[0], rgba[1], rgba[2]};
        rgba += 4;
    }
    if (!image.premultiplied) return;
    for (PF_Pixel& p : inside) {
        // Opaque pixels are already straight; others become c * 255 / alpha, rounded and capped at
        // 255, so red 64 at alpha 128 gives 128.
        if (p.alpha == 255) continue;
        const auto straight = [&](A_u_char c) {
            return p.alpha == 0 ? A_u_char{0} : static_cast<A_u_char>(std::min(255L, std::lround(c * 255.0 / p.alpha)));
        };
        p = PF_Pixel{p.alpha, straight(p.red), straight(p.green), straight(p.blue)};
    }
}

void readUnits(const ImageView& image, int x, int y, std::span<StraightPixel> row) {
    const std::span<StraightPixel> inside = coveredPart(image, x, y, row, StraightPixel{0, 0, 0, 0});
    // With nothing covered, no address outside the image is computed.
    if (inside.empty()) return;
    const std::uint8_t* at = pixelAddress(image, std::max(x, image.bounds.x1), y);
    switch (image.depth) {
    case PixelDepth::kByte:
        return readUnitsAt<PixelDepth::kByte>(at, image.premultiplied, inside);
    case PixelDepth::kShort:
        return readUnitsAt<PixelDepth::kShort>(at, image.premultiplied, inside);
    case PixelDepth::kFloat:
        return readUnitsAt<PixelDepth::kFloat>(at, image.premultiplied, inside);
    }
}

void writeBytes(const ImageView& image, int x, int y, std::span<const PF_Pixel> row) {
    std::uint8_t* at = pixelAddress(image, x, y);
    switch (image.depth) {
    case PixelDepth::kByte:
        // A plain byte shuffle, which the compiler vectorises: most of an
        // 8-bit frame passes here.
        for (const PF_Pixel& p : row) {
            at[0] = p.red, at[1] = p.green, at[2] = p.blue, at[3] = p.alpha;
            at += 4;
        }
        break;
    case PixelDepth::kShort:
        for (const PF_Pixel& p : row) {
            // Multiplying by 257 maps 0..255 onto 0..65535 exactly: 255 gives 65535 and 128 gives
            // 32896.
            const std::uint16_t s[4] = {std::uint16_t(p.red * 257), std::uint16_t(p.green * 257),
                                        std::uint16_t(p.blue * 257), std::uint16_t(p.alpha * 257)};
            std::memcpy(at, s, sizeof s);
            at += sizeof s;
        }
        break;
    case PixelDepth::kFloat:
        for (const PF_Pixel& p : row) {
            // Each channel is the byte over 255, so 255 stores 1.0.
            const float f[4] = {float(p.red / 255.0), float(p.green / 255.0), float(p.blue / 255.0),
                                float(p.alpha / 255.0)};
            std::memcpy(at, f, sizeof f);
            at += sizeof f;
        }
        break;
    }
}

void writeUnits(const ImageView& image, int x, int y, std::span<const StraightPixel> row) {
    std::uint8_t* at = pixelAddress(image, x, y);
    switch (image.depth) {
    case PixelDepth::kByte:
        return writeUnitsAt<PixelDepth::kByte>(at, row);
    case PixelDepth::kShort:
        return writeUnitsAt<PixelDepth::kShort>(at, row);
    case PixelDepth::kFloat:
        return writeUnitsAt<PixelDepth::kFloat>(at, row);
    }
}

void clearRow(const ImageView& image, int x, int y, int n) {
    // Zero bytes are transparent black at every depth; an n of zero or less writes nothing.
    if (n > 0) std::memset(pixelAddress(image, x, y), 0, std::size_t(n) * pixelSize(image.depth));
}
