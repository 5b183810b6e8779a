// Names of the grammar and node codes, and the compact one-line tree rendering.
#include "parsetree.h"

#include "tbtrparsenode.h"

namespace {
// Indexed by code minus SP_SLITERAL, so the order must follow the enum: TB_TABLE is 302 - 257 =
// 45. A new terminal needs its name at the same position here.
const char* const kTerminalNames[] = {
    "SP_SLITERAL",      "SP_NUMBER",        "SP_NONVARNAME",  "SP_VARNAME",       "SP_PLUS",
    "SP_GREATERTHAN",   "SP_SLASH",         "SP_COLON",       "SP_LPAREN",        "SP_RPAREN",
    "SP_BY",            "SP_TO",            "TB_BREAK",       "TB_LABELS",        "SP_OTHEROP",
    "TB_UNWEIGHTED",    "TB_AUTOLABEL",     "TB_BASE",        "TB_GBASE",         "TB_MISSING",
    "TB_MISSINGSUBCOM", "TB_DEFAULT",       "TB_ON",          "TB_OFF",           "TB_ANSWERING",
    "TB_QUALIFIED",     "SP_ALL",           "TB_CASES",       "TB_RESPONSES",     "TB_INCLUDE",
    "TB_EXCLUDE",       "TB_BLANK",         "TB_ZERO",        "TB_FORMAT",        "TB_FTOTAL",
    "TB_PTOTAL",        "TB_MRGROUP",       "TB_MDGROUP",     "TB_SORT",          "TB_ASCENDING",
    "TB_DESCENDING",    "TB_CAPTION",       "TB_TITLE",       "TB_CORNER",        "TB_STATISTICS",
    "TB_TABLE",         "TB_OBSERVATION",   "TB_UNKNOWNSUBCOM", "TB_BOXCHARS",    "TB_CONTINUED",
    "TB_FONTCHARS",     "TB_FOOTNOTE",      "TB_INDEX",       "TB_PFOOTNOTE",     "TB_PTITLE",
    "TB_TFOOTNOTE",     "TB_WRITE",         "TB_ANYSUBCOMTOKEN",
};
// Checks only the count, 314 - 257 + 1 = 58; two swapped names would still compile.
static_assert(sizeof kTerminalNames / sizeof kTerminalNames[0] == TB_ANYSUBCOMTOKEN - SP_SLITERAL + 1,
              "one name per terminal code");

// Index 9 (510) names no node type.
const char* const kInteriorNames[] = {
    "TBI_VARLIST",          "TBI_VARRANGE",    "TBI_SORTFUNCTION", "TBI_SORTVAR",
    "TBI_GENERICLIST",      "TBI_STATFUNCTION", "TBI_FULLSTATFUNCTION", "TBI_STATFUNCARG",
    "TBI_FMT",              nullptr,           "TBI_FTOTALVAR",    "TBI_PTOTALVAR",
};
// The null entry counts among the 12, which keeps TBI_FTOTALVAR at index 511 - 501 = 10.
static_assert(sizeof kInteriorNames / sizeof kInteriorNames[0] == TBI_PTOTALVAR - TBI_VARLIST + 1,
              "one entry per interior code");

// For these types the token text identifies the node better than the code name would.
bool PrintsAsToken(int type) {
    return type == SP_VARNAME || type == SP_NUMBER || type == SP_SLITERAL;
}

// Writes the node first and then its slots by recursion, appending everything to the one string
// out.
void Render(const TbTrParseNode* node, std::string& out) {
    if (!node) {
        out += '-';
        return;
    }
    int type = node->GetNodeType();
    const KOVAToken* token = node->GetToken();
    // A node of these types without a token falls through to its code name.
    if (PrintsAsToken(type) && token) {
        out += token->GetString(true);
    } else {
        const char* name = NodeTypeName(type);
        // A code without a name prints as its number, so 510 appears as "510" instead of a null
        // pointer being appended.
        out += name ? name : std::to_string(type);
        if (token) out += ':' + token->GetString(true);
    }
    std::uint32_t count = node->GetChildCount();
    if (count == 0) return;
    // Only a variable name with exactly two empty slots is shortened, to "a" instead of "a(-,-)".
    // With one slot filled, both are printed, as in "a(-,b)", so the position stays readable.
    if (type == SP_VARNAME && count == 2 && !node->GetChild(0) && !node->GetChild(1)) return;
    out += '(';
    for (std::uint32_t i = 0; i < count; ++i) {
        if (i) out += ',';
        Render(node->GetChild(i), out);
    }
    out += ')';
}
}  // namespace

const char* NodeTypeName(int code) {
    // The range tests guard the table index; codes between the two ranges, such as 400, reach the
    // final null, while 510 gets its null from the table.
    if (code >= SP_SLITERAL && code <= TB_ANYSUBCOMTOKEN) return kTerminalNames[code - SP_SLITERAL];
    if (code >= TBI_VARLIST && code <= TBI_PTOTALVAR) return kInteriorNames[code - TBI_VARLIST];
    return nullptr;
}

std::string DumpTreeCompact(const TbTrParseNode* node) {
    // A null root gives "null", whereas Render would write "-", its mark for an empty child slot.
    if (!node) return "null";
    std::string out;
    Render(node, out);
    return out;
}
