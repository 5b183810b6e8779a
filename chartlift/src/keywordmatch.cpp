// Keyword lookup with three-letter abbreviations.
#include "keywordmatch.h"

int MatchKeyword(std::string_view upperWord, const Keyword* table, std::size_t count) {
    if (upperWord.empty()) return -1;  // no keyword is empty
    // Length and first letter sort out nearly every keyword before the bytes are compared.
    for (std::size_t i = 0; i < count; ++i) {
        std::string_view word = table[i].word;
        if (word.size() == upperWord.size() && word[0] == upperWord[0] && word == upperWord)
            return table[i].id;
    }
    if (upperWord.size() < 3) return -1;
    // A NUL byte ends an abbreviation as it ends a C string: what stands before it must
    // then be the whole keyword.
    const std::size_t nul = upperWord.find('\0');
    int found = -1;
    for (std::size_t i = 0; i < count; ++i) {
        std::string_view word = table[i].word;
        bool begins = nul == std::string_view::npos ? word.substr(0, upperWord.size()) == upperWord
                                                    : word == upperWord.substr(0, nul);
        if (!begins) continue;
        if (found != -1 && found != table[i].id) return -1;
        found = table[i].id;
    }
    return found;
}
