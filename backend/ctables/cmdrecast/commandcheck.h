// The lexical check for commands that are only copied through: one walk over the bytes, no
// allocation, with the tokenizer's errors, positions, token count and command kind.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "commandwords.h"
#include "parseerror.h"

// What a command's first tokens look like: enough to tell its kind and to match keywords.
struct TokenHead {
    static constexpr int kPrefixSize = 8;
    int type = 0;  // token type (kString, kNumber, kLiteral, kOperator); 0 for no token
    std::size_t size =
        0;  // byte length of the token's value (a word upper-cased, a literal unquoted)
    int prefixSize = 0;  // bytes of the value in prefix, cut at a character boundary
    char prefix[kPrefixSize] = {};

    // Compare(keyword, length, false) of the token: 0 when equal on the first length bytes
    // (the whole value when length <= 0); otherwise not 0.
    bool Matches(const char* keyword, int length) const {
        std::size_t keywordSize = std::char_traits<char>::length(keyword);
        std::size_t n = length <= 0 ? keywordSize : static_cast<std::size_t>(length);
        std::size_t mine = length <= 0 ? size : (n < size ? n : size);
        std::size_t theirs = n < keywordSize ? n : keywordSize;
        if (length <= 0 && size != keywordSize) return false;
        return mine == theirs && static_cast<std::size_t>(prefixSize) >= mine &&
               std::char_traits<char>::compare(prefix, keyword, mine) == 0;
    }
};

struct CommandCheck {
    CommandKind kind = CommandKind::kOrdinary;
    int count = 0;  // tokens the tokenizer would keep (commas are none)
    TokenHead heads[2];
    bool failed = false;
    ParseError error{0, 0, 0};  // line 1 is the text's first line
};

// A command's kind from its first token (ordinary, comment or document); none when the second
// token decides (BEGIN).
std::optional<CommandKind> SpecialKind(const TokenHead& first);
// The block that BEGIN followed by this word opens.
commandwords::Block BlockOf(const TokenHead& second);

// Checks text (length bytes, a NUL after them; the walk also ends at an earlier NUL) as
// KOVATokenVector(text, batch, limit) would tokenize it. Never throws.
CommandCheck CheckCommand(const char* text, std::size_t length, bool batch, int limit);
