// Keyword table of the TABLES command and the lookups over it.
#include "tableskeywords.h"

#include <cstring>

#include "internalcheck.h"
#include "kovatokensequence.h"
#include "parsetree.h"

const TablesKeyword kTablesKeywords[] = {
    {"AUTOLABEL", TB_AUTOLABEL},     {"BASE", TB_BASE},           {"BOXCHARS", TB_BOXCHARS},
    {"BREAK", TB_BREAK},             {"CAPTION", TB_CAPTION},     {"CONTINUED", TB_CONTINUED},
    {"CORNER", TB_CORNER},           {"FONTCHARS", TB_FONTCHARS}, {"FOOTNOTE", TB_FOOTNOTE},
    {"FORMAT", TB_FORMAT},           {"FTOTAL", TB_FTOTAL},       {"GBASE", TB_GBASE},
    {"INDEX", TB_INDEX},             {"MDGROUP", TB_MDGROUP},     {"MISSING", TB_MISSING},
    {"MRGROUP", TB_MRGROUP},         {"OBSERVATION", TB_OBSERVATION},
    {"PFOOTNOTE", TB_PFOOTNOTE},     {"PTITLE", TB_PTITLE},       {"PTOTAL", TB_PTOTAL},
    {"SORT", TB_SORT},               {"STATISTICS", TB_STATISTICS}, {"TABLE", TB_TABLE},
    {"TFOOTNOTE", TB_TFOOTNOTE},     {"TITLE", TB_TITLE},         {"WRITE", TB_WRITE},
    {"DEFAULT", TB_DEFAULT},         {"ON", TB_ON},               {"OFF", TB_OFF},
    {"ANSWERING", TB_ANSWERING},     {"QUALIFIED", TB_QUALIFIED}, {"ALL", SP_ALL},
    {"CASES", TB_CASES},             {"RESPONSES", TB_RESPONSES}, {"EXCLUDE", TB_EXCLUDE},
    {"INCLUDE", TB_INCLUDE},         {"BLANK", TB_BLANK},         {"ZERO", TB_ZERO},
    {"ASCENDING", TB_ASCENDING},     {"DESCENDING", TB_DESCENDING}, {"UNWEIGHTED", TB_UNWEIGHTED},
    {"U", TB_UNWEIGHTED},            {"LABELS", TB_LABELS},
};
const int kTablesKeywordCount = sizeof kTablesKeywords / sizeof kTablesKeywords[0];
static_assert(sizeof kTablesKeywords / sizeof kTablesKeywords[0] == 43, "43 keywords");

namespace {
// Bytes of a name that take part in a three-character comparison.
std::size_t HeadLength(const char* name) {
    std::size_t n = 0;
    while (n < 3 && name[n] != '\0') ++n;
    return n;
}

// The entries by first letter, each list in lookup order: a word is compared with the few
// keywords that begin as it does, not with all of them.
struct LetterIndex {
    static constexpr int kMaxPerLetter = 8;
    unsigned char count[26] = {};
    unsigned char entries[26][kMaxPerLetter] = {};
    LetterIndex() {
        for (int i = 0; i < kTablesKeywordCount; ++i) {
            const int letter = kTablesKeywords[i].name[0] - 'A';
            TBTR_CHECK(letter >= 0 && letter < 26 && count[letter] < kMaxPerLetter);
            entries[letter][count[letter]++] = static_cast<unsigned char>(i);
        }
    }
};
}  // namespace

int LookupTablesKeyword(KOVATokenSequence& sequence) {
    if (sequence.GetTokenType() != kString || sequence.GetOperator() != kNotOperator) return 0;
    // The word's value is fetched once: each entry then costs a comparison of three bytes, as
    // Compare(name, 3) would find it.
    const char* text = nullptr;
    int length = 0;
    sequence.GetValueText(text, length);
    if (text == nullptr) return 0;
    const std::size_t n = length < 3 ? static_cast<std::size_t>(length) : 3;
    if (n == 0) return 0;
    if (text[0] < 'A' || text[0] > 'Z') return 0;  // every keyword begins with a letter
    static const LetterIndex index;
    const int letter = text[0] - 'A';
    for (int k = 0; k < index.count[letter]; ++k) {
        const TablesKeyword& keyword = kTablesKeywords[index.entries[letter][k]];
        if (HeadLength(keyword.name) == n && std::memcmp(text, keyword.name, n) == 0)
            return keyword.code;
    }
    return 0;
}

std::string SubcommandName(int code) {
    if (code == TB_MISSINGSUBCOM) code = TB_MISSING;
    for (const TablesKeyword& keyword : kTablesKeywords)
        if (keyword.code == code) return keyword.name;
    return std::string();
}
