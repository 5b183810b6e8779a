// Internal consistency checks between the token feed, the grammar, the builder and the
// generator. No input may reach one; they stay on in every build type.
#pragma once

#include <cstdio>
#include <cstdlib>

#define TBTR_CHECK(condition)                                                            \
    do {                                                                                 \
        if (!(condition)) {                                                              \
            std::fprintf(stderr, "cmdrecast: internal check failed: %s (%s:%d)\n",       \
                         #condition, __FILE__, __LINE__);                                \
            std::abort();                                                                \
        }                                                                                \
    } while (0)
