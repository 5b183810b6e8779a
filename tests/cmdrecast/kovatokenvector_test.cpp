// The tokenizer: scanners, positions, special commands and lexical errors.
#include "kovatokenvector.h"

#include <gtest/gtest.h>

#include "kovatokensequence.h"
#include "tokendump.h"

namespace {

TEST(Tokenizer, SplitsTextIntoTokens) {
    struct Case {
        const char* text;
        // Decides what a leading '+' is: with batch rules "+FREQ x" loses it, without them it
        // stays as the operator token "o+".
        bool batch;
        const char* tokens;
    } cases[] = {
        {"FREQ x /ORDER=ANALYSIS", false, "wFREQ wX o/ wORDER o= wANALYSIS"},
        {"'It''s'", false, "lIt's"},
        {"'ab'\n+ 'cd' x", false, "labcd wX"},
        {"'ab'+'cd'", false, "labcd"},
        {"\"ab\" + 'cd'", false, "labcd"},
        {"'ab' + x", false, "lab o+ wX"},
        // tabs around the '+' as real files indent continued titles
        {"/title\n\t\t\"ab \"+\r\n\t\t\"cd\".", false, "o/ wTITLE lab cd o."},
        {"'ab'\t+\t'cd'\tx", false, "labcd wX"},
        {"'ab'\t+\tx", false, "lab o+ wX"},
        {"1E5 .5 . .. 5. 5.. 12ABC", false, "n1E5 n.5 o. o. o. n5. n5. o. n12 wABC"},
        {"A,B", false, "wA wB"},
        {"&** &* & * ** *> <= <> ~= &/", false, "o&** o&* o& o* o** o*> o<= o<> o~= o&/"},
        {"/* note */ FREQ", false, "wFREQ"},
        {"FREQ /* unclosed\nx", false, "wFREQ wX"},
        {"+FREQ x", true, "wFREQ wX"},
        {"+FREQ x", false, "o+ wFREQ wX"},
        {"-5", false, "o- n5"},
        {"x.y DATA. _x", false, "wX.Y wDATA. o_ wX"},
        {"!macro !1 !* !", false, "w!MACRO w!1 w!* w!"},
        {"$count @a #t \xC3\xA9t\xC3\xA9", false, "w$COUNT w@A w#T w\xC3\xA9T\xC3\xA9"},
    };
    for (const Case& c : cases) {
        KOVATokenSequence seq(c.text, c.batch, 0);
        EXPECT_EQ(DumpTokens(seq), c.tokens) << c.text;
    }
}

TEST(Tokenizer, PositionsCountLinesAndColumns) {
    // The literal swallows the line end after it, so x is on line 2, column 2.
    KOVATokenSequence seq("FREQ 'a'\n  x\r\n\ty\r\rz", false, 0);
    int expected[][2] = {{1, 0}, {1, 5}, {2, 2}, {3, 1}, {5, 0}};
    for (auto& pos : expected) {
        ASSERT_TRUE(seq.Next());
        EXPECT_EQ(seq.GetLine(), pos[0]);
        EXPECT_EQ(seq.GetColumn(), pos[1]);
    }
    EXPECT_FALSE(seq.Next());
}

TEST(Tokenizer, ReportsLexicalErrorsWithPosition) {
    struct Case {
        const char* text;
        // The column is where scanning gave up, not always where the token starts. An unclosed
        // literal is reported at the end of its line: "TITLE 'abc" has 10 characters, so column
        // 10, not the quote's 6. A missing exponent points behind the sign or at the wrong letter,
        // but 1E999, whose form is right and whose value is too large for a double, points at its
        // first digit, column 4.
        int line, column, code;
    } cases[] = {
        {"TITLE 'abc\nx", 1, 10, ParseError::kLiteralUnclosed},
        {"x\n  'abc", 2, 6, ParseError::kLiteralUnclosed},
        {"x = 1E+", 1, 7, ParseError::kExponentWithoutDigits},
        {"x = 1EX", 1, 6, ParseError::kExponentWithoutDigits},
        {"x = 1E999", 1, 4, ParseError::kBadNumber},
        {"x \\ y", 1, 2, ParseError::kInvalidCharacter},
        {"a\n\nb ^", 3, 2, ParseError::kInvalidCharacter},
        {"`", 1, 0, ParseError::kInvalidCharacter},
    };
    for (const Case& c : cases) {
        try {
            KOVATokenVector v(c.text, false, 0);
            // Reached only if the constructor returns, as the text is scanned there and the error
            // thrown from it. ADD_FAILURE does not end the test, so the remaining cases still run.
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const ParseError& e) {
            EXPECT_EQ(e.line, c.line) << c.text;
            EXPECT_EQ(e.column, c.column) << c.text;
            EXPECT_EQ(e.code, c.code) << c.text;
        }
    }
}

// The kind must be settled before the rest of the text is scanned. Many of these texts hold a lone
// apostrophe, which in an ordinary command would throw kLiteralUnclosed; here construction has to
// succeed. BEGIN alone decides nothing, and its second word must be complete: BEGIN PROG stays
// ordinary.
TEST(Tokenizer, RecognisesSpecialCommandsFromFirstTokens) {
    struct Case {
        const char* text;
        CommandKind kind;
    } cases[] = {
        {"COMMENT it's here", CommandKind::kComment},
        {"com it's", CommandKind::kComment},
        {"comm. it's", CommandKind::kComment},
        {"COMMENT.x it's", CommandKind::kComment},
        // only a word that abbreviates COMMENT makes a comment
        {"COMPUTE x = 1", CommandKind::kOrdinary},
        {"COMPARE DATASETS", CommandKind::kOrdinary},
        {"COMMENTS x", CommandKind::kOrdinary},
        {"CO x", CommandKind::kOrdinary},
        {"* it's", CommandKind::kComment},
        {"** note", CommandKind::kComment},
        {"*> note", CommandKind::kComment},
        {"DOC it's", CommandKind::kDocument},
        {"BEGIN DATA\n1 'open", CommandKind::kInlineData},
        {"begin data.", CommandKind::kInlineData},
        {"BEGIN PROGRAM", CommandKind::kBlock},
        {"begin program python3.\n# don't", CommandKind::kBlock},
        {"BEGIN PROGRAM.", CommandKind::kBlock},
        {"Begin GPL\nGUIDE: text.title(label(\"it's\"))", CommandKind::kBlock},
        {"BEGIN PROG", CommandKind::kOrdinary},
        {"BEGIN PROGRAMS", CommandKind::kOrdinary},
        {"BEGIN", CommandKind::kOrdinary},
        {"", CommandKind::kOrdinary},
    };
    for (const Case& c : cases) {
        KOVATokenVector v(c.text, false, 0);
        EXPECT_EQ(v.GetKind(), c.kind) << c.text;
    }
}

// The third argument caps the number of tokens; 0, as in the other tokenizer tests, means no cap.
TEST(Tokenizer, StopsAtTheTokenLimit) {
    // The error in the third token is never reached.
    KOVATokenVector v("FREQ x \\", false, 2);
    EXPECT_EQ(v.Count(), 2);
    // A null text is accepted and gives an empty vector.
    KOVATokenVector none(nullptr, false, 0);
    EXPECT_EQ(none.Count(), 0);
}

}  // namespace
