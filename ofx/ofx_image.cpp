#include "ofx/ofx_image.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "ofx/ofx_failure.h"
#include "ofx/property_set.h"

namespace {

PixelDepth depthOf(const std::string& depth) {
    if (depth == kOfxBitDepthByte) return PixelDepth::kByte;
    if (depth == kOfxBitDepthShort) return PixelDepth::kShort;
    if (depth == kOfxBitDepthFloat) return PixelDepth::kFloat;
    throw OfxFailure(kOfxStatErrImageFormat, "an image of depth " + depth + ": only 8-bit, 16-bit and float are drawn");
}

std::size_t pixelSize(PixelDepth depth) {
    return depth == PixelDepth::kByte ? 4 : depth == PixelDepth::kShort ? 8 : 16;
}

std::uint8_t* addressOf(const ImageView& image, int x, int y) {
    return image.data + std::int64_t{y - image.bounds.y1} * image.rowBytes +
           std::int64_t{x - image.bounds.x1} * static_cast<std::int64_t>(pixelSize(image.depth));
}

double unitAlpha(double a) { return a > 0.0 ? std::min(a, 1.0) : 0.0; }

}  // namespace

FetchedImage::FetchedImage(const HostSuites& suites, OfxImageClipHandle clip, OfxTime time) : held_{suites} {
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
    if (!view_.data && !empty) throw OfxFailure(kOfxStatFailed, "an image without pixel data");
}

FetchedImage::Held::~Held() {
    // Only while a failure unwinds, which is the one reported.
    if (handle) suites.effects->clipReleaseImage(handle);
}

void FetchedImage::release() {
    OfxPropertySetHandle handle = held_.handle;
    held_.handle = nullptr;
    if (handle) checkStatus(held_.suites.effects->clipReleaseImage(handle), "cannot release an image");
}

PF_Pixel readByte(const ImageView& image, int x, int y) {
    const std::uint8_t* rgba = addressOf(image, x, y);
    PF_Pixel p{rgba[3], rgba[0], rgba[1], rgba[2]};
    if (image.premultiplied && p.alpha < 255) {
        const auto straight = [&](A_u_char c) {
            return p.alpha == 0 ? A_u_char{0} : static_cast<A_u_char>(std::min(255L, std::lround(c * 255.0 / p.alpha)));
        };
        p = PF_Pixel{p.alpha, straight(p.red), straight(p.green), straight(p.blue)};
    }
    return p;
}

StraightPixel readUnit(const ImageView& image, int x, int y) {
    const std::uint8_t* at = addressOf(image, x, y);
    double c[4];
    switch (image.depth) {
    case PixelDepth::kByte:
        for (int i = 0; i < 4; ++i) c[i] = at[i] / 255.0;
        break;
    case PixelDepth::kShort: {
        std::uint16_t s[4];
        std::memcpy(s, at, sizeof s);
        for (int i = 0; i < 4; ++i) c[i] = s[i] / 65535.0;
        break;
    }
    case PixelDepth::kFloat: {
        float f[4];
        std::memcpy(f, at, sizeof f);
        for (int i = 0; i < 4; ++i) c[i] = std::isfinite(f[i]) ? f[i] : 0.0;
        break;
    }
    }
    const double a = unitAlpha(c[3]);
    if (image.premultiplied) {
        for (int i = 0; i < 3; ++i) c[i] = a > 0.0 ? c[i] / a : 0.0;
    }
    return StraightPixel{c[0], c[1], c[2], a};
}

void writeByte(const ImageView& image, int x, int y, const PF_Pixel& pixel) {
    std::uint8_t* at = addressOf(image, x, y);
    const A_u_char rgba[4] = {pixel.red, pixel.green, pixel.blue, pixel.alpha};
    switch (image.depth) {
    case PixelDepth::kByte:
        std::memcpy(at, rgba, 4);
        break;
    case PixelDepth::kShort: {
        std::uint16_t s[4];
        for (int i = 0; i < 4; ++i) s[i] = static_cast<std::uint16_t>(rgba[i] * 257);
        std::memcpy(at, s, sizeof s);
        break;
    }
    case PixelDepth::kFloat: {
        float f[4];
        for (int i = 0; i < 4; ++i) f[i] = static_cast<float>(rgba[i] / 255.0);
        std::memcpy(at, f, sizeof f);
        break;
    }
    }
}

void writeUnit(const ImageView& image, int x, int y, const StraightPixel& pixel) {
    std::uint8_t* at = addressOf(image, x, y);
    const double c[4] = {pixel.red, pixel.green, pixel.blue, pixel.alpha};
    switch (image.depth) {
    case PixelDepth::kByte: {
        std::uint8_t b[4];
        for (int i = 0; i < 4; ++i) b[i] = static_cast<std::uint8_t>(std::lround(std::clamp(c[i], 0.0, 1.0) * 255.0));
        std::memcpy(at, b, sizeof b);
        break;
    }
    case PixelDepth::kShort: {
        std::uint16_t s[4];
        for (int i = 0; i < 4; ++i) {
            s[i] = static_cast<std::uint16_t>(std::lround(std::clamp(c[i], 0.0, 1.0) * 65535.0));
        }
        std::memcpy(at, s, sizeof s);
        break;
    }
    case PixelDepth::kFloat: {
        float f[4];
        for (int i = 0; i < 4; ++i) f[i] = static_cast<float>(c[i]);
        std::memcpy(at, f, sizeof f);
        break;
    }
    }
}
