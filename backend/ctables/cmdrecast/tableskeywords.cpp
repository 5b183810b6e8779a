// Keyword table of the TABLES command and the lookups over it.
#include "tableskeywords.h"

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

int LookupTablesKeyword(KOVATokenSequence& sequence) {
    if (sequence.GetTokenType() != kString || sequence.GetOperator() != kNotOperator) return 0;
    for (const TablesKeyword& keyword : kTablesKeywords)
        if (sequence.Compare(keyword.name, 3) == 0) return keyword.code;
    return 0;
}

std::string SubcommandName(int code) {
    if (code == TB_MISSINGSUBCOM) code = TB_MISSING;
    for (const TablesKeyword& keyword : kTablesKeywords)
        if (keyword.code == code) return keyword.name;
    return std::string();
}
