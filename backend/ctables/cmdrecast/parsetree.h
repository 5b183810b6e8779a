// The one code space of TABLES grammar tokens and parse-node types, their names, and
// a compact one-line rendering of a parse tree for tests and tracing.
#pragma once

#include <string>

// Codes 257-314 are the grammar's terminals in this exact order (the grammar declares
// them with the same numbers); 501-512 are interior node types that no token carries.
enum TbTrNodeType {
    SP_SLITERAL = 257,
    SP_NUMBER = 258,
    SP_NONVARNAME = 259,
    SP_VARNAME = 260,
    SP_PLUS = 261,
    SP_GREATERTHAN = 262,
    SP_SLASH = 263,
    SP_COLON = 264,
    SP_LPAREN = 265,
    SP_RPAREN = 266,
    SP_BY = 267,
    SP_TO = 268,
    TB_BREAK = 269,
    TB_LABELS = 270,
    SP_OTHEROP = 271,
    TB_UNWEIGHTED = 272,
    TB_AUTOLABEL = 273,
    TB_BASE = 274,
    TB_GBASE = 275,
    TB_MISSING = 276,
    TB_MISSINGSUBCOM = 277,
    TB_DEFAULT = 278,
    TB_ON = 279,
    TB_OFF = 280,
    TB_ANSWERING = 281,
    TB_QUALIFIED = 282,
    SP_ALL = 283,
    TB_CASES = 284,
    TB_RESPONSES = 285,
    TB_INCLUDE = 286,
    TB_EXCLUDE = 287,
    TB_BLANK = 288,
    TB_ZERO = 289,
    TB_FORMAT = 290,
    TB_FTOTAL = 291,
    TB_PTOTAL = 292,
    TB_MRGROUP = 293,
    TB_MDGROUP = 294,
    TB_SORT = 295,
    TB_ASCENDING = 296,
    TB_DESCENDING = 297,
    TB_CAPTION = 298,
    TB_TITLE = 299,
    TB_CORNER = 300,
    TB_STATISTICS = 301,
    TB_TABLE = 302,
    TB_OBSERVATION = 303,
    TB_UNKNOWNSUBCOM = 304,
    TB_BOXCHARS = 305,
    TB_CONTINUED = 306,
    TB_FONTCHARS = 307,
    TB_FOOTNOTE = 308,
    TB_INDEX = 309,
    TB_PFOOTNOTE = 310,
    TB_PTITLE = 311,
    TB_TFOOTNOTE = 312,
    TB_WRITE = 313,
    TB_ANYSUBCOMTOKEN = 314,

    TBI_VARLIST = 501,
    TBI_VARRANGE = 502,
    TBI_SORTFUNCTION = 503,
    TBI_SORTVAR = 504,
    TBI_GENERICLIST = 505,
    TBI_STATFUNCTION = 506,
    TBI_FULLSTATFUNCTION = 507,
    TBI_STATFUNCARG = 508,
    TBI_FMT = 509,
    TBI_FTOTALVAR = 511,
    TBI_PTOTALVAR = 512,
};

// The code's name ("TB_TABLE"); null for a number that names no code.
const char* NodeTypeName(int code);

class TbTrParseNode;

// One line per tree: a node carrying SP_VARNAME, SP_NUMBER or SP_SLITERAL prints its token
// as written; any other node prints its code name, then ":" and its token's text when it has
// one. Child slots follow in parentheses, comma-separated, an empty slot as "-". An
// SP_VARNAME whose two slots are both empty prints no parentheses. Null prints "null".
// Example: TB_TABLE(SP_PLUS(a,b),c)
std::string DumpTreeCompact(const TbTrParseNode* node);
