// Internal consistency checks: conditions the pipeline's own stages guarantee to each
// other. No input may reach a failing one, so it names the condition and aborts in every
// build type instead of carrying on with a broken tree or sequence.
#pragma once

#include <cstdio>
#include <cstdlib>

#define RECAST_INTERNAL_CHECK(condition)                                                     \
    do {                                                                                     \
        if (!(condition)) {                                                                  \
            std::fprintf(stderr, "%s:%d: internal consistency check failed: %s\n", __FILE__, \
                         __LINE__, #condition);                                              \
            std::abort();                                                                    \
        }                                                                                    \
    } while (0)
