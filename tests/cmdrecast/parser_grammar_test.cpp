// The TABLES grammar and builder: tree shapes, the recorded error of every rejected
// command (kind, subcommand, position), the warnings, and the limits of nesting.
#include <gtest/gtest.h>

#include "tablesparse.h"
#include "tbtrtablescommand.h"

namespace {
// What one parse leaves behind, copied out of the shared command object so that it outlives the
// next Parse.
struct Outcome {
    // 0 is an accepted command, 1 a rejected one, and 2 means that the parser's stack ran out.
    int result;
    // The recorded error: 0 none, 1 a bad argument of a subcommand, 2 and 3 the semantic
    // rejections, 4 a generic syntax error.
    int kind;
    // The token code of the subcommand at fault, or 0 with a generic error. Tests that expect kind
    // 0 leave the code and the position unread.
    int code;
    int line;
    int column;
    // The compact dump, or "null" when the parse produced no tree.
    std::string tree;
    std::vector<std::string> warnings;
};

// Runs one command through the single shared command object. The token sequence has to be set
// first, because ParseTablesCommand takes no argument and reads from that object, as do the error,
// tree and warning queries after it.
Outcome Parse(const std::string& command) {
    TbTrTablesCommand& tables = TheTablesCommand();
    tables.SetTokenSequence(std::make_unique<KOVATokenSequence>(command.c_str(), false, 0));
    Outcome outcome;
    outcome.result = ParseTablesCommand();
    std::string text;
    // GetError returns the kind and fills line, column, code and text by reference, in that order.
    // The text is not compared by these tests.
    outcome.kind =
        static_cast<int>(tables.GetError(outcome.line, outcome.column, outcome.code, text));
    outcome.tree = DumpTreeCompact(tables.GetParseTree());
    outcome.warnings = tables.GetWarnings();
    return outcome;
}

// The root of a command with no global subcommands and one table group.
std::string OneGroup(const std::string& group) {
    // The root's first child lists the global subcommands, and each later child is one table
    // group. With no globals the first child is a bare TBI_GENERICLIST, so "TB_TABLE(a)" becomes
    // "TBI_GENERICLIST(TBI_GENERICLIST,TBI_GENERICLIST(TB_TABLE(a)))".
    return "TBI_GENERICLIST(TBI_GENERICLIST,TBI_GENERICLIST(" + group + "))";
}
}  // namespace

// In the dump, children stand in parentheses, a hyphen marks an absent child, and a node's own
// text follows a colon. A literal keeps the blanks that follow it in the input, which is why 'c'
// is expected with a blank before the comma and 'd', directly before a slash, without one.
TEST(TablesGrammar, TreeShapes) {
    struct Case {
        // Parentheses leave no node of their own: "a + b + (c + d)" gives one SP_PLUS with four
        // children, while "(a + b) > (c)" keeps the inner SP_PLUS because the operators differ.
        const char* command;
        // Children have a fixed order, whatever the input order. A statistic's argument is dumped
        // as variable, format, label, so "x 'N'(F5)" gives (x,TBI_FMT:F5,'N'). Likewise "FORMAT
        // MISSING('x') ZERO MISSING('y')" keeps only the last missing text and puts it before the
        // setting: ('y',TB_ZERO).
        std::string tree;
    } cases[] = {
        {"TABLES TABLE a", OneGroup("TB_TABLE(a)")},
        {"TABLES /TABLE a BY b BY c", OneGroup("TB_TABLE(a,b,c)")},
        // Nesting binds more tightly; chains of one operator become one node.
        {"TABLES /TABLE a + b > c", OneGroup("TB_TABLE(SP_PLUS(a,SP_GREATERTHAN(b,c)))")},
        {"TABLES /TABLE a > b + c", OneGroup("TB_TABLE(SP_PLUS(SP_GREATERTHAN(a,b),c))")},
        {"TABLES /TABLE a + b + (c + d)", OneGroup("TB_TABLE(SP_PLUS(a,b,c,d))")},
        {"TABLES /TABLE ((a + b) > (c)) + (d > e > f)",
         OneGroup("TB_TABLE(SP_PLUS(SP_GREATERTHAN(SP_PLUS(a,b),c),SP_GREATERTHAN(d,e,f)))")},
        // Parenthesised words: STA... and LAB... are the keywords, other names stay.
        {"TABLES /TABLE (stats)", OneGroup("TB_TABLE(TB_STATISTICS)")},
        {"TABLES /TABLE (x) BY (LABELS) + a", OneGroup("TB_TABLE(x,SP_PLUS(TB_LABELS,a))")},
        {"TABLES /TABLE (label2) > ((status))", OneGroup("TB_TABLE(SP_GREATERTHAN(TB_LABELS,TB_STATISTICS))")},
        // Local subcommands in input order; ignored ones leave no trace.
        {"TABLES /TABLE a /TITLE /ZAP 1 /CORNER 'c' 'd'/CAPTION 'e'",
         OneGroup("TB_TABLE(a),TB_TITLE,TB_CORNER('c' ,'d'),TB_CAPTION('e')")},
        {"TABLES /TABLE a /SORT b (PCT(c)) d /SORT DESCENDING e",
         OneGroup("TB_TABLE(a),TB_SORT(-,TBI_SORTVAR:b(TBI_SORTFUNCTION:PCT(c)),TBI_SORTVAR:d),"
                  "TB_SORT(TB_DESCENDING,TBI_SORTVAR:e)")},
        {"TABLES /TABLE a /SORT b (PCT)", OneGroup("TB_TABLE(a),TB_SORT(-,TBI_SORTVAR:b(TBI_SORTFUNCTION:PCT))")},
        {"TABLES /TABLE a /STATISTICS U MEAN PTILE 25 (x)",
         OneGroup("TB_TABLE(a),TB_STATISTICS(TBI_FULLSTATFUNCTION(TB_UNWEIGHTED,TBI_STATFUNCTION:MEAN),"
                  "TBI_FULLSTATFUNCTION(-,TBI_STATFUNCTION:PTILE(25),TBI_GENERICLIST(TBI_STATFUNCARG(x,-,-))))")},
        {"TABLES /TABLE a /STATISTICS MEAN('Mean') MEDIAN() SUM((F5.2) 'Sum')",
         OneGroup("TB_TABLE(a),TB_STATISTICS(TBI_FULLSTATFUNCTION(-,TBI_STATFUNCTION:MEAN,"
                  "TBI_GENERICLIST(TBI_STATFUNCARG(-,-,'Mean'))),TBI_FULLSTATFUNCTION(-,TBI_STATFUNCTION:MEDIAN),"
                  "TBI_FULLSTATFUNCTION(-,TBI_STATFUNCTION:SUM,TBI_GENERICLIST(TBI_STATFUNCARG(-,TBI_FMT:F5.2,'Sum'))))")},
        {"TABLES /TABLE a /STATISTICS COUNT(x 'N'(F5) y : w z)",
         OneGroup("TB_TABLE(a),TB_STATISTICS(TBI_FULLSTATFUNCTION(-,TBI_STATFUNCTION:COUNT,"
                  "TBI_GENERICLIST(TBI_STATFUNCARG(x,TBI_FMT:F5,'N'),TBI_STATFUNCARG(y,-,-)),TBI_VARLIST(w,z)))")},
        // Global subcommands; FORMAT settings replace one another.
        {"TABLES /AUTOLABEL /BASE QUAL /GBASE RESP /MISSING=EXCLUDE /TABLE a",
         "TBI_GENERICLIST(TBI_GENERICLIST(TB_AUTOLABEL,TB_BASE(TB_QUALIFIED),TB_GBASE(TB_RESPONSES),"
         "TB_MISSINGSUBCOM(TB_EXCLUDE)),TBI_GENERICLIST(TB_TABLE(a)))"},
        {"TABLES /FORMAT ZERO BLANK /FORMAT /FORMAT MISSING('x') ZERO MISSING('y') /TABLE a",
         "TBI_GENERICLIST(TBI_GENERICLIST(TB_FORMAT(TB_BLANK),TB_FORMAT('y',TB_ZERO)),"
         "TBI_GENERICLIST(TB_TABLE(a)))"},
        {"TABLES /FTOTAL t1 'Total' t2 /PTOTAL p /OBSERVATION x y /TABLE a",
         "TBI_GENERICLIST(TBI_GENERICLIST(TB_FTOTAL(t1('Total' ,-),t2),TB_PTOTAL(p),"
         "TB_OBSERVATION(TBI_VARLIST(x,y))),TBI_GENERICLIST(TB_TABLE(a)))"},
        {"TABLES /MRGROUP g 'Label' a b /MRGROUP h c /MDGROUP m a TO c (1) /MDGROUP n 'N' d ('y')/TABLE a",
         "TBI_GENERICLIST(TBI_GENERICLIST(TB_MRGROUP(g('Label' ,-),TBI_VARLIST(a,b)),"
         "TB_MRGROUP(h,TBI_VARLIST(c)),TB_MDGROUP(m,TBI_VARLIST(TBI_VARRANGE(a,c)),1),"
         "TB_MDGROUP(n('N' ,-),TBI_VARLIST(d),'y')),TBI_GENERICLIST(TB_TABLE(a)))"},
        // One group per TABLE; a bad FORMAT is skipped up to the next slash, which here
        // swallows the first TABLE.
        {"TABLES /TABLE a /TITLE 't' /TABLE b",
         "TBI_GENERICLIST(TBI_GENERICLIST,TBI_GENERICLIST(TB_TABLE(a),TB_TITLE('t' )),"
         "TBI_GENERICLIST(TB_TABLE(b)))"},
        {"TABLES /FORMAT MISSING /TABLE a /TABLE b", OneGroup("TB_TABLE(b)")},
        {"TABLES /FORMAT x y /TABLE a", OneGroup("TB_TABLE(a)")},
        // BREAK arguments are replayed into later TABLE subcommands.
        {"TABLES /BREAK + c /TABLE a", OneGroup("TB_TABLE(SP_PLUS(a,c))")},
    };
    // In the BREAK row the stored tokens "+ c" are fed after "a", so the grammar reads "a + c" and
    // builds a single SP_PLUS(a,c).
    for (const Case& c : cases) {
        Outcome outcome = Parse(c.command);
        EXPECT_EQ(outcome.result, 0) << c.command;
        // A skipped FORMAT yields a warning, not an error, so the kind stays 0 for those rows too.
        EXPECT_EQ(outcome.kind, 0) << c.command;
        EXPECT_EQ(outcome.tree, c.tree) << c.command;
    }
}

// A generic error points at the token that could not follow: in "TABLE a BY b BY c BY d" that is
// the third BY, at column 26. An argument error points at the subcommand's name instead, so "TABLE
// a +" reports column 8 and not the end of input.
TEST(TablesGrammar, RejectedCommands) {
    struct Case {
        const char* command;
        int kind;
        int code;
        // Replayed BREAK tokens keep the position they were written at. In "TABLES /BREAK c /TABLE
        // a" the grammar reads "a c" and rejects the c, and the error lies at column 14, inside
        // BREAK, although TABLE was being parsed.
        int line;
        // The overlong name in parentheses is reported at its opening parenthesis, column 18,
        // while its code still names TB_TABLE.
        int column;
    } cases[] = {
        // Generic error at the offending token (end of input: just after the last token
        // read, or the command's start when there was none).
        {"TABLES", 4, 0, 1, 0},
        {"TABLES /MISSING=INCLUDE", 4, 0, 1, 23},
        {"TABLES /TABLE a BY b BY c BY d", 4, 0, 1, 26},
        {"TABLES /TABLE a b", 4, 0, 1, 16},
        {"TABLES /AUTOLABEL ON x /TABLE a", 4, 0, 1, 21},
        {"TABLES /TITLE 'x' /TABLE a", 4, 0, 1, 8},
        {"TABLES /TABLE a /FORMAT ZERO", 4, 0, 1, 17},
        {"TABLES /BOXCHARS /TABLE a", 4, 0, 1, 18},
        {"TABLES /FORMAT ZERO x /TABLE a", 4, 0, 1, 20},
        {"TABLES /TABLE a /OBSERVATION x", 4, 0, 1, 17},
        {"TABLES /TABLE a\n /TABLE b c", 4, 0, 2, 10},
        {"TABLES /TABLE a LABELS", 4, 0, 1, 16},
        {"TABLES /TABLE a /BREAK c /BREAK d /TABLE e", 4, 0, 1, 26},
        {"TABLES /BREAK c /TABLE a", 4, 0, 1, 14},
        // Argument error of the incomplete subcommand, at its name.
        {"TABLES /TABLE a +", 1, TB_TABLE, 1, 8},
        {"TABLES /TABLE", 1, TB_TABLE, 1, 8},
        {"TABLES /TABLE (a b)", 1, TB_TABLE, 1, 8},
        {"TABLES /AUTOLABEL x /TABLE a", 1, TB_AUTOLABEL, 1, 8},
        {"TABLES /BASE CASES /TABLE a", 1, TB_BASE, 1, 8},
        {"TABLES /MISSING", 1, TB_MISSINGSUBCOM, 1, 8},
        {"TABLES /MISSING x /TABLE a", 1, TB_MISSINGSUBCOM, 1, 8},
        {"TABLES /GBASE x /TABLE a", 1, TB_GBASE, 1, 8},
        {"TABLES /FTOTAL 'x' /TABLE a", 1, TB_FTOTAL, 1, 8},
        {"TABLES /PTOTAL /TABLE a", 1, TB_PTOTAL, 1, 8},
        {"TABLES /MRGROUP g /TABLE a", 1, TB_MRGROUP, 1, 8},
        {"TABLES /MDGROUP g a (x) /TABLE a", 1, TB_MDGROUP, 1, 8},
        {"TABLES /OBSERVATION /TABLE a", 1, TB_OBSERVATION, 1, 8},
        {"TABLES /TABLE a\n  /STATISTICS", 1, TB_STATISTICS, 2, 3},
        {"TABLES /TABLE a /STATISTICS MEAN(x : 'y')", 1, TB_STATISTICS, 1, 17},
        {"TABLES /TABLE a /SORT 5", 1, TB_SORT, 1, 17},
        {"TABLES /TABLE a /SORT b (5)", 1, TB_SORT, 1, 17},
        {"TABLES /TABLE a /CAPTION x", 1, TB_CAPTION, 1, 17},
        {"TABLES /TABLE a /TITLE x", 1, TB_TITLE, 1, 17},
        {"TABLES /TABLE a /CORNER 1", 1, TB_CORNER, 1, 17},
        // Semantic rejections.
        {"TABLES /OBSERVATION a b TO c d /TABLE a", 2, TB_OBSERVATION, 1, 8},
        {"TABLES /TABLE x + (abcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdef)", 3,
         TB_TABLE, 1, 18},
    };
    for (const Case& c : cases) {
        Outcome outcome = Parse(c.command);
        EXPECT_EQ(outcome.result, 1) << c.command;
        EXPECT_EQ(outcome.kind, c.kind) << c.command;
        EXPECT_EQ(outcome.code, c.code) << c.command;
        EXPECT_EQ(outcome.line, c.line) << c.command;
        EXPECT_EQ(outcome.column, c.column) << c.command;
        // A rejected command leaves no partial tree, even when earlier subcommands were complete.
        EXPECT_EQ(outcome.tree, "null") << c.command;
    }
}

// After a bad FORMAT the parser skips ahead to a slash. Here the input ends before it can resume,
// so the command fails with result 1 but no error kind. A caller must therefore test the result,
// since kind 0 alone does not mean success. With a further "/TABLE b" the second command would be
// accepted.
TEST(TablesGrammar, EndDuringFormatRecoveryRecordsNothing) {
    for (const char* command : {"TABLES /FORMAT x", "TABLES /FORMAT MISSING /TABLE a",
                                "TABLES /FORMAT MISSING"}) {
        Outcome outcome = Parse(command);
        EXPECT_EQ(outcome.result, 1) << command;
        EXPECT_EQ(outcome.kind, 0) << command;
        EXPECT_EQ(outcome.tree, "null") << command;
        // Stops here on any other count, because the next line reads the first element.
        ASSERT_EQ(outcome.warnings.size(), 1u) << command;
        EXPECT_EQ(outcome.warnings[0], "Obsolete form of the FORMAT subcommand has been ignored.");
    }
}

// Known subcommands are named in full however they were shortened: foo warns as FOOTNOTE and BOXCH
// as BOXCHARS. An unknown name is shown in upper case, with the longer wording. Two bad FORMATs in
// a row warn once, but with ZAP between them each one warns.
TEST(TablesGrammar, WarningsInOrder) {
    const std::string obsoleteFormat = "Obsolete form of the FORMAT subcommand has been ignored.";
    struct Case {
        const char* command;
        std::vector<std::string> warnings;
    } cases[] = {
        {"TABLES /TABLE a /BOXCHARS x /WRITE y",
         {"Obsolete subcommand BOXCHARS has been ignored.", "Obsolete subcommand WRITE has been ignored."}},
        {"TABLES /foo 1 /zap 1 /TABLE a",
         {"Obsolete subcommand FOOTNOTE has been ignored.",
          "Unrecognized or obsolete subcommand ZAP has been ignored."}},
        {"TABLES /BOXCH x /TABLE a", {"Obsolete subcommand BOXCHARS has been ignored."}},
        {"TABLES /FORMAT x /FORMAT y /TABLE a", {obsoleteFormat}},
        {"TABLES /FORMAT x /ZAP 1 /FORMAT y /TABLE a",
         {obsoleteFormat, "Unrecognized or obsolete subcommand ZAP has been ignored.", obsoleteFormat}},
        // A failing command keeps its warnings.
        {"TABLES /WRITE x /TABLE a b", {"Obsolete subcommand WRITE has been ignored."}},
    };
    // The lists must match exactly, so a warning carried over from the previous command would fail
    // the next row.
    for (const Case& c : cases) EXPECT_EQ(Parse(c.command).warnings, c.warnings) << c.command;
}

TEST(TablesGrammar, NestingLimits) {
    // Too deep for the parser's stack: stops with exhaustion, no error recorded, no leak.
    std::string deep = "TABLES /TABLE " + std::string(20000, '(') + "a" + std::string(20000, ')');
    // Result 2 sets exhaustion apart from a syntax error, which would give 1. The parentheses are
    // balanced, so only their depth stops this command.
    Outcome outcome = Parse(deep);
    EXPECT_EQ(outcome.result, 2);
    EXPECT_EQ(outcome.kind, 0);
    EXPECT_EQ(outcome.tree, "null");

    // Deep but within the stack: accepted, and the deep tree is released with the command.
    std::string nested = "TABLES /TABLE a0";
    // The operators alternate, giving "a0 > (a1 + (a2 > (a3". With a single operator the chain
    // would merge into one flat node and the tree would not be deep.
    for (int i = 1; i <= 2500; ++i) nested += (i % 2 ? " > (a" : " + (a") + std::to_string(i);
    nested += std::string(2500, ')');
    // This parse also shows that the shared command object works again after the exhausted one.
    outcome = Parse(nested);
    EXPECT_EQ(outcome.result, 0);
    // rfind with start position 0 can match only at the very beginning, so this is a prefix test;
    // the whole dump would be too long to spell out.
    EXPECT_EQ(outcome.tree.rfind("TBI_GENERICLIST(TBI_GENERICLIST,TBI_GENERICLIST(TB_TABLE(SP_GREATERTHAN(a0,SP_PLUS(a1,", 0), 0u);
    // Dropping the command here makes the release of the 2500-level tree part of this test,
    // instead of leaving it to whichever command is set next.
    TheTablesCommand().SetTokenSequence(nullptr);
}
