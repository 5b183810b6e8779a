// The variable-name rules of the command language.
#pragma once

#include <cstddef>

// 0 ordinary name, 1 scratch (#...), 2 system ($...), 3 empty or over 64 bytes,
// 4 invalid character, 5 reserved word, 6 starts with a digit, "_" or ".".
int CheckVariableName(const char* name, std::size_t length);
