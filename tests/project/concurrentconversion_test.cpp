// Conversions on several threads at once give exactly what one conversion alone gives: nothing
// mutable is shared between them (the TABLES command object, the error record, the warnings).
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "converter.h"

namespace {

// Converted and failing TABLES commands (each failure leaves an error record behind) and IGRAPH.
const char* const kSyntax =
    "GET FILE='survey.sav'.\n"
    "TABLES /TABLE sex BY region /STATISTICS COUNT MEAN(income).\n"
    "TABLES /FORMAT ZERO /TABLE a\nb /MISSING INCLUDE.\n"
    "TABLES /MRGROUP $q 'Questions' q1 q2 q3 /TABLE $q BY sex /TITLE 'Multiple'.\n"
    "TABLES\n  /TABLE a BY b\n  /TITLE x.\n"
    "IGRAPH /VIEWNAME='Bars' /X1=VAR(region) TYPE=CATEGORICAL /Y=$count /BAR.\n"
    "IGRAPH /X1=VAR(x) /BAR /ZAP=1.\n"
    "TABLES /OBSERVATION a TO d /TABLE x BY y.\n"
    "FREQUENCIES sex.\n";

struct Result {
    std::string output;
    ConversionRecord record;
};

// Long enough that the threads' conversions overlap many times over.
std::string Syntax() {
    std::string text;
    for (int i = 0; i < 40; ++i) text += kSyntax;
    return text;
}

Result Convert(bool batch) {
    std::istringstream input(Syntax());
    std::ostringstream output;
    ConvertOptions options;
    options.batch = batch;
    Result result;
    result.record = ConvertSyntax(input, output, options);
    result.output = output.str();
    return result;
}

void ExpectSame(const Result& a, const Result& b) {
    EXPECT_EQ(a.output, b.output);
    ASSERT_EQ(a.record.commands.size(), b.record.commands.size());
    for (std::size_t i = 0; i < a.record.commands.size(); ++i) {
        const CommandOutcome& x = a.record.commands[i];
        const CommandOutcome& y = b.record.commands[i];
        EXPECT_EQ(x.converted, y.converted) << i;
        EXPECT_EQ(x.diagnostics, y.diagnostics) << i;
        EXPECT_EQ(x.replacement, y.replacement) << i;
        EXPECT_EQ(x.problemLine, y.problemLine) << i;
        EXPECT_EQ(x.problemColumn, y.problemColumn) << i;
    }
}

}  // namespace

TEST(ConcurrentConversion, EveryThreadGetsTheResultOfAConversionAlone) {
    const Result alone = Convert(false);
    ASSERT_EQ(alone.record.commands.size(), 7u * 40);
    EXPECT_GT(alone.record.counts.tablesConverted, 0);
    EXPECT_GT(alone.record.counts.tablesFailed, 0);
    EXPECT_GT(alone.record.counts.igraphConverted, 0);
    EXPECT_GT(alone.record.counts.igraphFailed, 0);

    const int threads = 8, rounds = 3;
    std::vector<std::vector<Result>> results(threads);
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t)
        pool.emplace_back([&, t] {
            for (int r = 0; r < rounds; ++r) results[t].push_back(Convert(false));
        });
    for (std::thread& t : pool) t.join();
    for (const auto& perThread : results)
        for (const Result& result : perThread) ExpectSame(alone, result);
}
