// Internal consistency checks between the token feed, the grammar, the builder and the
// generator. No input may reach one; they stay on in every build type.
#pragma once

// Prints the broken condition with its place and aborts the program.
[[noreturn]] void InternalCheckFailed(const char* condition, const char* file, int line);

#define TBTR_CHECK(condition) \
    ((condition) ? static_cast<void>(0) : InternalCheckFailed(#condition, __FILE__, __LINE__))
