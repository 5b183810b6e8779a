// Reserved words: matched on the upper-cased word, so "with" and "With" are reserved too.
#include "reservedwords.h"

#include <cstring>

#include "kovatokentypes.h"

int ReservedWordKind(const std::string& upperWord) {
    if (upperWord.size() < 2 || upperWord.size() > 4) return kNotOperator;
    // Every reserved word begins with one of these letters.
    if (std::strchr("LGENTWAOB", upperWord[0]) == nullptr) return kNotOperator;
    static const struct { const char* word; int kind; } table[] = {
        {"LT", kLessThan}, {"GT", kGreaterThan}, {"EQ", kEquals}, {"LE", kLtOrEq},
        {"GE", kGtOrEq},   {"NE", kNotEquals},   {"NOT", kNot},   {"TO", kTo},
        {"WITH", kWith},   {"AND", kAnd},        {"OR", kOr},     {"BY", kBy},
        {"ALL", kAll},
    };
    for (const auto& row : table)
        if (upperWord == row.word) return row.kind;
    return kNotOperator;
}
