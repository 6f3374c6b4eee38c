#pragma once

#include <cstdio>
#include <cstdlib>

/// Turns a broken promise into a finding.
inline void require(bool holds, const char* promise) {
    if (!holds) {
        std::fprintf(stderr, "Broken: %s\n", promise);
        std::abort();
    }
}
