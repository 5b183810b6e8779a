// The TABLES token feed: grammar codes, BREAK replay, sign joining, keyword positions,
// slashes, locations, and the keyword table's subcommand names.
#include <gtest/gtest.h>

#include "tableskeywords.h"
#include "tbtryylex.h"

namespace {
// The grammar codes yylex hands out for command, by name, up to the end.
std::string Codes(const char* command) {
    TheTablesCommand().SetTokenSequence(std::make_unique<KOVATokenSequence>(command, false, 0));
    std::string codes;
    OpaqueValue value;
    TbTrLocation location;
    for (int code; (code = yylex(&value, &location)) != 0;) {
        codes += codes.empty() ? "" : " ";
        codes += NodeTypeName(code);
        OpaqueValue_Clear(&value);
    }
    return codes;
}
}  // namespace

TEST(TokenFeed, GrammarCodes) {
    struct Case {
        const char* command;
        const char* codes;
    } cases[] = {
        // The first subcommand needs no slash; equals signs never reach the grammar.
        {"TABLES TABLE=a BY b", "TB_TABLE SP_VARNAME SP_BY SP_VARNAME"},
        {"TABLES", ""},
        {"TABLES /", ""},
        {"TABLES /TABLE a/ /TITLE 'x'", "TB_TABLE SP_VARNAME TB_TITLE SP_SLITERAL"},
        // Keywords only where the subcommand reads them.
        {"TABLES /TABLE statistics BY stat", "TB_TABLE SP_VARNAME SP_BY SP_VARNAME"},
        {"TABLES /STAT x /STATUS y", "TB_STATISTICS SP_VARNAME TB_STATISTICS SP_VARNAME"},
        {"TABLES /ST x", "TB_UNKNOWNSUBCOM TB_ANYSUBCOMTOKEN"},
        {"TABLES /SORT DESC x", "TB_SORT TB_DESCENDING SP_VARNAME"},
        {"TABLES /SORT x DESC", "TB_SORT SP_VARNAME SP_VARNAME"},
        {"TABLES /STATISTICS U MEAN UNWEIGHTED (U)",
         "TB_STATISTICS TB_UNWEIGHTED SP_VARNAME TB_UNWEIGHTED SP_LPAREN SP_VARNAME SP_RPAREN"},
        {"TABLES /MISSING=INCLUDE", "TB_MISSINGSUBCOM TB_INCLUDE"},
        {"TABLES /FORMAT MISSING('x')", "TB_FORMAT TB_MISSING SP_LPAREN SP_SLITERAL SP_RPAREN"},
        {"TABLES /AUTOLABEL TABLE", "TB_AUTOLABEL TB_TABLE"},
        {"TABLES /BASE ALL, BREAK LABELS", "TB_BASE SP_ALL TB_BREAK TB_LABELS"},
        // Operators and operator words.
        {"TABLES /TABLE a GT b > c + d : e", "TB_TABLE SP_VARNAME SP_GREATERTHAN SP_VARNAME "
                                             "SP_GREATERTHAN SP_VARNAME SP_PLUS SP_VARNAME SP_COLON SP_VARNAME"},
        {"TABLES /TABLE a AND b TO c * d", "TB_TABLE SP_VARNAME SP_OTHEROP SP_VARNAME SP_TO "
                                           "SP_VARNAME SP_OTHEROP SP_VARNAME"},
        // Sign joining.
        {"TABLES /TABLE -5 - a + b +7 -", "TB_TABLE SP_NUMBER SP_OTHEROP SP_VARNAME SP_PLUS "
                                          "SP_VARNAME SP_NUMBER SP_OTHEROP"},
        // Ignored subcommands: every argument is swallowed, parentheses included.
        {"TABLES /ZAP a (b) /TABLE (c", "TB_UNKNOWNSUBCOM TB_ANYSUBCOMTOKEN TB_ANYSUBCOMTOKEN "
                                        "TB_ANYSUBCOMTOKEN TB_ANYSUBCOMTOKEN TB_TABLE SP_LPAREN SP_VARNAME"},
        {"TABLES /WRITE x", "TB_WRITE TB_ANYSUBCOMTOKEN"},
        // A subcommand name that is no word keeps its ordinary code.
        {"TABLES /'x' /5 /(", "SP_SLITERAL SP_NUMBER SP_LPAREN"},
        // BREAK: its arguments are replayed after each later TABLE only.
        {"TABLES /TABLE x /BREAK=c d /TABLE=a BY b /TITLE 't'",
         "TB_TABLE SP_VARNAME TB_TABLE SP_VARNAME SP_BY SP_VARNAME SP_VARNAME SP_VARNAME "
         "TB_TITLE SP_SLITERAL"},
        {"TABLES BREAK=c /TABLE a /TABLE b",
         "TB_TABLE SP_VARNAME SP_VARNAME TB_TABLE SP_VARNAME SP_VARNAME"},
        {"TABLES /BREAK c /TITLE 't' /BREAK /TABLE a",
         "TB_TITLE SP_SLITERAL TB_TABLE SP_VARNAME SP_VARNAME"},
        // A BREAK right after a BREAK is not captured: its closing slash was a plain boundary.
        {"TABLES /BREAK c /BREAK d /TABLE a", "TB_BREAK SP_VARNAME TB_TABLE SP_VARNAME SP_VARNAME"},
        {"TABLES /TABLE a /BREAK c", "TB_TABLE SP_VARNAME"},
    };
    for (const Case& c : cases) EXPECT_EQ(Codes(c.command), c.codes) << c.command;
}

TEST(TokenFeed, SignedNumberAndLocations) {
    TheTablesCommand().SetTokenSequence(
        std::make_unique<KOVATokenSequence>("TABLES /TABLE abc\n  'lit'  -5", false, 0));
    OpaqueValue value;
    TbTrLocation at;
    struct Expected {
        int code;
        int firstLine, firstColumn, lastLine, lastColumn;
        const char* text;
    } expected[] = {
        {TB_TABLE, 1, 8, 1, 12, "TABLE"},
        {SP_VARNAME, 1, 14, 1, 16, "abc"},
        {SP_SLITERAL, 2, 2, 2, 8, "'lit'  "},
        {SP_NUMBER, 2, 9, 2, 10, "-5"},
    };
    for (const Expected& e : expected) {
        ASSERT_EQ(yylex(&value, &at), e.code);
        EXPECT_EQ(OpaqueValue_GetTbTokenType(&value), e.code);
        EXPECT_EQ(OpaqueValue_GetKOVAToken(&value)->GetString(true), e.text);
        EXPECT_EQ(at.first_line, e.firstLine) << e.text;
        EXPECT_EQ(at.first_column, e.firstColumn) << e.text;
        EXPECT_EQ(at.last_line, e.lastLine) << e.text;
        EXPECT_EQ(at.last_column, e.lastColumn) << e.text;
        if (e.code == SP_NUMBER) {
            EXPECT_EQ(OpaqueValue_GetKOVAToken(&value)->GetNumber(), -5.0);
        }
        OpaqueValue_Clear(&value);
    }
    // The end of input lies just after the last token, so errors there point into the command.
    EXPECT_EQ(yylex(&value, &at), 0);
    EXPECT_EQ(at.first_line, 2);
    EXPECT_EQ(at.first_column, 11);
    EXPECT_TRUE(OpaqueValue_IsEmpty(&value));
}

TEST(TokenFeed, SubcommandNames) {
    EXPECT_EQ(SubcommandName(TB_MISSINGSUBCOM), "MISSING");
    EXPECT_EQ(SubcommandName(TB_UNWEIGHTED), "UNWEIGHTED");
    EXPECT_EQ(SubcommandName(TB_BOXCHARS), "BOXCHARS");
    EXPECT_EQ(SubcommandName(TB_ANYSUBCOMTOKEN), "");
    // No two entries share their first three characters, so the lookup order cannot matter.
    for (int i = 0; i < kTablesKeywordCount; ++i)
        for (int j = i + 1; j < kTablesKeywordCount; ++j)
            EXPECT_NE(std::string(kTablesKeywords[i].name).substr(0, 3),
                      std::string(kTablesKeywords[j].name).substr(0, 3));
}
