// Reserved words: matched on the upper-cased word, so "with" and "With" are reserved too.
#include "reservedwords.h"

#include <cstring>

#include "kovatokentypes.h"

int ReservedWordKind(const std::string& upperWord) {
    if (upperWord.size() < 2 || upperWord.size() > 4) return kNotOperator;
    // Every reserved word begins with one of these letters.
    if (std::strchr("LGENTWAOB", upperWord[0]) == nullptr) return kNotOperator;
    static const struct { const char* word; std::size_t size; int kind; } table[] = {
        {"LT", 2, kLessThan}, {"GT", 2, kGreaterThan}, {"EQ", 2, kEquals}, {"LE", 2, kLtOrEq},
        {"GE", 2, kGtOrEq},   {"NE", 2, kNotEquals},   {"NOT", 3, kNot},  {"TO", 2, kTo},
        {"WITH", 4, kWith},   {"AND", 3, kAnd},        {"OR", 2, kOr},    {"BY", 2, kBy},
        {"ALL", 3, kAll},
    };
    for (const auto& row : table)
        if (row.size == upperWord.size() && std::memcmp(row.word, upperWord.data(), row.size) == 0)
            return row.kind;
    return kNotOperator;
}
