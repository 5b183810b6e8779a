// Table expression normalisation: keyword removal, expansion into sums of nests, set names,
// the statistics dimension and magnet variables.
#include <gtest/gtest.h>

#include "ctablesgenerator.h"
#include "generator_treebuilder.h"
#include "generatorlookup.h"
#include "parsetree.h"
#include "tableexpression.h"

namespace {

// Nesting is multiplied out over stacking, so the result is either one term or a flat SP_PLUS of
// terms. The leftmost operand varies slowest: (a+b)>(c+d) gives a>c, a>d, b>c, b>d in that order.
// Nested operators of the same kind are merged on the way, as in x>((a>(b+c))+d), whose first term
// is the flat x>a>b.
TEST(ExpandDimensionTest, DistributesNestingOverStacking) {
    const struct {
        const char* dimension;
        const char* expanded;
    } cases[] = {
        {"a", "a"},
        {"SP_PLUS(a,SP_GREATERTHAN(b,c))", "SP_PLUS(a,SP_GREATERTHAN(b,c))"},
        {"SP_GREATERTHAN(a,SP_PLUS(b,c),d)",
         "SP_PLUS(SP_GREATERTHAN(a,b,d),SP_GREATERTHAN(a,c,d))"},
        {"SP_GREATERTHAN(SP_PLUS(a,b),c)", "SP_PLUS(SP_GREATERTHAN(a,c),SP_GREATERTHAN(b,c))"},
        {"SP_GREATERTHAN(SP_PLUS(a,b),SP_PLUS(c,d))",
         "SP_PLUS(SP_GREATERTHAN(a,c),SP_GREATERTHAN(a,d),SP_GREATERTHAN(b,c),SP_GREATERTHAN(b,d)"
         ")"},
        {"SP_GREATERTHAN(x,SP_PLUS(SP_GREATERTHAN(a,SP_PLUS(b,c)),d))",
         "SP_PLUS(SP_GREATERTHAN(x,a,b),SP_GREATERTHAN(x,a,c),SP_GREATERTHAN(x,d))"},
        // Total markers travel with every copy of their variable.
        {"SP_GREATERTHAN(a(-,TBI_FTOTALVAR:t),SP_PLUS(b,c))",
         "SP_PLUS(SP_GREATERTHAN(a(-,TBI_FTOTALVAR:t),b),SP_GREATERTHAN(a(-,TBI_FTOTALVAR:t),c))"},
    };
    for (const auto& c : cases) {
        auto dimension = BuildTree(c.dimension);
        auto expanded = ExpandDimension(dimension.get());
        EXPECT_EQ(c.expanded, DumpTreeCompact(expanded.get())) << c.dimension;
        // Dumped only after the expansion, so a subtree moved out of the input instead of copied
        // would show up here.
        EXPECT_EQ(c.dimension, DumpTreeCompact(dimension.get())) << "the input is left alone";
    }
    // A null pointer stands for an empty dimension slot and expands to null.
    EXPECT_EQ(nullptr, ExpandDimension(nullptr));
}

// The count is worked out from the unexpanded tree and has to agree with what ExpandDimension
// would build. For a>(b+c)>d that is two terms of three variables each, 2 + 6 = 8; for
// x>((a>(b+c))+d) it is three terms with 3, 3 and 2 variables, 3 + 8 = 11.
TEST(ExpandDimensionTest, SizeIsKnownBeforeExpanding) {
    const struct {
        const char* dimension;
        std::uint64_t size;  // terms plus the variables in them
    } cases[] = {
        {"a", 2},
        {"SP_PLUS(a,SP_GREATERTHAN(b,c))", 5},
        {"SP_GREATERTHAN(a,SP_PLUS(b,c),d)", 8},
        {"SP_GREATERTHAN(SP_PLUS(a,b),SP_PLUS(c,d))", 12},
        {"SP_GREATERTHAN(x,SP_PLUS(SP_GREATERTHAN(a,SP_PLUS(b,c)),d))", 11},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.size, ExpandedNodeCount(BuildTree(c.dimension).get())) << c.dimension;
    // An empty slot counts as nothing, whereas a lone variable counts 2, one for the term and one
    // for itself.
    EXPECT_EQ(0u, ExpandedNodeCount(nullptr));

    // Sixty nested pairs would be 2^60 nests: counted at once, well past the limit.
    std::string nest = "SP_GREATERTHAN(";
    // The 2^60 terms hold 60 variables each, so the full count is 61 * 2^60, more than 64 bits can
    // hold. That is why the check below asks only for a result above the limit and not for an
    // exact number.
    for (int i = 0; i < 60; ++i) nest += std::string(i ? "," : "") + "SP_PLUS(a,b)";
    EXPECT_GT(ExpandedNodeCount(BuildTree(nest + ")").get()), kMaxExpandedNodes);
}

TEST(ExpandDimensionTest, GrowsWithItsOutput) {
    // 100 stacked variables nested in 100 stacked variables: 10 000 nests of two.
    std::string rows = "SP_PLUS(", columns = "SP_PLUS(";
    for (int i = 0; i < 100; ++i) {
        rows += (i ? ",r" : "r") + std::to_string(i);
        columns += (i ? ",c" : "c") + std::to_string(i);
    }
    // The source tree is a temporary that is gone after this statement, so the terms read below
    // must own their nodes and not point into it.
    auto expanded =
        ExpandDimension(BuildTree("SP_GREATERTHAN(" + rows + ")," + columns + "))").get());
    // Stops the test on a wrong count, because the fixed child positions below would then be
    // meaningless. Row i with column j is term i * 100 + j, so term 99 is still r0 and term 100
    // starts r1.
    ASSERT_EQ(10000u, expanded->GetChildCount());
    EXPECT_EQ("SP_GREATERTHAN(r0,c99)", DumpTreeCompact(expanded->GetChild(99)));
    EXPECT_EQ("SP_GREATERTHAN(r1,c0)", DumpTreeCompact(expanded->GetChild(100)));
}

// Expressions nest as deeply as the parser's stack allows (a few thousand levels): expanding
// and writing them must not exhaust the C++ stack, with or without sanitizers.
std::unique_ptr<TbTrParseNode> DeepChain(int depth) {
    // v1 > (v2 + (v3 > (v4 + ... (vN + x))))
    std::unique_ptr<TbTrParseNode> chain = BuildTree("x");
    // Builds from the inside out, so the loop counts down and v1 ends up outermost. Odd levels
    // nest and even levels stack: depth 2 first makes v2+x and then v1>(v2+x). The chain is moved
    // into its new parent, so no level is ever copied.
    for (int i = depth; i > 0; --i) {
        auto op = std::make_unique<TbTrParseNode>(i % 2 ? SP_GREATERTHAN : SP_PLUS, nullptr);
        op->AppendChild(BuildTree("v" + std::to_string(i)));
        op->AppendChild(std::move(chain));
        chain = std::move(op);
    }
    return chain;
}

// Must be even, so that the innermost operator is the SP_PLUS over v3300 and x. The length of the
// last term and the closing text expected below depend on it.
const int kParserDepthLimit = 3300;

TEST(ExpandDimensionTest, ExpandsDeeplyNestedExpressions) {
    auto expanded = ExpandDimension(DeepChain(kParserDepthLimit).get());
    // Each of the 1650 stacking levels closes one term with its even variable, and x closes one
    // more, which makes 1651.
    const std::uint32_t terms = kParserDepthLimit / 2 + 1;
    ASSERT_EQ(SP_PLUS, expanded->GetNodeType());
    ASSERT_EQ(terms, expanded->GetChildCount());
    EXPECT_EQ("SP_GREATERTHAN(v1,v2)", DumpTreeCompact(expanded->GetChild(0)));
    const TbTrParseNode* last = expanded->GetChild(terms - 1);
    // The last term takes all 1650 odd variables and then x, so its length happens to equal the
    // number of terms.
    EXPECT_EQ(terms, last->GetChildCount());
    EXPECT_EQ("x", DumpTreeCompact(last->GetChild(terms - 1)));
}

TEST(EmitDimensionTest, WritesDeeplyNestedExpressions) {
    auto command = BuildCommand("", {"TB_TABLE(a,y)"});
    // Child 0 of the command holds the globals, so child 1 is the first table group and its child
    // 0 the TB_TABLE node.
    TbTrParseNode* table = command->GetChild(1)->GetChild(0);
    // The deep chain replaces the placeholder a afterwards, because BuildTree reads its text
    // recursively, one call per level.
    table->ReplaceChild(0, DeepChain(kParserDepthLimit));
    std::string text;
    ASSERT_TRUE(ConvertTablesCommand(command.get(), text));
    EXPECT_NE(std::string::npos, text.find("/TABLE v1[C]>(v2[C]+(v3[C]>(v4[C]+("));
    // The line wraps between the last plus sign and x, so the expected text contains the break and
    // its two-blank indentation.
    EXPECT_NE(std::string::npos, text.find("(v3300[C]+\n  x[C])))"));
    EXPECT_NE(std::string::npos, text.find(") BY y[C]\n"));
}

TEST(RemoveKeywordTest, RemovesKeywordsAndCollapsesOperators) {
    const struct {
        const char* table;
        int keyword;
        // Result: 0 if the keyword is absent, 1 to 3 for the one dimension that held it, and 4
        // when it stood in two dimensions, as in the last case. A dimension left with nothing
        // becomes an empty slot.
        int dimension;
        const char* after;
    } cases[] = {
        {"TB_TABLE(a,b)", TB_STATISTICS, 0, "TB_TABLE(a,b)"},
        {"TB_TABLE(SP_PLUS(a,TB_STATISTICS))", TB_STATISTICS, 1, "TB_TABLE(a)"},
        {"TB_TABLE(a,TB_STATISTICS)", TB_STATISTICS, 2, "TB_TABLE(a,-)"},
        {"TB_TABLE(a,b,SP_PLUS(TB_LABELS,c,TB_LABELS))", TB_LABELS, 3, "TB_TABLE(a,b,c)"},
        {"TB_TABLE(SP_GREATERTHAN(a,SP_PLUS(b,TB_LABELS),c))", TB_LABELS, 1,
         "TB_TABLE(SP_GREATERTHAN(a,b,c))"},
        // An operand that takes the place of its operator joins an enclosing one of its kind.
        {"TB_TABLE(SP_PLUS(a,SP_GREATERTHAN(SP_PLUS(b,c),TB_LABELS),d))", TB_LABELS, 1,
         "TB_TABLE(SP_PLUS(a,b,c,d))"},
        {"TB_TABLE(SP_PLUS(a,TB_STATISTICS),SP_PLUS(b,TB_STATISTICS))", TB_STATISTICS, 4,
         "TB_TABLE(a,b)"},
    };
    for (const auto& c : cases) {
        auto table = BuildTree(c.table);
        // The keyword is removed from the tree in place, so the same tree is dumped afterwards.
        EXPECT_EQ(c.dimension, RemoveKeywordFromDimensions(table.get(), c.keyword)) << c.table;
        EXPECT_EQ(c.after, DumpTreeCompact(table.get())) << c.table;
    }
}

// The limit of eight bytes includes the dollar sign, which is added only if the name lacks it. A
// cut never splits a UTF-8 letter: abcdef plus a two-byte letter would need nine bytes, so the
// whole letter goes and seven bytes remain.
TEST(MakeSetNameTest, PrefixesAndCutsToEightBytes) {
    const struct {
        const char* name;
        const char* setName;
    } cases[] = {
        {"$prob", "$prob"},
        {"prob", "$prob"},
        {"problems", "$problem"},
        {"abcdefg", "$abcdefg"},
        {"abcde\xC3\xA9", "$abcde\xC3\xA9"},  // seven bytes: kept whole
        {"abcdef\xC3\xA9", "$abcdef"},        // the two-byte letter would pass byte 8
    };
    for (const auto& c : cases) EXPECT_EQ(c.setName, MakeSetName(c.name)) << c.name;
}

// The summary dimension and the magnet variable of each of its terms, for tables over the
// declarations OBSERVATION salary AGE, MRGROUP prob, FTOTAL tot.
TEST(StatisticsDimensionTest, ChoosesDimensionAndMagnets) {
    // AGE is declared in capitals but used as age in a case below, so declarations must match
    // regardless of case.
    const char* globals =
        "TB_OBSERVATION(TBI_VARLIST(salary,AGE)),TB_MRGROUP(prob,TBI_VARLIST(p1,p2)),"
        "TB_FTOTAL(tot)";
    // A scale variable, or a variable named in the statistics, decides the dimension. Otherwise
    // the second dimension is taken if filled, then the first, then the third. Within a term the
    // magnet is the scale variable or the response set if there is one, else the innermost
    // variable.
    const struct {
        const char* group;
        int summaryDim;
        const char* magnets;  // of the summary dimension's terms, after expansion
    } cases[] = {
        {"TB_TABLE(a)", 1, "a"},
        {"TB_TABLE(a,b)", 2, "b"},
        {"TB_TABLE(-,-,c)", 3, "c"},
        {"TB_TABLE(a,-,c)", 1, "a"},
        {"TB_TABLE(salary,b)", 1, "salary"},
        {"TB_TABLE(a,b,age)", 3, "age"},
        {"TB_TABLE(a,b),TB_STATISTICS(TBI_FULLSTATFUNCTION(-,TBI_STATFUNCTION:MEAN,"
         "TBI_GENERICLIST(TBI_STATFUNCARG(a,-,-))))",
         1, "a"},
        {"TB_TABLE(SP_GREATERTHAN(region,salary,dept),b)", 1, "salary"},
        {"TB_TABLE(x,SP_GREATERTHAN(sex,SP_PLUS(agecat,educ)))", 2, "agecat educ"},
        {"TB_TABLE(x,SP_GREATERTHAN(prob,sex))", 2, "prob"},
        {"TB_TABLE(x,SP_GREATERTHAN(a,b))", 2, "b"},
    };
    for (const auto& c : cases) {
        auto command = BuildCommand(globals, {c.group});
        TbTrParseNode* table = command->GetChild(1)->GetChild(0);
        // Only the table node is passed, yet the answer depends on the globals and on a sibling
        // TB_STATISTICS. The table must therefore stay attached to its command while this runs.
        int summaryDim = ChooseStatisticsDimension(table, TotalsTable());
        EXPECT_EQ(c.summaryDim, summaryDim) << c.group;
        // Dimensions count from 1 and child slots from 0.
        auto expanded =
            ExpandDimension(table->GetChild(static_cast<std::uint32_t>(summaryDim - 1)));
        std::string magnets;
        // With stacking each child is one term; without it the expanded node is itself the only
        // term.
        if (expanded->GetNodeType() == SP_PLUS) {
            for (std::uint32_t i = 0; i < expanded->GetChildCount(); ++i)
                magnets += (i ? " " : "") +
                           NameAsWritten(FindMagnetVariable(expanded->GetChild(i), table));
        } else {
            magnets = NameAsWritten(FindMagnetVariable(expanded.get(), table));
        }
        EXPECT_EQ(c.magnets, magnets) << c.group;
    }
}

}  // namespace
