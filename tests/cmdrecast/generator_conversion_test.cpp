// Whole TABLES trees converted into MRSETS and CTABLES text, and the errors that stop it.
#include <gtest/gtest.h>

#include "ctablesgenerator.h"
#include "generator_treebuilder.h"
#include "tbtrtablescommand.h"

namespace {

// Builds parse trees of TABLES commands from a compact text notation, converts them, and compares
// the CTABLES text, notes and errors that result. Small helpers write the statistic items, Command
// wraps them into the tree of a whole command, and ConvertTablesCommand turns that tree into text.
// Notes, warnings and errors are not returned but stay on the shared TheTablesCommand() object, so
// each test reads them after its own conversion and before the next. One test checks whole output,
// two check the notes, and the last checks refusals.
const char* const kHead =
    "CTABLES\n"
    "  /MRSETS COUNTDUPLICATES=YES\n"
    "  /FORMAT EMPTY=BLANK\n";

// Statistic subcommand items in compact form.
std::string Function(const std::string& name) {
    // The leading "-" holds the place where a weighting keyword may stand: the cases that need
    // TB_UNWEIGHTED there spell the item out by hand. With no argument list the statistic belongs
    // to no particular variable.
    return "TBI_FULLSTATFUNCTION(-,TBI_STATFUNCTION:" + name + ")";
}
// Adds the variables a statistic is asked for and, optionally, its percentage bases.
// FunctionOf("CPCT", Argument("region"), "sex") gives
// TBI_FULLSTATFUNCTION(-,TBI_STATFUNCTION:CPCT,TBI_GENERICLIST(TBI_STATFUNCARG(region,-,-)),TBI_VARLIST(sex)).
std::string FunctionOf(const std::string& name, const std::string& arguments,
                       const std::string& bases = "") {
    std::string text =
        "TBI_FULLSTATFUNCTION(-,TBI_STATFUNCTION:" + name + ",TBI_GENERICLIST(" + arguments + ")";
    // Without bases the list is left out altogether, not written empty. The percentage case relies
    // on this: CPCT with no base list must come out as TABLEPCT.VALIDN, while base sex, the row
    // variable, gives ROWPCT.VALIDN.
    if (!bases.empty()) text += ",TBI_VARLIST(" + bases + ")";
    return text + ")";
}
// One variable of a statistic's argument list, with "-" standing for a format or label that was
// not given. The tree has the format before the label, but the converted list has them the other
// way round: age with f8.2 and 'Average' becomes MEAN,'Average',F8.2.
std::string Argument(const std::string& variable, const std::string& format = "-",
                     const std::string& label = "-") {
    return "TBI_STATFUNCARG(" + variable + "," + format + "," + label + ")";
}

// The texts of the notes the last conversion made.
std::vector<std::string> NoteTexts() {
    // Keeps the notes in the order they were made, since the tests compare whole vectors and a
    // swapped pair counts as a failure.
    std::vector<std::string> texts;
    for (const TbTrNote& note : TheTablesCommand().GetNotes()) texts.push_back(note.text);
    return texts;
}

// A command in the tree notation and the text it should become. Command reads only globals and
// groups, so tests that check something else can leave the other two fields empty.
struct ConversionCase {
    const char* what;
    // Comma-separated items that hold for the whole command, such as observation variables, totals
    // and multiple-response groups. They may be empty.
    std::string globals;
    // One string for each table group, holding its TB_TABLE and that table's own statistics, sort
    // keys and titles. Each group yields a /TABLE line of its own under a single CTABLES header.
    std::vector<std::string> groups;
    // The complete output, compared character for character. It ends without a newline or a
    // closing period, although an MRSETS command in front of CTABLES does carry its period.
    std::string expected;
};

// Puts the globals first and the groups after them under one outer list. Globals "" with the
// single group "TB_TABLE(a)" give TBI_GENERICLIST(TBI_GENERICLIST,TBI_GENERICLIST(TB_TABLE(a))).
std::unique_ptr<TbTrParseNode> Command(const ConversionCase& c) {
    std::string text = "TBI_GENERICLIST(";
    // An empty globals list is still written, as a bare node without parentheses, so that the
    // first child is the globals in every tree and the groups start at the second.
    text += c.globals.empty() ? "TBI_GENERICLIST" : "TBI_GENERICLIST(" + c.globals + ")";
    for (const std::string& group : c.groups) text += ",TBI_GENERICLIST(" + group + ")";
    return BuildTree(text + ")");
}

// Converts a command of one table group as a new TABLES command, expecting success.
std::string ConvertOneGroup(const char* what, const std::string& globals,
                            const std::string& group) {
    auto command = Command(ConversionCase{what, globals, {group}, ""});
    // The command object is shared by all conversions. This call begins a new command on it, so
    // that the notes and warnings read afterwards belong to this tree alone.
    TheTablesCommand().SetTokenSequence(nullptr);
    std::string text;
    // A failed conversion is reported here but does not end the test: the text is returned anyway,
    // and the caller's own checks run on it.
    EXPECT_TRUE(ConvertTablesCommand(command.get(), text)) << what;
    return text;
}

// Each case runs from tree to finished text. Placement keywords leave the /TABLE line and turn
// into /CLABELS and /SLABELS settings. A dimension that held nothing but such a keyword keeps its
// place, which is why one expected line has two spaces after /TABLE, before the first BY.
TEST(ConvertTablesCommandTest, WritesTheCommandLines) {
    // One statistic names salary and the other names nothing. Both are expected on the scale
    // variable, as salary[S][MEAN,COUNT].
    const std::string salaryStats =
        "TB_STATISTICS(" + FunctionOf("MEAN", Argument("salary")) + "," + Function("COUNT") + ")";
    // The expected text starts with kHead unless multiple-response groups put an MRSETS command
    // before it or a FORMAT item changes the header's own /FORMAT line. That is why the sort key
    // case spells its header out.
    const ConversionCase cases[] = {
        {"two plain variables",
         "",
         {"TB_TABLE(sex,region)"},
         std::string(kHead) + "  /TABLE sex[C] BY region[C]\n"
                              "  /CATEGORIES VAR=ALL EMPTY=EXCLUDE MISSING=EXCLUDE\n"
                              "  /SLABELS VISIBLE=NO"},
        {"missing values included",
         "TB_MISSINGSUBCOM(TB_INCLUDE)",
         {"TB_TABLE(sex,region)"},
         std::string(kHead) + "  /TABLE sex[C] BY region[C]\n"
                              "  /CATEGORIES VAR=ALL EMPTY=EXCLUDE MISSING=INCLUDE\n"
                              "  /SLABELS VISIBLE=NO"},
        {"scale variable, total, statistics and title",
         "TB_OBSERVATION(TBI_VARLIST(salary)),TB_FTOTAL(tot('All regions',-))",
         {"TB_TABLE(SP_PLUS(region,tot),SP_GREATERTHAN(sex,salary))," + salaryStats +
          ",TB_TITLE('Salaries')"},
         std::string(kHead) +
             "  /TABLE region[C] BY sex[C]>salary[S][MEAN,COUNT]\n"
             "  /CATEGORIES VAR=ALL EMPTY=EXCLUDE MISSING=EXCLUDE\n"
             "  /CATEGORIES VAR=REGION TOTAL=YES POSITION=AFTER LABEL='All regions'\n"
             "  /SLABELS POSITION=COLUMN\n"
             "  /TITLES TITLE='Salaries'"},
        {"multiple-response group in the rows",
         "TB_MRGROUP(prob('Problems',-),TBI_VARLIST(p1,p2,p3))",
         {"TB_TABLE(prob,sex)"},
         "MRSETS\n  /MCGROUP NAME=$prob LABEL='Problems' VARIABLES=p1 p2 p3.\n" +
             std::string(kHead) +
             "  /TABLE $prob BY sex[C]\n"
             "  /CATEGORIES VAR=ALL EMPTY=EXCLUDE MISSING=EXCLUDE\n"
             "  /SLABELS VISIBLE=NO"},
        {"multiple-response group as magnet",
         "TB_MRGROUP(prob,TBI_VARLIST(p1,p2,p3))",
         {"TB_TABLE(sex,prob)"},
         "MRSETS\n  /MCGROUP NAME=$prob VARIABLES=p1 p2 p3.\n" + std::string(kHead) +
             "  /TABLE sex[C] BY $prob[RESPONSES]\n"
             "  /CATEGORIES VAR=ALL EMPTY=EXCLUDE MISSING=EXCLUDE\n"
             "  /SLABELS VISIBLE=NO"},
        {"groups of both kinds",
         "TB_MRGROUP(prob,TBI_VARLIST(p1)),TB_MDGROUP(news,TBI_VARLIST(TBI_VARRANGE(item1,item5)),"
         "1),"
         "TB_MDGROUP(problems,TBI_VARLIST(a),'Y')",
         {"TB_TABLE(a)"},
         "MRSETS\n"
         "  /MCGROUP NAME=$prob VARIABLES=p1\n"
         "  /MDGROUP NAME=$news VARIABLES=item1 TO item5 VALUE=1\n"
         "  /MDGROUP NAME=$problem VARIABLES=a VALUE='Y'.\n" +
             std::string(kHead) +
             "  /TABLE a[C]\n"
             "  /CATEGORIES VAR=ALL EMPTY=EXCLUDE MISSING=EXCLUDE\n"
             "  /SLABELS VISIBLE=NO"},
        {"percentages by base variables",
         "",
         {"TB_TABLE(sex,region),TB_STATISTICS(" + FunctionOf("CPCT", Argument("region"), "sex") +
          "," + FunctionOf("CPCT", Argument("region"), "region") + "," +
          FunctionOf("CPCT", Argument("region")) + ")"},
         std::string(kHead) +
             "  /TABLE sex[C] BY region[C][ROWPCT.VALIDN,COLPCT.VALIDN,TABLEPCT.VALIDN]\n"
             "  /CATEGORIES VAR=ALL EMPTY=EXCLUDE MISSING=EXCLUDE\n"
             "  /SLABELS POSITION=COLUMN"},
        {"labels, formats, weights and parameters",
         "TB_OBSERVATION(TBI_VARLIST(age))",
         {"TB_TABLE(sex,age),TB_STATISTICS(" +
          FunctionOf("MEAN", Argument("age", "TBI_FMT:f8.2", "'Average'")) +
          ",TBI_FULLSTATFUNCTION(TB_UNWEIGHTED,TBI_STATFUNCTION:COUNT),"
          "TBI_FULLSTATFUNCTION(-,TBI_STATFUNCTION:HPTILE(90)))"},
         std::string(kHead) + "  /TABLE sex[C] BY age[S][MEAN,'Average',F8.2,UCOUNT,PTILE 90]\n"
                              "  /CATEGORIES VAR=ALL EMPTY=EXCLUDE MISSING=EXCLUDE\n"
                              "  /SLABELS POSITION=COLUMN"},
        {"placement keywords",
         "",
         {"TB_TABLE(SP_PLUS(sex,TB_STATISTICS),SP_PLUS(TB_LABELS,region)),TB_STATISTICS(" +
          Function("COUNT") + ")"},
         std::string(kHead) + "  /TABLE sex[C] BY region[C][COUNT]\n"
                              "  /CATEGORIES VAR=ALL EMPTY=EXCLUDE MISSING=EXCLUDE\n"
                              "  /CLABELS ROW=OPPOSITE\n"
                              "  /SLABELS POSITION=ROW"},
        {"statistics keyword without STATISTICS, a dimension gone",
         "",
         {"TB_TABLE(TB_STATISTICS,b,c)"},
         std::string(kHead) + "  /TABLE  BY b[C] BY c[C]\n"
                              "  /CATEGORIES VAR=ALL EMPTY=EXCLUDE MISSING=EXCLUDE\n"
                              "  /SLABELS POSITION=ROW VISIBLE=NO"},
        {"sort keys, format, titles, autolabel, two tables",
         "TB_FORMAT(TB_ZERO,'-'),TB_AUTOLABEL(TB_ON),TB_OBSERVATION(TBI_VARLIST(salary))",
         {"TB_TABLE(region,SP_GREATERTHAN(age,salary)),TB_SORT(TB_ASCENDING,"
          "TBI_SORTVAR:region(TBI_SORTFUNCTION:MEAN(salary)),TBI_SORTVAR:region(TBI_SORTFUNCTION:"
          "CPCT),"
          "TBI_SORTVAR:age),TB_SORT(-,TBI_SORTVAR:zap),"
          "TB_CAPTION('Source: survey'),TB_CORNER('n')",
          "TB_TABLE(a),TB_TITLE('Sales','by region'),TB_TITLE"},
         "CTABLES\n"
         "  /MRSETS COUNTDUPLICATES=YES\n"
         "  /FORMAT EMPTY=ZERO MISSING='-'\n"
         "  /TABLE region[C] BY age[C]>salary[S]\n"
         "  /CATEGORIES VAR=ALL EMPTY=EXCLUDE MISSING=EXCLUDE\n"
         "  /SLABELS VISIBLE=NO\n"
         "  /CATEGORIES VAR=region ORDER=A KEY=MEAN(salary)\n"
         "  /CATEGORIES VAR=region ORDER=A KEY=COUNT(salary)\n"
         "  /CATEGORIES VAR=age ORDER=A KEY=COUNT\n"
         "  /TITLES TITLE=')TABLE' CAPTION='Source: survey' CORNER='n'\n"
         "  /TABLE a[C]\n"
         "  /CATEGORIES VAR=ALL EMPTY=EXCLUDE MISSING=EXCLUDE\n"
         "  /SLABELS VISIBLE=NO"},
        {"corner only",
         "",
         {"TB_TABLE(a),TB_CORNER('n'),TB_SORT(-,TBI_SORTVAR:a)"},
         std::string(kHead) + "  /TABLE a[C]\n"
                              "  /CATEGORIES VAR=ALL EMPTY=EXCLUDE MISSING=EXCLUDE\n"
                              "  /SLABELS VISIBLE=NO\n"
                              "  /CATEGORIES VAR=a ORDER=D KEY=COUNT\n"
                              "  /TITLE CORNER='n'"},
        {"totals of both kinds and on a set",
         "TB_MRGROUP(prob,TBI_VARLIST(p1,p2)),TB_FTOTAL(tot),TB_PTOTAL(pre('First',-))",
         {"TB_TABLE(SP_PLUS(a,tot),SP_PLUS(pre,b,tot,pre,SP_GREATERTHAN(c,d)),"
          "SP_PLUS(pre,prob))"},
         "MRSETS\n  /MCGROUP NAME=$prob VARIABLES=p1 p2.\n" + std::string(kHead) +
             "  /TABLE a[C] BY b[C]+c[C]>d[C] BY $prob\n"
             "  /CATEGORIES VAR=ALL EMPTY=EXCLUDE MISSING=EXCLUDE\n"
             "  /CATEGORIES VAR=$PROB C TOTAL=YES POSITION=BEFORE LABEL='First'\n"
             "  /CATEGORIES VAR=A B TOTAL=YES POSITION=AFTER LABEL=\"TOT\"\n"
             "  /SLABELS VISIBLE=NO"},
    };
    for (const ConversionCase& c : cases) {
        auto command = Command(c);
        // The old content must be replaced, not added to: any "stale" left in front would make the
        // comparison with the expected text fail.
        std::string text = "stale";
        EXPECT_TRUE(ConvertTablesCommand(command.get(), text)) << c.what;
        EXPECT_EQ(c.expected, text) << c.what;
    }
}

// A scale variable has no categories to total, so a total standing beside it becomes a TOTALN
// statistic of that variable. A following total goes behind the variable's own statistics and a
// preceding one in front of them. When no statistics were asked for, MEAN is written out, as the
// list would otherwise show only the count.
TEST(ConvertTablesCommandTest, CountsCasesForACountTotalBesideAScaleVariable) {
    // tot has a label and pre has none, which covers both sources of the count's label: 'Children'
    // is taken over as written, while pre falls back to its name in capitals, "PRE".
    const std::string globals =
        "TB_OBSERVATION(TBI_VARLIST(ecep,age)),TB_FTOTAL(tot('Children',-)),TB_PTOTAL(pre)";
    const std::string meanOfEcep = FunctionOf("MEAN", Argument("ecep", "TBI_FMT:f5.1"));
    const struct {
        const char* what;
        std::string group;
        // Only what follows "/TABLE " on the line. Names keep the spelling of the table and not of
        // the declaration, as with ECEP, declared as ecep.
        std::string table;  // the /TABLE line
        std::string note;
    } cases[] = {
        {"following total, count with format and label",
         "TB_TABLE(region,SP_PLUS(ecep,tot)),TB_STATISTICS(" + meanOfEcep + "," +
             FunctionOf("VALIDN", Argument("tot", "TBI_FMT:f5.0", "''")) + ")",
         "region[C] BY ecep[S][MEAN,F5.1,TOTALN,'Children',F5.0]",
         "Total variable tot has become the number of cases (TOTALN) of ecep."},
        {"preceding total without label or statistic, before the variable's own",
         "TB_TABLE(region,SP_PLUS(Pre,ecep)),TB_STATISTICS(" + meanOfEcep + ")",
         "region[C] BY ecep[S][TOTALN,\"PRE\",MEAN,F5.1]",
         "Total variable Pre has become the number of cases (TOTALN) of ecep."},
        {"last of a parenthesised stack; a count without format",
         "TB_TABLE(region,SP_PLUS(SP_PLUS(age,ECEP),tot)),TB_STATISTICS(" + meanOfEcep + "," +
             FunctionOf("COUNT", Argument("tot")) + ")",
         "region[C] BY age[S]+ECEP[S][MEAN,F5.1,TOTALN,'Children']",
         "Total variable tot has become the number of cases (TOTALN) of ECEP."},
        {"no statistics of its own: the mean a bare scale variable shows stays",
         "TB_TABLE(region,SP_PLUS(SP_GREATERTHAN(layer,age),ecep,tot))",
         "region[C] BY layer[C]>age[S]+ecep[S][MEAN,TOTALN,'Children']",
         "Total variable tot has become the number of cases (TOTALN) of ecep."},
    };
    for (const auto& c : cases) {
        const std::string text = ConvertOneGroup(c.what, globals, c.group);
        // The leading "  /TABLE " and the newline pin both ends, so an extra statistic or a
        // further dimension at the end of the line does not slip through.
        EXPECT_NE(std::string::npos, text.find("  /TABLE " + c.table + "\n")) << text;
        // The total must not appear a second time as a category total, which would be written with
        // TOTAL=YES on a /CATEGORIES line.
        EXPECT_EQ(std::string::npos, text.find("TOTAL=YES")) << c.what;
        // Comparing with a vector of one element also checks that no second note was made.
        EXPECT_EQ(std::vector<std::string>{c.note}, NoteTexts()) << c.what;
        EXPECT_TRUE(TheTablesCommand().GetWarnings().empty()) << c.what;
    }
}

// An empty list is as much a requirement as a filled one: no note may appear where the converted
// table shows the same as before. With VALIDN asked for t2, t2 as the total of both a and b needs
// no note, but tot on a and t2 on b does, because tot then shows statistics that were asked for
// t2.
TEST(ConvertTablesCommandTest, NotesOnlyWhatTheConvertedTableShowsDifferently) {
    // Two totals of each kind are declared, so that a case can give one total its own statistics
    // and leave the other without, or place two preceding totals side by side.
    const std::string globals =
        "TB_OBSERVATION(TBI_VARLIST(salary)),TB_FTOTAL(tot,t2),TB_PTOTAL(pre,p2)";
    const struct {
        const char* what;
        std::string group;
        // The full texts in the order they are made, which matters for the cases that expect two.
        std::vector<std::string> notes;
    } cases[] = {
        {"one total in two dimensions, statistics that apply everywhere",
         "TB_TABLE(SP_PLUS(a,tot),SP_PLUS(b,tot)),TB_STATISTICS(" + Function("COUNT") + ")",
         {}},
        {"a total's own statistic beside one without argument: the original showed both there",
         "TB_TABLE(a,SP_PLUS(b,t2)),TB_STATISTICS(" + Function("COUNT") + "," +
             FunctionOf("VALIDN", Argument("t2")) + ")",
         {}},
        {"a statistic asked by name for the variable goes to its total too",
         "TB_TABLE(a,SP_PLUS(b,t2)),TB_STATISTICS(" + FunctionOf("COUNT", Argument("b")) + "," +
             FunctionOf("VALIDN", Argument("t2")) + ")",
         {"Total t2 of b shows the statistics asked for b as well as its own."}},
        {"one total of both dimensions, with statistics of its own: the original showed them "
         "in both",
         "TB_TABLE(SP_PLUS(a,t2),SP_PLUS(b,t2)),TB_STATISTICS(" + Function("COUNT") + "," +
             FunctionOf("VALIDN", Argument("t2")) + ")",
         {}},
        {"the same TOTALS list in the total of the other dimension",
         "TB_TABLE(SP_PLUS(a,tot),SP_PLUS(b,t2)),TB_STATISTICS(" + Function("COUNT") + "," +
             FunctionOf("VALIDN", Argument("t2")) + ")",
         {"Total tot of a shows the TOTALS statistics of b, which were asked for total t2."}},
        {"a preceding and a following total of one variable",
         "TB_TABLE(SP_PLUS(pre,a,tot))",
         {"Totals pre and tot of a have become one total after it: the label and the statistics "
          "of pre are not shown."}},
        {"a following total after a nest; a statistic for a variable of no cell",
         "TB_TABLE(SP_PLUS(SP_GREATERTHAN(a,b),tot),c),TB_STATISTICS(" +
             FunctionOf("MEAN", Argument("salary")) + ")",
         {"Total tot of the nest a > b has become a total of a, with the categories of b under it.",
          "Statistic MEAN(salary) is not shown in the converted table."}},
        {"a preceding total next to another; a total that is a whole dimension",
         "TB_TABLE(SP_PLUS(pre,p2,a),tot)",
         {"Total pre stands next to total p2 and is not shown.",
          "Total tot was the whole column dimension: that dimension and the total's label are "
          "not shown."}},
    };
    for (const auto& c : cases) {
        const std::string text = ConvertOneGroup(c.what, globals, c.group);
        EXPECT_EQ(c.notes, NoteTexts()) << c.what << "\n" << text;
    }
}

// Covers conversions that must be refused, with the error kind, the subcommand it is charged to
// and the word it names. A following total needs something before it, so SP_PLUS(tot,region) is
// kind 8; a preceding total needs something after it, so SP_PLUS(region,pre) is kind 9; a total
// nested under a variable is kind 10.
TEST(ConvertTablesCommandTest, RecordsWhyACommandCannotBeConverted) {
    // salary and age are scale variables, tot is a following total and pre a preceding one. The
    // cases about misplaced totals depend on these roles.
    const char* globals = "TB_OBSERVATION(TBI_VARLIST(salary,age)),TB_FTOTAL(tot),TB_PTOTAL(pre)";
    const struct {
        std::vector<std::string> groups;
        // The number of the TablesErrorKind value, which is also the number in its diagnostic
        // code: kind 5 is T005. Renumbering the kinds therefore breaks this table as well.
        int kind;
        // The token of the subcommand at fault, or 0 for kind 4, which names neither a subcommand
        // nor a word.
        int code;
        // The offending word in the spelling of the input, so GeoMean and Pre keep their capitals.
        const char* text;
    } cases[] = {
        {{"TB_TABLE(a),TB_STATISTICS(" + Function("COUNT") + "," + Function("GeoMean") + ")"},
         5,
         TB_STATISTICS,
         "GeoMean"},
        {{"TB_TABLE(a)", "TB_TABLE(b)",
          "TB_TABLE(c),TB_STATISTICS(" + FunctionOf("XY", Argument("zz")) + ")"},
         5,
         TB_STATISTICS,
         "XY"},
        {{"TB_TABLE(a),TB_SORT(-,TBI_SORTVAR:a(TBI_SORTFUNCTION:xyz))"}, 6, TB_SORT, "xyz"},
        {{"TB_TABLE(SP_PLUS(SP_GREATERTHAN(salary,age),tot))"}, 7, TB_TABLE, "age"},
        {{"TB_TABLE(SP_PLUS(tot,region))"}, 8, TB_TABLE, "tot"},
        {{"TB_TABLE(SP_PLUS(region,pre))"}, 9, TB_TABLE, "pre"},
        {{"TB_TABLE(SP_GREATERTHAN(region,tot))"}, 10, TB_TABLE, "tot"},
        // A total beside a scale variable converts only as a plain count of cases at the top
        // of the summary dimension.
        {{"TB_TABLE(a,SP_PLUS(salary,tot)),TB_STATISTICS(" + FunctionOf("CPCT", Argument("tot")) +
          ")"},
         11,
         TB_TABLE,
         "tot"},
        {{"TB_TABLE(a,SP_PLUS(salary,tot)),TB_STATISTICS(" + FunctionOf("COUNT", Argument("tot")) +
          "," + FunctionOf("SUM", Argument("tot")) + ")"},
         11,
         TB_TABLE,
         "tot"},
        {{"TB_TABLE(a,SP_PLUS(salary,tot)),TB_STATISTICS(TBI_FULLSTATFUNCTION(TB_UNWEIGHTED,"
          "TBI_STATFUNCTION:COUNT,TBI_GENERICLIST(" +
          Argument("tot") + ")))"},
         11,
         TB_TABLE,
         "tot"},
        {{"TB_TABLE(a,SP_GREATERTHAN(b,SP_PLUS(salary,tot)))"}, 11, TB_TABLE, "tot"},
        {{"TB_TABLE(a,SP_PLUS(pre,salary,tot))"}, 11, TB_TABLE, "tot"},
        // The rows hold a scale variable too and carry the statistics.
        {{"TB_TABLE(age,SP_PLUS(salary,tot))"}, 11, TB_TABLE, "tot"},
        // The first dimension's misplaced total is found before the second one's.
        {{"TB_TABLE(SP_PLUS(a,Pre),SP_PLUS(tot,b))"}, 9, TB_TABLE, "Pre"},
        {{"TB_TABLE(SP_PLUS(a,TB_STATISTICS),TB_STATISTICS)"}, 4, 0, ""},
        {{"TB_TABLE(a,TB_LABELS,TB_LABELS)"}, 4, 0, ""},
        {{"TB_TABLE(TB_STATISTICS)"}, 4, 0, ""},
        {{"TB_TABLE(tot,TB_LABELS)"}, 4, 0, ""},
    };
    for (const auto& c : cases) {
        // The cases have no name of their own, so failures are identified by the last group, which
        // is also the one at fault in the case with three groups.
        ConversionCase conversion{"", globals, c.groups, ""};
        auto command = Command(conversion);
        TheTablesCommand().SetTokenSequence(nullptr);
        std::string text = "stale";
        EXPECT_FALSE(ConvertTablesCommand(command.get(), text)) << c.groups.back();
        // A refused command leaves no text at all, neither the old content nor a part already
        // converted. In the three-group case the first two tables are fine and still nothing of
        // them may remain.
        EXPECT_EQ("", text);
        // GetError returns the kind and takes these four variables for the details. The line and
        // column are not compared, as the trees are built from notation and not from a source
        // file.
        int line = 0, column = 0, code = 0;
        std::string argument;
        EXPECT_EQ(c.kind,
                  static_cast<int>(TheTablesCommand().GetError(line, column, code, argument)))
            << c.groups.back();
        EXPECT_EQ(c.code, code) << c.groups.back();
        EXPECT_EQ(c.text, argument) << c.groups.back();
    }
}

}  // namespace
