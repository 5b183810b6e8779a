// The kinds of command and the words that give a command its kind, shared by the tokenizer and
// the byte walks: the comment word, and the word after BEGIN that opens inline data or a
// verbatim block.
#pragma once

#include <cstddef>
#include <cstring>

// What a command is, told by its first one or two words. The numbers are those the token
// sequence reports through GetCommandKind.
enum class CommandKind {
    kOrdinary = 0,    // syntax
    kComment = 1,     // COMMENT (to three letters at least), *, ** or *>
    kDocument = 2,    // DOCUMENT (to three letters at least)
    kInlineData = 3,  // BEGIN DATA, up to the END DATA line
    kBlock = 4,       // BEGIN PROGRAM or BEGIN GPL: another language's lines, up to their END line
};

namespace commandwords {

// A word's upper-cased value of size bytes, of which the first known are at hand (known may be
// less when only a prefix was kept). True when the word up to its first period abbreviates
// COMMENT to three letters at least: COM, COMM, ... COMMENT. COMPUTE and COMPARE are no comment.
inline bool IsCommentWord(const char* value, std::size_t known, std::size_t size) {
    std::size_t stem = 0;
    while (stem < known && value[stem] != '.') ++stem;
    if (stem == known && known < size) return false;  // longer than what is at hand
    return stem >= 3 && stem <= 7 && std::memcmp(value, "COMMENT", stem) == 0;
}

// The block a word after BEGIN opens: inline data, a program block or a GPL block.
enum Block { kNoBlock, kDataBlock, kProgramBlock, kGplBlock };

// The word after BEGIN, upper-cased and whole (a period the word scanner took in included).
inline Block BlockOf(const char* value, std::size_t size) {
    auto is = [&](const char* word) {
        const std::size_t n = std::strlen(word);
        return (size == n || (size == n + 1 && value[n] == '.')) &&
               std::memcmp(value, word, n) == 0;
    };
    if (is("DATA")) return kDataBlock;
    if (is("PROGRAM")) return kProgramBlock;
    if (is("GPL")) return kGplBlock;
    return kNoBlock;
}

// The kind of a command whose word after BEGIN opens block (kOrdinary for kNoBlock).
inline CommandKind KindOfBlock(Block block) {
    switch (block) {
        case kDataBlock: return CommandKind::kInlineData;
        case kProgramBlock:
        case kGplBlock: return CommandKind::kBlock;
        default: return CommandKind::kOrdinary;
    }
}

}  // namespace commandwords
