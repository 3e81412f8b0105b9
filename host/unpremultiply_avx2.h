// The row transfer with AVX2, for processors that have it (the caller
// checks; this code faults on one that has not).
#pragma once

#include <cstdint>

// 8 * groups pixels from src (cairo words) to dst, as words in the output's
// byte order A, R, G, B: partly transparent pixels become
// min(c * 255 / A, 255), truncated; A = 0 and A = 255 keep their bytes.
void unpremultiplyGroupsAvx2(const std::uint32_t* src, std::uint32_t* dst, int groups);
