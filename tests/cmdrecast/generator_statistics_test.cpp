// Summary functions, percentage bases and statistics lists.
#include <gtest/gtest.h>

#include "generator_treebuilder.h"
#include "summarystatistics.h"

namespace {

// Three letters at the start of the name are enough, so MEA and MEANS both give MEAN, while ME is
// too short and GEOMEAN does not start with them.
TEST(LookupFunctionTest, MatchesThreeLetterPrefixes) {
    // When a base is given twice the later one counts: TB_QUALIFIED followed by SP_ALL gives
    // TOTALN. A later TB_GBASE without an operand likewise takes the result back to
    // RESPONSES.COUNT.
    const struct {
        const char* globals;
        const char* name;
        bool hasResponseSet;
        const char* ctablesName;
        // Not derivable from the CTABLES name: VALIDN is S for VPCT but C for CPCT. An unknown
        // name gives 0 together with an empty name.
        char kind;
        bool isPercent;
    } cases[] = {
        {"", "MEAN", false, "MEAN", 'S', false},
        {"", "MEANS", false, "MEAN", 'S', false},
        {"", "MEA", false, "MEAN", 'S', false},
        {"", "ME", false, "", 0, false},
        {"", "GEOMEAN", false, "", 0, false},
        {"", "VAR", false, "VARIANCE", 'S', false},
        {"", "VPCT", false, "VALIDN", 'S', true},
        {"", "CASES", false, "RESPONSES", 'R', false},
        {"", "HPTILE", false, "PTILE", 'S', false},
        {"", "SPCT", false, "SUM", 'S', true},
        {"", "CPCT", false, "VALIDN", 'C', true},
        {"TB_BASE(TB_ANSWERING)", "CPCT", false, "VALIDN", 'C', true},
        {"TB_BASE(TB_QUALIFIED)", "CPCT", false, "COUNT", 'C', true},
        {"TB_BASE(TB_QUALIFIED),TB_BASE(SP_ALL)", "CPCT", false, "TOTALN", 'C', true},
        {"TB_BASE(SP_ALL)", "CPCT", true, "COUNT", 'C', true},
        {"TB_GBASE(TB_RESPONSES)", "CPCT", true, "COUNT.RESPONSES", 'C', true},
        {"", "CSPCT", false, "RESPONSES.COUNT", 'R', true},
        {"TB_GBASE(TB_RESPONSES)", "RPCT", false, "RESPONSES", 'R', true},
        {"TB_GBASE(TB_RESPONSES),TB_GBASE", "RPCT", false, "RESPONSES.COUNT", 'R', true},
    };
    for (const auto& c : cases) {
        // The function lookup gets the table node alone and finds the base settings through the
        // tree, so the command must live as long as the call.
        auto command = BuildCommand(c.globals, {"TB_TABLE(a)"});
        FunctionInfo info =
            LookupFunction(c.name, c.hasResponseSet, command->GetChild(1)->GetChild(0));
        EXPECT_EQ(c.ctablesName, info.name) << c.globals << " " << c.name;
        EXPECT_EQ(c.kind, info.kind) << c.name;
        EXPECT_EQ(c.isPercent, info.isPercent) << c.name;
    }
}

TEST(PercentBasesTest, CombinesTheAnswersOfEveryDimension) {
    const struct {
        const char* term;
        // The dimension of the term, counted from 1. Its own slot in otherDimensions is empty,
        // since the term already stands for it.
        int summaryDim;
        const char* bases;
        const char* otherDimensions;
        // Flags are bits that can be joined. In the stack sex+age with base sex, the sex term
        // gives kRowPercent as it does alone, and the age term adds kLayerPercent.
        unsigned flags;
    } cases[] = {
        {"region", 2, "sex", "TBI_GENERICLIST(sex,-,-)", kRowPercent},
        {"region", 2, "region", "TBI_GENERICLIST(sex,-,-)", kColumnPercent},
        {"region", 2, nullptr, "TBI_GENERICLIST(sex,-,-)", TBTR_TABPCT},
        {"region", 2, "sex", "TBI_GENERICLIST(sex,-,year)", TBTR_TABPCT},
        {"region", 2, "year", "TBI_GENERICLIST(sex,-,year)", kLayerPercent},
        {"SP_GREATERTHAN(a,region)", 2, "a", "TBI_GENERICLIST(sex,-,-)", kColumnPercent},
        {"region", 2, "sex", "TBI_GENERICLIST(SP_GREATERTHAN(x,sex),-,-)", kRowPercent},
        // A stack whose terms answer differently takes both answers.
        {"region", 2, "sex", "TBI_GENERICLIST(SP_PLUS(sex,age),-,-)", kRowPercent | kLayerPercent},
        {"region", 1, "sex", "TBI_GENERICLIST(-,SP_PLUS(sex,age),-)",
         kColumnPercent | kLayerPercent},
    };
    for (const auto& c : cases) {
        auto term = BuildTree(c.term);
        auto other = BuildTree(c.otherDimensions);
        std::unique_ptr<TbTrParseNode> bases;
        // Without bases the pointer stays null, which means a percentage of the whole table.
        if (c.bases != nullptr) bases = BuildTree(std::string("TBI_VARLIST(") + c.bases + ")");
        EXPECT_EQ(c.flags, PercentBases(term.get(), c.summaryDim, bases.get(), other.get()))
            << c.term << " : " << (c.bases ? c.bases : "");
    }
}

}  // namespace
