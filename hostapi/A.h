// The host SDK's scalar types and small value records, laid out exactly as
// the published SDK declares them (sizes, signedness, field order). Every
// size and offset is checked at compile time in hostsupport/host_abi_check.cpp.
#pragma once

#include <cstdint>

typedef char A_char;
typedef std::uint8_t A_u_char;
typedef std::int16_t A_short;
typedef std::uint16_t A_u_short;
typedef std::int32_t A_long;  // 32 bits on every target, Windows included
typedef std::uint32_t A_u_long;
typedef std::uint8_t A_Boolean;
typedef A_long A_Err;
typedef std::uint16_t A_UTF16Char;
typedef std::intptr_t A_intptr_t;
typedef std::uint64_t A_HandleSize;
typedef double A_FpLong;

struct A_Time {
    A_long value;
    A_u_long scale;
};

struct A_FloatPoint {
    A_FpLong x;
    A_FpLong y;
};

// A function-pointer field of a callback table or suite that the effect
// never calls. The SDK gives each one a name and a signature; this stand-in
// keeps only its place, so that every field that is called sits where the
// host puts it.
typedef void (*A_UnlistedFn)();
