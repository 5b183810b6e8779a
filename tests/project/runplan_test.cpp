// The run plan resolved from a project command line: what each mode and option comes to.
#include "runplan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Parses the arguments and resolves them with a fixed current folder and six processors, so the
// expected plans do not depend on the machine. A failed parse is recorded with EXPECT_TRUE because
// gtest's ASSERT macros cannot be used in a function that returns a value; the plan is then still
// resolved from whatever was read.
RunPlan PlanOf(const std::vector<std::string>& args) {
    ProjectOptions options;
    std::string error;
    EXPECT_TRUE(ParseProjectOptions(args, options, error)) << error;
    return ResolveRunPlan(options, "/here", 6);
}

TEST(RunPlan, ResolvesEachModeOnce) {
    const RunPlan convert = PlanOf({"/b", "--output-dir", "out", "--only=igraph", "src", "--report", "-"});
    EXPECT_EQ(convert.mode, OutputMode::kConvert);
    EXPECT_EQ(convert.outputDir, "out");
    EXPECT_TRUE(convert.conversion.batch);
    EXPECT_FALSE(convert.conversion.keepLayout);
    // Naming igraph in --only turns the tables off; without --only, as in the diff plan below,
    // both kinds are converted.
    EXPECT_FALSE(convert.conversion.convertTables);
    EXPECT_TRUE(convert.conversion.convertIgraph);
    EXPECT_EQ(convert.only, "igraph");
    EXPECT_EQ(convert.jobs, 6u);  // the processors
    EXPECT_TRUE(convert.consoleOnStandardError);  // the report has standard output
    EXPECT_EQ(convert.paths, std::vector<std::string>{"src"});

    const RunPlan diff = PlanOf({"--diff", "--color=always", "-j2", "src"});
    EXPECT_EQ(diff.mode, OutputMode::kDiff);
    EXPECT_TRUE(diff.conversion.keepLayout);  // implied
    EXPECT_TRUE(diff.conversion.convertTables && diff.conversion.convertIgraph);
    EXPECT_TRUE(diff.colour);
    // No report goes to standard output here, but the diff itself does, so the console has to move
    // away.
    EXPECT_TRUE(diff.consoleOnStandardError);
    EXPECT_EQ(diff.currentFolder, "/here");
    // A number given with -j replaces the six processors.
    EXPECT_EQ(diff.jobs, 2u);
    EXPECT_TRUE(diff.outputDir.empty());

    const RunPlan inPlace = PlanOf({"--in-place", "--backup", ".orig", "--break-links", "--only", "tables", "-q",
                                    "--strict", "--color", "never", "src"});
    EXPECT_EQ(inPlace.mode, OutputMode::kInPlace);
    EXPECT_TRUE(inPlace.conversion.keepLayout);
    EXPECT_TRUE(inPlace.conversion.convertTables);
    EXPECT_FALSE(inPlace.conversion.convertIgraph);
    EXPECT_EQ(inPlace.backupSuffix, ".orig");
    EXPECT_TRUE(inPlace.breakLinks && inPlace.quiet && inPlace.strict);
    EXPECT_FALSE(inPlace.colour);
    // Neither a diff nor a report takes standard output in this plan, so the console stays there.
    EXPECT_FALSE(inPlace.consoleOnStandardError);

    const RunPlan check = PlanOf({"--check", "--color=always", "--exclude", "old", "src"});
    EXPECT_EQ(check.mode, OutputMode::kCheck);
    EXPECT_TRUE(check.colour);  // asked for, though only a diff is coloured
    EXPECT_EQ(check.exclude, std::vector<std::string>{"old"});
}

}  // namespace
