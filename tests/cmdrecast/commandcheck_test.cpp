// The copy-through check: the same verdict as the tokenizer on the texts where the two are
// easiest to tell apart, and the kinds and positions the driver relies on.
#include "commandcheck.h"

#include <gtest/gtest.h>

#include <string>

#include "kovatokenvector.h"

using namespace std::string_literals;

namespace {

// The tokenizer's verdict in the check's terms.
CommandCheck Reference(const std::string& text, bool batch, int limit) {
    // Starts from the defaults, so fields the tokenizer does not reach hold the same values as in
    // a fresh CommandCheck.
    CommandCheck out;
    try {
        // The constructor does the whole tokenizing, so a faulty text throws here, before kind or
        // count is set.
        KOVATokenVector tokens(text.c_str(), batch, limit);
        out.kind = tokens.GetKind();
        out.count = tokens.Count();
        // Bounded by Count as well as by two, as a text may hold fewer tokens. A head that is not
        // filled keeps its defaults.
        for (int i = 0; i < 2 && i < tokens.Count(); ++i) {
            out.heads[i].type = tokens[i].GetType();
            out.heads[i].size = tokens[i].GetString(false).size();
        }
    } catch (const ParseError& error) {
        out.failed = true;
        out.error = error;
    }
    return out;
}

TEST(CommandCheck, AgreesWithTheTokenizer) {
    // Many texts come in near pairs, such as BEGIN DATA and BEGIN DAT, where one letter, point or
    // quote may change how the rest is read. The text with a NUL inside needs the s suffix, or the
    // string would end at the NUL.
    const std::string texts[] = {
        "FREQ x /ORDER=ANALYSIS\n",
        "TITLE 'It''s' + \n \"ab\"+'cd'\n",
        "'ab' + x\n",
        "'ab'\t+ 'cd'\n",
        "x = 'ab\n",
        "x\r\n  'abc",
        "x\n\r'abc\n",
        "x\r\r\n\n'abc",
        "y = 1E+ 2",
        "y = 2EX",
        "y = 1E999 + 1e-400",
        "y = 1.5E250 + 2e-250 + 9E+251 + 1E0250 + 0.0E-999",
        "y = 12345678901234567890123456789012345E250 + 1E-308 + 4.9E-324",
        "y = 1E-320 .5 . .. 5. 5.. 12ABC",
        "y = " + std::string(310, '9'),
        "y = 0." + std::string(400, '0') + "1",
        "a\\b",
        "a ^ b",
        "`x`",
        "x \x7f y",
        "x \x0b y",
        "&** &* & * ** *> <= <> ~= &/ , ,,",
        "/* note */ FREQ /* unclosed\n x",
        "/* a */ /* b */ \n /**/ *",
        "!macro !1 !* ! !x.y",
        "\xC3\xA9t\xC3\xA9 \\",
        "\xE4\xBD\xA0\xE5\xA5\xBD 'x",
        "\xFF\xFE x \\",
        "x\0 \\ after the NUL"s,
        "+FREQ x",
        "-FREQ x",
        "COMPUTE 'x",
        "com x 'open",
        "Co 'open",
        "* it's a note",
        "** x '",
        "*> x '",
        "*  = 'open",
        "DOC it's",
        "document 'open",
        "BEGIN DATA\n1 'x\n",
        "begin data. 'x",
        "BEGIN, DATA 'x",
        "BEGIN 'DATA' 'x",
        "'BEGIN' data 'x",
        "'COMMENT' 'x",
        "COMMENT. it's",
        "comme.nt 'x",
        "COMMENTS 'x",
        "COMMENT\xC3\xA9 'x",
        "COMMENTT\xC3\xA9 'x",
        "BEGIN PROGRAM PYTHON3.\n# don't\n",
        "begin gpl\n'x",
        "BEGIN PROGRAM.. 'x",
        "BEGIN 'PROGRAM' 'x",
        "BEGIN GPLX 'x",
        "BEGIN DAT 'x",
        "BEGIN DATA.. 'x",
        "BEGIN",
        "",
        "   \n\t\r\n",
        "TABLES /TABLE = a BY b\n",
        "'TAB' x",
        "x y z 'open",
        "averyveryverylongwordbeyondsixteenbytes 'x",
        "ab\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9 'x",
    };
    for (const std::string& text : texts) {
        for (bool batch : {false, true}) {
            // Together with the batch loop this runs each text four times, so a difference in just
            // one mode is still found.
            for (int limit : {0, 2}) {
                CommandCheck want = Reference(text, batch, limit);
                // The check is given the full size, while the tokenizer sees a C string. For the
                // text with the NUL it must therefore give the verdict for "x" alone.
                CommandCheck got = CheckCommand(text.c_str(), text.size(), batch, limit);
                std::string where = "text [" + text + "] batch " + std::to_string(batch) +
                                    " limit " + std::to_string(limit);
                // Asserted first, because it decides which fields can be compared: the error on
                // failure, otherwise kind, count and heads.
                ASSERT_EQ(got.failed, want.failed) << where;
                if (want.failed) {
                    EXPECT_EQ(got.error.code, want.error.code) << where;
                    EXPECT_EQ(got.error.line, want.error.line) << where;
                    EXPECT_EQ(got.error.column, want.error.column) << where;
                } else {
                    EXPECT_EQ(got.kind, want.kind) << where;
                    EXPECT_EQ(got.count, want.count) << where;
                    // Both heads are compared even when there are fewer than two tokens, so the
                    // check must leave an unused head at its defaults.
                    for (int i = 0; i < 2; ++i) {
                        EXPECT_EQ(got.heads[i].type, want.heads[i].type) << where << " token " << i;
                        EXPECT_EQ(got.heads[i].size, want.heads[i].size) << where << " token " << i;
                    }
                }
            }
        }
    }
}

// Here the expected kinds are written out, so a mistake shared by the tokenizer and the check
// would still show.
TEST(CommandCheck, TellsKindsAndFirstWords) {
    struct Case {
        const char* text;
        CommandKind kind;
        const char* keyword;  // matched by the first token on three letters, or null
    } cases[] = {
        {"tab /table = a by b", CommandKind::kOrdinary, "TABLES"},
        {"IGR /X1=VAR(a)", CommandKind::kOrdinary, "IGRAPH"},
        {"'TABLE' x", CommandKind::kOrdinary, "TABLES"},
        {"TA x", CommandKind::kOrdinary, nullptr},
        {"COMPUTE x = 1", CommandKind::kOrdinary, nullptr},
        {"DOCUMENT 'open", CommandKind::kDocument, nullptr},
        {"Comment it's", CommandKind::kComment, nullptr},
        {"COMPARE DATASETS", CommandKind::kOrdinary, nullptr},
        {"begin data.\n1 2\n", CommandKind::kInlineData, nullptr},
        {"BEGIN GPL", CommandKind::kBlock, nullptr},
        {"BEGIN PROGRAM R.\n# it's\n", CommandKind::kBlock, nullptr},
    };
    for (const Case& c : cases) {
        CommandCheck check = CheckCommand(c.text, std::char_traits<char>::length(c.text), false, 0);
        // Holds for the rows with an open quote too: in a document, a comment or a program block
        // an apostrophe opens no literal.
        EXPECT_FALSE(check.failed) << c.text;
        EXPECT_EQ(check.kind, c.kind) << c.text;
        // A first token matches from three letters on, whatever its case and even in quotes, so
        // tab and 'TABLE' both match TABLES. TA is one letter short, and rows without a keyword
        // must match neither name.
        if (c.keyword)
            EXPECT_TRUE(check.heads[0].Matches(c.keyword, 3)) << c.text;
        else
            EXPECT_FALSE(check.heads[0].Matches("TABLES", 3) || check.heads[0].Matches("IGRAPH", 3))
                << c.text;
    }
}

// The 13 is the size in bytes: three for the first line with its line end, four for the two
// letters, three for " = " and three for the open literal.
TEST(CommandCheck, PlacesErrorsByCharacterColumns) {
    // Columns count characters: the two-byte letters before the quote count once each.
    CommandCheck check = CheckCommand("x\r\n\xC3\xA9\xC3\xA9 = 'ab", 13, false, 0);
    ASSERT_TRUE(check.failed);
    EXPECT_EQ(check.error.code, ParseError::kLiteralUnclosed);
    EXPECT_EQ(check.error.line, 2);
    // The second line has eight characters in ten bytes. The column is that of its last character,
    // not of the quote, which is the sixth.
    EXPECT_EQ(check.error.column, 8);
}

}  // namespace
