// Eight pixels per step with AVX2. Only the functions marked with the
// target attribute use AVX2, so no AVX2 instruction ends up in shared inline
// code that the rest of the module may link to.
#include "host/unpremultiply_avx2.h"

#include <array>

#include <immintrin.h>

namespace {

// floor(c * 255 / A) = floor(c * M / 65536) with M = ceil(255 * 65536 / A),
// for every c < A: the product overshoots by less than c / 65536 < A / 65536,
// at most 1 / A for A <= 256, while a quotient that is not whole lies at
// least 1 / A below the next whole number. For c >= A it is at least 255 and
// the cap applies. With M = W * 65536 + F the quotient is c * W + (c * F >> 16):
// two 16-bit multiplies. A = 0 and 255 keep c with M = 65536. Entry A is M
// (F in bytes 0 and 1, W < 256 in byte 2) with 1 in byte 3: the alpha
// channel's W, with F = 0, so that alpha comes out as it went in.
constexpr std::array<std::uint32_t, 256> makeMultipliers() {
    std::array<std::uint32_t, 256> m{};
    for (std::uint32_t a = 0; a < 256; ++a) {
        m[a] = 1u << 24 | ((a == 0 || a == 255) ? 65536 : (255 * 65536 + a - 1) / a);
    }
    return m;
}
constexpr std::array<std::uint32_t, 256> kMultipliers = makeMultipliers();

// Shuffle indices that give the 16-bit channels of two pixels, whose
// entries start at byte e and e + 4 of each 128-bit lane, their W (byte 2;
// byte 3 for alpha) or their F (bytes 0 and 1; none for alpha).
[[gnu::target("avx2")]] inline __m256i wholeIndex(char e) {
    const char f = char(e + 4);
    return _mm256_setr_epi8(char(e + 2), -1, char(e + 2), -1, char(e + 2), -1, char(e + 3), -1,  //
                            char(f + 2), -1, char(f + 2), -1, char(f + 2), -1, char(f + 3), -1,  //
                            char(e + 2), -1, char(e + 2), -1, char(e + 2), -1, char(e + 3), -1,  //
                            char(f + 2), -1, char(f + 2), -1, char(f + 2), -1, char(f + 3), -1);
}
[[gnu::target("avx2")]] inline __m256i fractionIndex(char e) {
    const char f = char(e + 4);
    return _mm256_setr_epi8(e, char(e + 1), e, char(e + 1), e, char(e + 1), -1, -1,  //
                            f, char(f + 1), f, char(f + 1), f, char(f + 1), -1, -1,  //
                            e, char(e + 1), e, char(e + 1), e, char(e + 1), -1, -1,  //
                            f, char(f + 1), f, char(f + 1), f, char(f + 1), -1, -1);
}

// Words A<<24|R<<16|G<<8|B become A|R<<8|G<<16|B<<24: their bytes reversed.
[[gnu::target("avx2")]] inline __m256i reverseBytes(__m256i v) {
    const __m256i order = _mm256_setr_epi8(3, 2, 1, 0, 7, 6, 5, 4, 11, 10, 9, 8, 15, 14, 13, 12,  //
                                           3, 2, 1, 0, 7, 6, 5, 4, 11, 10, 9, 8, 15, 14, 13, 12);
    return _mm256_shuffle_epi8(v, order);
}

// c: the channels of two pixels per 128-bit lane as 16-bit lanes; their
// entries in m start at byte e of the lane.
[[gnu::target("avx2")]] inline __m256i unpremultiplyChannels(__m256i c, __m256i m, char e) {
    const __m256i whole = _mm256_shuffle_epi8(m, wholeIndex(e));
    const __m256i fraction = _mm256_shuffle_epi8(m, fractionIndex(e));
    const __m256i q = _mm256_add_epi16(_mm256_mullo_epi16(c, whole), _mm256_mulhi_epu16(c, fraction));
    return _mm256_min_epu16(q, _mm256_set1_epi16(255));
}

// The multipliers of eight pixels. Plain loads: on the processors measured
// they beat both a gather and a division of the eight alphas.
[[gnu::target("avx2")]] inline __m256i multipliers(const std::uint32_t* src) {
    const auto m = [src](int i) { return std::int32_t(kMultipliers[src[i] >> 24]); };
    return _mm256_setr_epi32(m(0), m(1), m(2), m(3), m(4), m(5), m(6), m(7));
}

// v holds the eight pixels at src.
[[gnu::target("avx2")]] inline __m256i unpremultiplyPixels(__m256i v, const std::uint32_t* src) {
    const __m256i m = multipliers(src);
    // Unpacking puts pixels 0, 1, 4, 5 in low and 2, 3, 6, 7 in high; packing
    // puts them back in order.
    const __m256i zero = _mm256_setzero_si256();
    const __m256i low = unpremultiplyChannels(_mm256_unpacklo_epi8(v, zero), m, 0);
    const __m256i high = unpremultiplyChannels(_mm256_unpackhi_epi8(v, zero), m, 8);
    return reverseBytes(_mm256_packus_epi16(low, high));
}

// True when every alpha is 0 or 255: adding 1 to it leaves 1 or 0.
[[gnu::target("avx2")]] inline bool keepsBytes(__m256i v) {
    return _mm256_testz_si256(_mm256_add_epi32(v, _mm256_set1_epi32(0x01000000)),
                              _mm256_set1_epi32(std::int32_t(0xFE000000u))) != 0;
}

}  // namespace

[[gnu::target("avx2")]] void unpremultiplyGroupsAvx2(const std::uint32_t* src, std::uint32_t* dst, int groups) {
    for (int i = 0; i < groups; ++i) {
        const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + 8 * i));
        const __m256i out = keepsBytes(v) ? reverseBytes(v) : unpremultiplyPixels(v, src + 8 * i);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + 8 * i), out);
    }
}
