// The frei0r API header, a C header without C++ guards: its functions are
// declared here with C linkage, as the hosts look them up.
#pragma once

extern "C" {
#include <frei0r.h>
}
