// The GPL writer: what it writes for the forms GPL is strict about, with the notes on what
// a chart lost; and its refusals, each one message and no GPL.
#include <gtest/gtest.h>

#include "chartlift/gplgenerator.h"
#include "gplcheck.h"
#include "readhelper.h"

namespace {

// Joins the texts with a line end after each. An empty list gives an empty text, so comparing
// against "" asks for no entries, and a failing test prints all of them.
std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// One IGRAPH command with what its GPL and its notes must show. The GPL is searched for parts, so
// a row names just the piece it is about, while the notes are compared whole.
struct Writing {
    const char* command;
    const char* present;  // a part of the GPL
    const char* absent;   // never in the GPL; empty: no such part
    const char* notes;    // each note followed by a line end
};

// GoogleTest finds this function through the type of the parameter and uses it to describe a
// failing case. Without it the struct would be printed as raw bytes.
void PrintTo(const Writing& c, std::ostream* out) { *out << c.command; }

// The suites of this fixture share the one test below; a new case is a new row in one of them, and
// needs no test code.
class GplWriting : public ::testing::TestWithParam<Writing> {};

TEST_P(GplWriting, WritesValidGplAndSaysWhatWasLost) {
    const Writing& c = GetParam();
    ReadResult r = Read(c.command);
    // ASSERT rather than EXPECT: a command that was not read must end the test here, before the
    // reader is used.
    ASSERT_TRUE(r.valid) << c.command;
    // The spec is reached through the reader in r, and both the generator and the checks below
    // work on this same object.
    iGraphSpec& spec = *r.reader->GetSettings();
    gplGenerator generator(&spec, nullptr, nullptr);
    // The error message and the notes are read after this call, so that they include what writing
    // the GPL adds to them.
    std::string gpl = generator.getGPL();
    EXPECT_EQ(spec.errorMessage(), "");
    EXPECT_NE(gpl.find(c.present), std::string::npos) << gpl;
    // The guard is needed because find gives position 0 for an empty text, and the comparison with
    // npos would then fail for each row without an absent part.
    if (*c.absent) {
        EXPECT_EQ(gpl.find(c.absent), std::string::npos) << gpl;
    }
    // The present part covers one piece; the checker covers the rest of the program, so an unknown
    // function or a wrong number of arguments elsewhere fails the row too.
    EXPECT_EQ(Lines(CheckGpl(gpl)), "");
    // Exact equality also catches a note nobody expected, and with several notes it fixes their
    // order.
    EXPECT_EQ(Lines(spec.getNotes()), c.notes);
}

// Adjacent literals are joined, so a row adds its subcommands directly after this text; the blank
// at the end keeps them apart from /SCATTER.
#define SCATTER "IGRAPH /X1=VAR(x) TYPE=SCALE /Y=VAR(y) TYPE=SCALE /SCATTER "

// The confidence level becomes a fraction: CI(90) gives alpha(0.9) and CI(99.5) gives
// alpha(0.995). CI(95.0) gives no alpha at all, so the level is recognised by its value and not
// its spelling. A pie of percentages has nothing to put inside the statistic, hence the empty
// parentheses. The cumulative histogram must lose its normal curve, because the checker refuses a
// cumulative statistic beside another one; the plain histogram keeps it.
INSTANTIATE_TEST_SUITE_P(Statistics, GplWriting, ::testing::Values(
    Writing{"IGRAPH /X1=VAR(x) /Y=VAR(y) TYPE=SCALE /ERRORBAR CI(90)",
            "position(region.confi.mean(x*y, alpha(0.9)))", "", ""},
    Writing{"IGRAPH /X1=VAR(x) /Y=VAR(y) TYPE=SCALE /ERRORBAR CI(95.0)", "position(region.confi.mean(x*y))",
            "", ""},
    Writing{"IGRAPH /X1=VAR(x) /Y=VAR(y) TYPE=SCALE /ERRORBAR CI(99.5)", "alpha(0.995)", "", ""},
    Writing{"IGRAPH /X1=VAR(x) /Y=$pct /BAR", "position(summary.percent.count(x))", "", ""},
    Writing{"IGRAPH /X1=VAR(x) /Y=VAR(y) TYPE=SCALE /BAR(PCT)", "position(summary.percent.count(x*y))", "",
            ""},
    Writing{"IGRAPH /COLOR=VAR(g) /Y=$pct /PIE", "position(summary.percent.count())", "", ""},
    Writing{"IGRAPH /X1=VAR(x) TYPE=SCALE /Y=$pct /HISTOGRAM CUM CURVE=ON",
            "position(summary.percent.count.cumulative(bin.rect(x)))", "density",
            "*IGRAPH HISTOGRAM CURVE=ON is not converted: a cumulative histogram is drawn without the curve.\n"},
    Writing{"IGRAPH /X1=VAR(x) TYPE=SCALE /HISTOGRAM CURVE=ON", "line(position(density.normal(x)))", "", ""}));

// X1START is a percentage of one bin width above the X1 axis minimum; binStart a value on
// which every bin edge lies.
#define HISTOGRAM "IGRAPH /X1=VAR(x) TYPE=SCALE "

// The start is MIN + X1START / 100 * WIDTH. For MIN=18, X1START=25 and WIDTH=5 that is 18 + 0.25 *
// 5 = 19.25; for MIN=-2, X1START=50 and WIDTH=.25 it is -2 + 0.125 = -1.875. At X1START=0 the
// width drops out, so MIN=-2.0 with NUM=8 still gives a start. At 25 percent with just a number of
// bins the width is not known, so the start is left out and a note says so. The part
// "bin.rect(x)))" shows that bin.rect got no further argument.
INSTANTIATE_TEST_SUITE_P(HistogramStart, GplWriting, ::testing::Values(
    Writing{HISTOGRAM "/HISTOGRAM X1START=0", "bin.rect(x)))", "binStart", ""},
    Writing{HISTOGRAM "/SCALERANGE=VAR(x) MIN=-2.0 /HISTOGRAM X1START=0 X1INTERVAL NUM=8",
            "bin.rect(x, binCount(8), binStart(-2.0))", "", ""},
    Writing{HISTOGRAM "/SCALERANGE=VAR(x) MIN=18 /HISTOGRAM X1START=25 X1INTERVAL WIDTH=5",
            "bin.rect(x, binWidth(5), binStart(19.25))", "", ""},
    Writing{HISTOGRAM "/SCALERANGE=VAR(x) MIN=-2 /HISTOGRAM X1START=50 X1INTERVAL WIDTH=.25",
            "binStart(-1.875)", "", ""},
    Writing{HISTOGRAM "/SCALERANGE=VAR(x) MIN=0.1 /HISTOGRAM X1START=20 X1INTERVAL WIDTH=0.1",
            "binStart(0.12)", "", ""},  // no trace of binary fractions
    Writing{HISTOGRAM "/SCALERANGE=VAR(x) MIN=0 /HISTOGRAM X1START=1 X1INTERVAL WIDTH=0.001",
            "binStart(0.00001)", "", ""},  // no exponent
    Writing{HISTOGRAM "/SCALERANGE=VAR(x) MIN=1e6 /HISTOGRAM X1START=10 X1INTERVAL WIDTH=1e6",
            "binStart(1100000)", "", ""},
    // The later range of the axis holds, and it has no minimum.
    Writing{HISTOGRAM "/SCALERANGE=VAR(x) MIN=5 /SCALERANGE=VAR(x) MAX=90 /HISTOGRAM X1START=0",
            "bin.rect(x)))", "binStart", ""},
    Writing{HISTOGRAM "/SCALERANGE=VAR(x) MIN=5 /HISTOGRAM X1START=25 X1INTERVAL NUM=4", "bin.rect(x, binCount(4))",
            "binStart",
            "*IGRAPH HISTOGRAM X1START=25 is not converted without a SCALERANGE minimum and X1INTERVAL WIDTH: "
            "the bins begin at the lowest value of the data.\n"}));

#undef HISTOGRAM

// METHOD=ORIGIN becomes a linear fit with noConstant(), and METHOD=MEAN a uniform smoother over
// the whole data, proportion(1). The notes on LLR repeat the settings as the command spells them,
// 1.00 and not 1, and list just those that were given. Without a kernel in the command the
// Gaussian one is expected. The first row includes the start and the line end of the statement, so
// nothing may be added to that line.
INSTANTIATE_TEST_SUITE_P(FitLines, GplWriting, ::testing::Values(
    Writing{SCATTER "/FITLINE METHOD=ORIGIN LINEAR LINE=MEFFECT",  // ungrouped: the one line
            "ELEMENT: line(position(smooth.linear(x*y, noConstant())))\n", "", ""},
    Writing{SCATTER "/FITLINE METHOD=MEAN", "line(position(smooth.mean.uniform(x*y, proportion(1))))", "", ""},
    Writing{SCATTER "/FITLINE METHOD=LLR NORMAL BANDWIDTH=FAST X1MULTIPLIER=1.00 X2MULTIPLIER=2 "
                    "INTERVAL(95)=INDIVIDUAL",
            "line(position(smooth.loess.gaussian(x*y)))", "",
            "*IGRAPH FITLINE METHOD=LLR is drawn with GPL's own bandwidth in place of BANDWIDTH=FAST, "
            "X1MULTIPLIER=1.00 and X2MULTIPLIER=2.\n"
            "*IGRAPH FITLINE INTERVAL(95)=INDIVIDUAL is not converted: no confidence band is drawn.\n"},
    Writing{SCATTER "/FITLINE METHOD=LLR", "smooth.loess.gaussian(x*y)", "",
            "*IGRAPH FITLINE METHOD=LLR is drawn with GPL's own bandwidth in place of that of the local "
            "regression.\n"},
    // A kernel GPL has no name for: its default kernel, and the note says so.
    Writing{SCATTER "/FITLINE METHOD=LLR TRICUBE X1MULTIPLIER=2", "line(position(smooth.loess(x*y)))", "",
            "*IGRAPH FITLINE METHOD=LLR is drawn as a loess smoother: GPL's default kernel and bandwidth "
            "replace kernel TRICUBE and X1MULTIPLIER=2.\n"},
    Writing{SCATTER "/FITLINE METHOD=REGRESSION LINEAR KEY=ON SPIKE=ON /X1LENGTH=3",
            "line(position(smooth.linear(x*y)))", "", ""}));  // looks alone need no note

// A reference line lies across the axis that shows its variable; what cannot be drawn is noted.
INSTANTIATE_TEST_SUITE_P(ReferenceLines, GplWriting, ::testing::Values(
    Writing{SCATTER "/REFLINE x 3 /REFLINE VAR(Y) -2.5 LABEL=ON",
            "  GUIDE: form.line(position(3, *))\n  GUIDE: form.line(position(*, -2.5), label(\"-2.5\"))\n",
            "", ""},
    Writing{"IGRAPH /X1=VAR(x) TYPE=SCALE /HISTOGRAM /REFLINE $count 40", "form.line(position(*, 40))", "", ""},
    Writing{"IGRAPH /X1=VAR(x) /Y=VAR(y) TYPE=SCALE /BAR /REFLINE y 7 SPIKE=ON /REFLINE x 2",
            "form.line(position(*, 7))", "position(2",
            "*IGRAPH REFLINE y 7 SPIKE=ON is not converted: the reference line is drawn without spikes.\n"
            "*IGRAPH REFLINE x 2 is not converted: x is on no scale axis of the chart.\n"},
    Writing{SCATTER "/PANEL VAR(p) /REFLINE x 3", "point(position(x*y*p))", "form.line",
            "*IGRAPH REFLINE x 3 is not converted: clustered charts and charts in panels are drawn without "
            "reference lines.\n"},
    Writing{SCATTER "/REFLINE x /REFLINE $pct 5", "point(position(x*y))", "form.line",
            "*IGRAPH REFLINE is not converted: no variable and value could be read from it, so no reference "
            "line is drawn.\n"
            "*IGRAPH REFLINE $pct 5 is not converted: $pct is on no scale axis of the chart.\n"}));

// GPL names begin with a letter, hold letters, digits and underscores, and differ from
// every other name in the program (without regard to case); name("...") keeps the spelling.
INSTANTIATE_TEST_SUITE_P(Names, GplWriting, ::testing::Values(
    Writing{"IGRAPH /X1=VAR(@salary) TYPE=SCALE /Y=VAR(salary) TYPE=SCALE /SCATTER",
            "DATA: v_salary=col(source(s), name(\"@salary\"))", "DATA: _salary", ""},
    Writing{"IGRAPH /X1=VAR(@x) TYPE=SCALE /Y=VAR(v_x) TYPE=SCALE /SCATTER",
            "ELEMENT: point(position(v_x_2*v_x))", "", ""},
    Writing{"IGRAPH /X1=VAR(a.b) /Y=VAR(A_B) TYPE=SCALE /PANEL VAR(S) /BAR",
            "summary.mean(a_b_2*A_B*S_2)", "", ""},
    Writing{"IGRAPH /X1=VAR($casenum) TYPE=SCALE /Y=VAR(#y) TYPE=SCALE /SCATTER",
            "point(position(v_casenum*v_y))", "", ""}));

#undef SCATTER

// A command that can be read but not converted, with the full text of the message it must give.
struct Refusal {
    const char* command;
    const char* message;
};

// Needed apart from the one for Writing, because GoogleTest picks the function by the parameter's
// type.
void PrintTo(const Refusal& c, std::ostream* out) { *out << c.command; }

// A separate fixture, because a refusal is checked in the opposite way: an error message must be
// there and the GPL must not.
class GplRefusal : public ::testing::TestWithParam<Refusal> {};

// The message is compared whole, so a second message added to the first would fail the row.
TEST_P(GplRefusal, GivesOneMessage) {
    const Refusal& c = GetParam();
    ReadResult r = Read(c.command);
    // The command itself must be read without trouble; otherwise the refusal would come from the
    // reader and say nothing about the writer.
    ASSERT_TRUE(r.valid) << c.command;
    iGraphSpec& spec = *r.reader->GetSettings();
    gplGenerator generator(&spec, nullptr, nullptr);
    // A refused chart gives a single line end and nothing else, so no half-written program is left
    // in the output.
    EXPECT_EQ(generator.getGPL(), "\n") << c.command;
    EXPECT_EQ(spec.errorMessage(), c.message) << c.command;
}

// The second row names neither a function nor a type and must give the same message as the first,
// which pins down both defaults. SUM fails on $count because a count has no variable behind it.
// NLT is refused even with a scale variable, so there the function itself is the reason.
INSTANTIATE_TEST_SUITE_P(Summaries, GplRefusal, ::testing::Values(
    Refusal{"IGRAPH /X1=VAR(x) /Y=VAR(y) /BAR(MEAN)",
            "*IGRAPH summary function MEAN of the categorical variable y can't be converted!"},
    Refusal{"IGRAPH /X1=VAR(x) /Y=VAR(y) /LINE",  // MEAN by default, Y categorical by default
            "*IGRAPH summary function MEAN of the categorical variable y can't be converted!"},
    Refusal{"IGRAPH /X1=VAR(x) /Y=$count /BAR(SUM)",
            "*IGRAPH summary function SUM has no variable to summarise, and can't be converted!"},
    Refusal{"IGRAPH /X1=VAR(x) /Y=VAR(y) TYPE=SCALE /BAR(NLT)",
            "*IGRAPH summary function NLT can't be converted!"}));

// The limits of the confidence level are themselves refused: CI(0) and CI(100) both fail, while
// CI(99.5) is converted in the Statistics suite. METHOD=NONE is no error in the fit line as such;
// it leaves the chart without any element, and the message is about that.
INSTANTIATE_TEST_SUITE_P(Elements, GplRefusal, ::testing::Values(
    Refusal{"IGRAPH /X1=VAR(x) /HISTOGRAM", "*IGRAPH HISTOGRAM needs a scale X1 variable, and can't be converted!"},
    Refusal{"IGRAPH /X1=VAR(x) TYPE=SCALE /Y=VAR(y) TYPE=SCALE /HISTOGRAM",
            "*IGRAPH HISTOGRAM with a Y variable can't be converted!"},
    Refusal{"IGRAPH /X1=VAR(x) /Y=VAR(y) /BOX", "*IGRAPH BOX needs a scale Y variable, and can't be converted!"},
    Refusal{"IGRAPH /X1=VAR(x) /Y=VAR(y) TYPE=SCALE /FITLINE",
            "*IGRAPH FITLINE needs a scale X1 variable, and can't be converted!"},
    Refusal{"IGRAPH /X1=VAR(x) TYPE=SCALE /Y=VAR(y) TYPE=SCALE /FITLINE METHOD=REGRESSION CUBIC",
            "*IGRAPH FITLINE METHOD=REGRESSION CUBIC can't be converted!"},
    Refusal{"IGRAPH /X1=VAR(x) TYPE=SCALE /Y=VAR(y) TYPE=SCALE /FITLINE METHOD=NONE",
            "*IGRAPH chart has no element that can be drawn, and can't be converted!"},
    Refusal{"IGRAPH /X1=VAR(x) /Y=VAR(y) TYPE=SCALE /ERRORBAR CI(100)", "*IGRAPH ERRORBAR CI(100) can't be converted!"},
    Refusal{"IGRAPH /X1=VAR(x) /Y=VAR(y) TYPE=SCALE /ERRORBAR CI(0)", "*IGRAPH ERRORBAR CI(0) can't be converted!"},
    Refusal{"IGRAPH /X1=VAR(x) /Y=VAR(y) TYPE=SCALE /ERRORBAR SE(-1)", "*IGRAPH ERRORBAR SE(-1) can't be converted!"}));

INSTANTIATE_TEST_SUITE_P(Histograms, GplRefusal, ::testing::Values(
    Refusal{"IGRAPH /X1=VAR(x) TYPE=SCALE /HISTOGRAM X1START=-5",
            "*IGRAPH HISTOGRAM X1START=-5 is not a percentage from 0 to 99, and can't be converted!"},
    Refusal{"IGRAPH /X1=VAR(x) TYPE=SCALE /HISTOGRAM X1START=99.5",
            "*IGRAPH HISTOGRAM X1START=99.5 is not a percentage from 0 to 99, and can't be converted!"}));

// The three rows below reach a 3-D chart by different ways, an X2 axis, COORDINATE=THREE and
// EFFECT=THREE, and must all give this one message.
#define THREE_D "*IGRAPH 3-D charts can't be converted: rewrite this one as a 2-D chart, or with GGRAPH by hand."

// In the second row a pie stands together with a bar, which the Layout suite shows to be a refusal
// of its own. Getting the 3-D message there proves which check comes first.
INSTANTIATE_TEST_SUITE_P(ThreeDimensional, GplRefusal, ::testing::Values(
    Refusal{"IGRAPH /X1=VAR(x) TYPE=SCALE /Y=VAR(y) TYPE=SCALE /X2=VAR(z) TYPE=SCALE /SCATTER", THREE_D},
    Refusal{"IGRAPH /X1=VAR(x) /COORDINATE=THREE /PIE /BAR", THREE_D},  // before any other refusal
    Refusal{"IGRAPH /X1=VAR(x) /EFFECT=THREE /BAR", THREE_D}));

#undef THREE_D

// Several rows are pairs of features that are refused in combination: a pie with another element
// or in panels, clustering with panels, COLOR together with STYLE. Where a row could break more
// than one rule, the expected message also fixes which one is reported, so reordering the writer's
// checks can change these results.
INSTANTIATE_TEST_SUITE_P(Layout, GplRefusal, ::testing::Values(
    Refusal{"IGRAPH /X1=VAR(x) /PIE /BAR", "*IGRAPH PIE together with other elements can't be converted!"},
    Refusal{"IGRAPH /X1=VAR(x) /PANEL VAR(p) /PIE", "*IGRAPH PIE in panels can't be converted!"},
    Refusal{"IGRAPH /X1=VAR(x) /COLOR=VAR(g) /PIE",
            "*IGRAPH PIE with different X1 and COLOR variables can't be converted!"},
    Refusal{"IGRAPH /X1=VAR(x) /COLOR=VAR(g) /BAR /LINE",
            "*IGRAPH clustered elements together with unclustered ones can't be converted!"},
    Refusal{"IGRAPH /X1=VAR(x) /COLOR=VAR(g) /PANEL VAR(p) /BAR",
            "*IGRAPH clustered elements in panels can't be converted!"},
    Refusal{"IGRAPH /X1=VAR(x) /COLOR=VAR(g) /STYLE=VAR(s) /BAR",
            "*IGRAPH clustering by both COLOR and STYLE can't be converted!"},
    Refusal{"IGRAPH /X1=VAR(x) /PANEL VAR(a b c) /BAR",
            "*IGRAPH PANEL with more than two variables can't be converted!"},
    Refusal{"IGRAPH /X1=VAR(x) /COLOR=VAR(g) TYPE=SCALE STACK /BAR",
            "*IGRAPH grouping by the scale variable g can't be converted!"}));

// SCALERANGE must name something shown on a scale axis, and CATORDER something categorical. In the
// first row x is on the axis but categorical; in the second the axis shows $pct, so a range for
// $count does not apply to it. The last row is the reverse case, an order asked for a scale
// variable.
INSTANTIATE_TEST_SUITE_P(RangesAndOrders, GplRefusal, ::testing::Values(
    Refusal{"IGRAPH /X1=VAR(x) /SCALERANGE=VAR(x) MIN=0 /BAR",
            "*IGRAPH SCALERANGE of x names no scale axis of the chart, and can't be converted!"},
    Refusal{"IGRAPH /X1=VAR(x) /Y=$pct /SCALERANGE=$count MAX=9 /BAR",
            "*IGRAPH SCALERANGE of $count names no scale axis of the chart, and can't be converted!"},
    Refusal{"IGRAPH /X1=VAR(x) /SUMMARYVAR=VAR(v) /SCALERANGE=VAR(v) MAX=9 /BAR",  // counted, not summarised
            "*IGRAPH SCALERANGE of v names no scale axis of the chart, and can't be converted!"},
    Refusal{"IGRAPH /X1=VAR(x) TYPE=SCALE /Y=VAR(y) TYPE=SCALE /CATORDER VAR(x) (COUNT) /SCATTER",
            "*IGRAPH CATORDER of x names no categorical variable of the chart, and can't be converted!"}));

}  // namespace
