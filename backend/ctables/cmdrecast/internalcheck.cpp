// Reporting of a broken internal consistency check.
#include "internalcheck.h"

#include <cstdio>
#include <cstdlib>

void InternalCheckFailed(const char* condition, const char* file, int line) {
    std::fprintf(stderr, "cmdrecast: internal check failed: %s (%s:%d)\n", condition, file, line);
    std::fflush(stderr);
    std::abort();
}
