#pragma once

#include <cstdio>
#include <cstdlib>

// Ends the run with the broken property named, so that the fuzzer keeps the input.
inline void require(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}
