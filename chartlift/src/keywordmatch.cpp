// Keyword lookup with three-letter abbreviations.
#include "keywordmatch.h"

#include <cstring>

int MatchKeyword(const std::string& upperWord, const Keyword* table, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i)
        if (upperWord == table[i].word) return table[i].id;
    if (upperWord.size() < 3) return -1;
    int found = -1;
    for (std::size_t i = 0; i < count; ++i) {
        if (std::strncmp(table[i].word, upperWord.c_str(), upperWord.size()) != 0) continue;
        if (found != -1 && found != table[i].id) return -1;
        found = table[i].id;
    }
    return found;
}
