// Keyword lookup of the IGRAPH reader: case-insensitive, and a word may be cut down to
// its first three letters as long as it then names one keyword only.
#pragma once

#include <cstddef>
#include <string_view>

struct Keyword {
    std::string_view word;
    int id;
};

// The id of the keyword the upper-cased word names, or -1 when it names none or is an
// ambiguous abbreviation. A whole keyword always wins over a longer one it begins;
// spellings that share an id (VALUE and VALUES) are no ambiguity.
int MatchKeyword(std::string_view upperWord, const Keyword* table, std::size_t count);

template <std::size_t N>
int MatchKeyword(std::string_view upperWord, const Keyword (&table)[N]) {
    return MatchKeyword(upperWord, table, N);
}
