/*
 * Builds 8-bit worlds over storage the test host owns, with guard bytes before and after the rows
 * and in each row's padding. The constructor sizes the storage from the world's rowbytes and
 * height, points the world's data past the leading guard and then clears only the pixels, so the
 * padding keeps its guards. Comparison, checksum and fill each walk width * 4 bytes per row,
 * rowbytes apart, so padding never counts as pixels; guardsIntact checks what those walks skip.
 */
#include "renderhost/host_world.h"

#include <algorithm>
#include <cstring>

// Every field not set here stays zero from the value-initialised world.
PF_EffectWorld worldOf(PF_PixelPtr data, int width, int height, int rowbytes) {
    PF_EffectWorld world{};
    world.data = data;
    world.width = width;
    world.height = height;
    world.rowbytes = rowbytes;
    world.extent_hint = {0, 0, width, height};
    world.pix_aspect_ratio = {1, 1};
    return world;
}

// rowbytes is width * 4 + rowPadding, so a padding of 3 gives rows that are not 4-byte aligned.
HostWorld::HostWorld(int width, int height, int rowPadding)
    : world_(worldOf(nullptr, width, height, width * 4 + rowPadding)) {
    // With width 2, height 2 and padding 4, rowbytes is 12 and storage holds 64 + 24 + 64 = 152
    // guard bytes before fillPixels clears the 16 pixel bytes.
    storage_.assign(kGuard + rowsSize() + kGuard, kGuardByte);
    // The world points into the vector, so the vector must never reallocate; deleting copying
    // keeps a copy's world from pointing into another object's storage.
    world_.data = reinterpret_cast<PF_Pixel*>(storage_.data() + kGuard);
    fillPixels(0);
}

std::size_t HostWorld::rowsSize() const { return std::size_t(world_.rowbytes) * std::size_t(world_.height); }

PF_Pixel& HostWorld::at(int x, int y) { return worldPixel(world_, x, y); }

// The non-const overload only computes an address; nothing is written through it here.
const PF_Pixel& HostWorld::at(int x, int y) const { return const_cast<HostWorld*>(this)->at(x, y); }

std::span<std::uint8_t> HostWorld::bytes() { return {storage_.data() + kGuard, rowsSize()}; }
std::span<const std::uint8_t> HostWorld::bytes() const { return {storage_.data() + kGuard, rowsSize()}; }

void HostWorld::fillPixels(std::uint8_t value) {
    // One memset per row, because the padding between rows must keep its guards.
    for (int y = 0; y < world_.height; ++y) std::memset(&at(0, y), value, std::size_t(world_.width) * 4);
}

bool HostWorld::samePixels(const HostWorld& other) const {
    // Worlds of the same size but different padding still compare, since only pixel bytes are
    // compared, row by row.
    if (width() != other.width() || height() != other.height()) return false;
    for (int y = 0; y < height(); ++y) {
        if (std::memcmp(&at(0, y), &other.at(0, y), std::size_t(width()) * 4) != 0) return false;
    }
    return true;
}

std::uint64_t HostWorld::pixelChecksum() const {
    std::uint64_t hash = 1469598103934665603ull;  // FNV-1a
    for (int y = 0; y < height(); ++y) {
        const auto* row = reinterpret_cast<const std::uint8_t*>(&at(0, y));
        // Only pixel bytes enter the hash, so writes into padding leave the checksum unchanged and
        // show only in guardsIntact.
        for (std::size_t k = 0; k < std::size_t(width()) * 4; ++k) hash = (hash ^ row[k]) * 1099511628211ull;
    }
    return hash;
}

bool HostWorld::guardsIntact() const {
    const auto isGuard = [](std::uint8_t b) { return b == kGuardByte; };
    const std::uint8_t* begin = storage_.data();
    if (!std::all_of(begin, begin + kGuard, isGuard)) return false;
    if (!std::all_of(begin + kGuard + rowsSize(), begin + storage_.size(), isGuard)) return false;
    const std::size_t pixels = std::size_t(world_.width) * 4;
    for (int y = 0; y < world_.height; ++y) {
        const std::uint8_t* row = begin + kGuard + std::size_t(y) * std::size_t(world_.rowbytes);
        if (!std::all_of(row + pixels, row + world_.rowbytes, isGuard)) return false;
    }
    return true;
}
