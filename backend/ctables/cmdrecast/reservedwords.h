// The thirteen reserved words of the command language and their operator kinds.
#pragma once

#include <string>

// Operator kind of an upper-cased word, or kNotOperator when it is not reserved.
int ReservedWordKind(const std::string& upperWord);
