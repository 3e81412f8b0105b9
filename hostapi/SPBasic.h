// The basic suite: the host's one entry to every other suite, acquired and
// released by name and version.
#pragma once

#include "A.h"

typedef std::int32_t int32;
typedef std::int32_t SPErr;

struct SPBasicSuite {
    // Writes the suite's address to *suite; non-zero when there is none.
    SPErr (*AcquireSuite)(const char* name, int32 version, const void** suite);
    SPErr (*ReleaseSuite)(const char* name, int32 version);
    A_UnlistedFn unlisted2[5];  // fields 2-6
};
