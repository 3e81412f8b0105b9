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
// two 16-bit multiplies. A = 0 and 255 keep c with W = 1, F = 0. Entry A
// holds W in its low half and F in its high half.
constexpr std::array<std::uint32_t, 256> makeMultipliers() {
    std::array<std::uint32_t, 256> m{};
    for (std::uint32_t a = 0; a < 256; ++a) {
        const std::uint32_t whole = (a == 0 || a == 255) ? 65536 : (255 * 65536 + a - 1) / a;
        m[a] = (whole >> 16) | (whole & 0xFFFF) << 16;
    }
    return m;
}
constexpr std::array<std::uint32_t, 256> kMultipliers = makeMultipliers();

// Spreads the 16-bit half at byte `first` of each of two neighbouring words
// (first and first + 4, in each 128-bit lane) over the colour channels of
// their pixels; the alpha channels get 0.
[[gnu::target("avx2")]] inline __m256i spreadIndex(char f) {
    const char g = char(f + 4);
    return _mm256_setr_epi8(f, char(f + 1), f, char(f + 1), f, char(f + 1), -1, -1,  //
                            g, char(g + 1), g, char(g + 1), g, char(g + 1), -1, -1,  //
                            f, char(f + 1), f, char(f + 1), f, char(f + 1), -1, -1,  //
                            g, char(g + 1), g, char(g + 1), g, char(g + 1), -1, -1);
}

// Words A<<24|R<<16|G<<8|B become A|R<<8|G<<16|B<<24: their bytes reversed.
[[gnu::target("avx2")]] inline __m256i reverseBytes(__m256i v) {
    const __m256i order = _mm256_setr_epi8(3, 2, 1, 0, 7, 6, 5, 4, 11, 10, 9, 8, 15, 14, 13, 12,  //
                                           3, 2, 1, 0, 7, 6, 5, 4, 11, 10, 9, 8, 15, 14, 13, 12);
    return _mm256_shuffle_epi8(v, order);
}

// The channels of four pixels as 16-bit lanes, with their W and F.
[[gnu::target("avx2")]] inline __m256i unpremultiplyChannels(__m256i c, __m256i whole, __m256i fraction) {
    const __m256i q = _mm256_add_epi16(_mm256_mullo_epi16(c, whole), _mm256_mulhi_epu16(c, fraction));
    return _mm256_min_epu16(q, _mm256_set1_epi16(255));
}

[[gnu::target("avx2")]] inline __m256i unpremultiplyPixels(__m256i v) {
    const __m256i alpha = _mm256_srli_epi32(v, 24);
    const __m256i m = _mm256_i32gather_epi32(reinterpret_cast<const int*>(kMultipliers.data()), alpha, 4);
    // Unpacking puts pixels 0, 1, 4, 5 in low and 2, 3, 6, 7 in high; packing
    // puts them back in order.
    const __m256i zero = _mm256_setzero_si256();
    const __m256i low = unpremultiplyChannels(_mm256_unpacklo_epi8(v, zero), _mm256_shuffle_epi8(m, spreadIndex(0)),
                                              _mm256_shuffle_epi8(m, spreadIndex(2)));
    const __m256i high = unpremultiplyChannels(_mm256_unpackhi_epi8(v, zero), _mm256_shuffle_epi8(m, spreadIndex(8)),
                                               _mm256_shuffle_epi8(m, spreadIndex(10)));
    return _mm256_or_si256(reverseBytes(_mm256_packus_epi16(low, high)), alpha);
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
        const __m256i out = keepsBytes(v) ? reverseBytes(v) : unpremultiplyPixels(v);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + 8 * i), out);
    }
}
