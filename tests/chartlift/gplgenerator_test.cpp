// The GPL writer's refusals: each chart it cannot express gives one message and no GPL.
#include <gtest/gtest.h>

#include "chartlift/gplgenerator.h"
#include "readhelper.h"

namespace {

struct Refusal {
    const char* command;
    const char* message;
};

void PrintTo(const Refusal& c, std::ostream* out) { *out << c.command; }

class GplRefusal : public ::testing::TestWithParam<Refusal> {};

TEST_P(GplRefusal, GivesOneMessage) {
    const Refusal& c = GetParam();
    ReadResult r = Read(c.command);
    ASSERT_TRUE(r.valid) << c.command;
    iGraphSpec& spec = *r.reader->GetSettings();
    gplGenerator generator(&spec, nullptr, nullptr);
    EXPECT_EQ(generator.getGPL(), "\n") << c.command;
    EXPECT_EQ(spec.errorMessage(), c.message) << c.command;
}

INSTANTIATE_TEST_SUITE_P(Summaries, GplRefusal, ::testing::Values(
    Refusal{"IGRAPH /X1=VAR(x) /Y=VAR(y) /BAR(MEAN)",
            "*IGRAPH summary function MEAN of the categorical variable y can't be converted!"},
    Refusal{"IGRAPH /X1=VAR(x) /Y=VAR(y) /LINE",  // MEAN by default, Y categorical by default
            "*IGRAPH summary function MEAN of the categorical variable y can't be converted!"},
    Refusal{"IGRAPH /X1=VAR(x) /Y=$count /BAR(SUM)",
            "*IGRAPH summary function SUM has no variable to summarise, and can't be converted!"},
    Refusal{"IGRAPH /X1=VAR(x) /Y=VAR(y) TYPE=SCALE /BAR(NLT)",
            "*IGRAPH summary function NLT can't be converted!"}));

INSTANTIATE_TEST_SUITE_P(Elements, GplRefusal, ::testing::Values(
    Refusal{"IGRAPH /X1=VAR(x) /HISTOGRAM", "*IGRAPH HISTOGRAM needs a scale X1 variable, and can't be converted!"},
    Refusal{"IGRAPH /X1=VAR(x) TYPE=SCALE /Y=VAR(y) TYPE=SCALE /HISTOGRAM",
            "*IGRAPH HISTOGRAM with a Y variable can't be converted!"},
    Refusal{"IGRAPH /X1=VAR(x) /Y=VAR(y) /BOX", "*IGRAPH BOX needs a scale Y variable, and can't be converted!"},
    Refusal{"IGRAPH /X1=VAR(x) /Y=VAR(y) TYPE=SCALE /FITLINE",
            "*IGRAPH FITLINE needs a scale X1 variable, and can't be converted!"},
    Refusal{"IGRAPH /X1=VAR(x) TYPE=SCALE /Y=VAR(y) TYPE=SCALE /FITLINE METHOD=REGRESSION CUBIC",
            "*IGRAPH FITLINE METHOD=REGRESSION CUBIC can't be converted!"}));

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
