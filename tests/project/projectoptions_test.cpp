// Which command lines select the project mode, and what its options read as.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "projectoptions.h"

namespace {

// Builds a command line as main would receive it, with a program name in front, because
// IsProjectCommandLine takes the full argument array. ParseProjectOptions, in the tests below, is
// given the arguments without that name. The list is taken by value, so the insertion changes only
// this function's copy.
bool IsProject(std::vector<std::string> args) {
    args.insert(args.begin(), "cmdrecast");
    std::vector<char*> argv;
    // The loop must go by reference and come after the insertion: each pointer leads into a string
    // held by args, and copying the strings or inserting later would leave the pointers dangling.
    for (std::string& a : args) argv.push_back(a.data());
    // No null pointer follows the last argument, unlike in main's array, so the count alone marks
    // the end.
    return IsProjectCommandLine(static_cast<int>(argv.size()), argv.data());
}

}  // namespace

TEST(ProjectOptions, SingleFileFormsStaySingleFile) {
    EXPECT_FALSE(IsProject({"in.sps", "out.sps"}));
    EXPECT_FALSE(IsProject({"-b", "in.sps", "out.sps"}));
    EXPECT_FALSE(IsProject({"/b", "in.sps", "out.sps"}));
    // Letters after -b do not make it a project option; the line still counts as the single-file
    // form.
    EXPECT_FALSE(IsProject({"-bx", "in.sps", "out.sps"}));
    // With no arguments the array still holds the program name, so the count passed is 1.
    EXPECT_FALSE(IsProject({}));
    // This begins like -j with its value attached, but "obs.sps" is no number, so the argument
    // does not select the project mode. With -j4 below, it does.
    EXPECT_FALSE(IsProject({"-jobs.sps", "out.sps"}));
    EXPECT_TRUE(IsProject({"--check", "in.sps"}));
    // One project option is enough, and it may stand after the paths as well as before them.
    EXPECT_TRUE(IsProject({"in", "--output-dir=out"}));
    EXPECT_TRUE(IsProject({"-j4", "in", "out"}));
    EXPECT_TRUE(IsProject({"-q", "in", "out"}));
    // An option's value may be the next argument, as here, or follow an equals sign, as in the
    // --sarif line below.
    EXPECT_TRUE(IsProject({"--html", "page.html", "in"}));
    EXPECT_TRUE(IsProject({"--sarif=log.sarif", "in", "out"}));
    EXPECT_TRUE(IsProject({"--only", "tables", "in"}));
    EXPECT_TRUE(IsProject({"in", "--exclude", "old"}));
    EXPECT_TRUE(IsProject({"--strict", "in", "out"}));
}

TEST(ProjectOptions, ReadsEveryOptionForm) {
    ProjectOptions o;
    std::string error;
    // Mixes the forms in one line: /b for -b, values after an equals sign and as the next
    // argument, and a lone - as the value of --report. The -- ends the options, so -x after it is
    // a path and paths becomes src, -x.
    ASSERT_TRUE(ParseProjectOptions({"/b", "src", "--jobs=3", "-q", "--report", "-", "--output-dir", "out", "--", "-x"}, o, error))
        << error;
    EXPECT_TRUE(o.batch);
    EXPECT_NE(o.mode, OutputMode::kCheck);
    EXPECT_EQ(o.jobs, 3u);
    EXPECT_TRUE(o.quiet);
    EXPECT_FALSE(o.strict);
    EXPECT_EQ(o.reportPath, "-");

    // Each command line is read into a new ProjectOptions, so no value set by an earlier one can
    // satisfy a later check.
    ProjectOptions s;
    ASSERT_TRUE(ParseProjectOptions({"--check", "src", "--strict"}, s, error)) << error;
    EXPECT_TRUE(s.strict);
    // These two checks return to o, the first command line, and not to s.
    EXPECT_EQ(o.outputDir, "out");
    EXPECT_EQ(o.paths, (std::vector<std::string>{"src", "-x"}));

    ProjectOptions c;
    ASSERT_TRUE(ParseProjectOptions({"--check", "-j", "2", "--html=page.html", "a", "b"}, c, error)) << error;
    EXPECT_EQ(c.mode, OutputMode::kCheck);
    EXPECT_FALSE(c.strict);
    EXPECT_EQ(c.htmlPath, "page.html");
    EXPECT_EQ(c.jobs, 2u);
    EXPECT_EQ(c.paths.size(), 2u);

    ProjectOptions l;
    // The option --exclude may be repeated, in either form; its patterns add up in the order
    // given, while src remains the only path.
    ASSERT_TRUE(ParseProjectOptions({"--check", "--sarif", "log.sarif", "--only=igraph", "--exclude", "old",
                                     "--exclude=*.bak.sps", "src"}, l, error)) << error;
    EXPECT_EQ(l.sarifPath, "log.sarif");
    EXPECT_EQ(l.only, "igraph");
    EXPECT_EQ(l.exclude, (std::vector<std::string>{"old", "*.bak.sps"}));
    EXPECT_EQ(l.paths, (std::vector<std::string>{"src"}));
}

TEST(ProjectOptions, LayoutKeepingModes) {
    // On its own --keep-layout does not select the project mode, though ParseProjectOptions
    // accepts it next to --output-dir, as below.
    EXPECT_FALSE(IsProject({"--keep-layout", "in.sps", "out.sps"}));  // the single-file form
    EXPECT_TRUE(IsProject({"--diff", "src"}));
    EXPECT_TRUE(IsProject({"--in-place", "src"}));
    std::string error;
    ProjectOptions k;
    ASSERT_TRUE(ParseProjectOptions({"--keep-layout", "--output-dir", "out", "src"}, k, error)) << error;
    EXPECT_EQ(k.mode, OutputMode::kConvert);
    EXPECT_TRUE(k.keepLayout);
    ProjectOptions d;
    // Neither this line nor the --in-place one gives --keep-layout, yet keepLayout must be true:
    // both modes imply it.
    ASSERT_TRUE(ParseProjectOptions({"--diff", "--color=always", "src"}, d, error)) << error;
    EXPECT_EQ(d.mode, OutputMode::kDiff);
    EXPECT_TRUE(d.keepLayout);
    EXPECT_EQ(d.colour, ColourChoice::kAlways);
    ProjectOptions i;
    ASSERT_TRUE(ParseProjectOptions({"src", "--in-place", "--backup", ".orig"}, i, error)) << error;
    EXPECT_EQ(i.mode, OutputMode::kInPlace);
    EXPECT_TRUE(i.keepLayout);
    EXPECT_EQ(i.backupSuffix, ".orig");
}

TEST(ProjectOptions, UsageErrors) {
    // Rows must not be empty, since the failure message reads args[0] and args.back().
    const std::vector<std::vector<std::string>> bad = {
        {"src"},                                  // neither --output-dir nor --check
        {"--check"},                              // no path
        {"--check", "--output-dir", "o", "src"},  // both
        {"--check", "-j", "0", "src"},            // no jobs
        {"--check", "-j", "x", "src"},
        {"--check", "--jobs"},                    // value missing
        {"--output-dir=", "src"},
        {"--check", "--fast", "src"},             // unknown option
        {"--check", "-B", "src"},
        {"--check", "--html", "-", "src"},        // the page goes to a file
        {"--check", "src", "--html"},
        {"--in-place", "--output-dir", "o", "src"},  // in-place excludes every other output
        {"--in-place", "--check", "src"},
        {"--in-place", "--diff", "src"},
        {"--diff", "--output-dir", "o", "src"},
        {"--diff", "--check", "src"},
        {"--diff", "--report", "-", "src"},       // both on standard output
        {"--check", "--backup", ".orig", "src"},  // a backup only of a file rewritten in place
        {"--in-place", "--backup=", "src"},
        {"--diff", "--color", "sometimes", "src"},
        {"--keep-layout", "src"},                 // no output named
        {"--check", "--only", "charts", "src"},   // tables or igraph
        {"--check", "--only", "TABLES", "src"},
        {"--check", "--exclude=", "src"},         // an empty pattern
        {"--check", "src", "--exclude"},
        {"--check", "--sarif", "-", "src"},       // the log goes to a file
    };
    for (const auto& args : bad) {
        // Options and error are new for each row; a message left from the row before would
        // otherwise pass the check that error is not empty.
        ProjectOptions o;
        std::string error;
        EXPECT_FALSE(ParseProjectOptions(args, o, error)) << args[0] << " " << args.back();
        EXPECT_FALSE(error.empty());
    }
}

// Each usage error's exact reason, and which one is told when several apply.
TEST(ProjectOptions, TellsEachUsageErrorInItsWords) {
    // Some rows pin which error wins. An unknown option is told before a conflict of modes, even
    // when it comes last: "src --check --diff --fast" reports --fast. With all four outputs given,
    // the pair told is --in-place and --output-dir, whatever their order on the line. A missing
    // value also differs from an empty one: --jobs at the end "needs a value", while --jobs= fails
    // as a number, with nothing after the colon.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--check", "--jobs"}, "option --jobs needs a value"},
        {{"--check", "src", "-j"}, "option -j needs a value"},
        {{"--output-dir=", "src"}, "option --output-dir needs a folder"},
        {{"--check", "--fast", "src"}, "unknown option --fast"},
        {{"--check", "--help", "src"}, "unknown option --help"},
        {{"--check", "-jx", "src"}, "unknown option -jx"},
        {{"--check", "--check=x", "src"}, "unknown option --check=x"},
        {{"--check", "--html", "-", "src"}, "option --html needs a file"},
        {{"--check", "--sarif", "-", "src"}, "option --sarif needs a file"},
        {{"--check", "--report=", "src"}, "option --report needs a file"},
        {{"--check", "--exclude=", "src"}, "option --exclude needs a pattern"},
        {{"--in-place", "--backup=", "src"}, "option --backup needs a suffix"},
        {{"--diff", "--color", "sometimes", "src"}, "option --color takes never, always or auto: sometimes"},
        {{"--check", "--encoding", "no-such-page", "src"}, "unknown encoding no-such-page"},
        {{"--check", "--only=charts", "src"}, "option --only takes tables or igraph: charts"},
        {{"--check", "-j", "0", "src"}, "the number of jobs must be a whole number from 1: 0"},
        {{"--check", "--jobs=", "src"}, "the number of jobs must be a whole number from 1: "},
        {{"src", "--check", "--diff", "--fast"}, "unknown option --fast"},
        {{"--diff", "--output-dir", "o", "--check", "--in-place", "src"}, "--in-place and --output-dir exclude each other"},
        {{"--check", "--in-place", "src"}, "--in-place and --check exclude each other"},
        {{"--in-place", "--diff", "src"}, "--in-place and --diff exclude each other"},
        {{"--check", "--diff", "--output-dir", "o", "src"}, "--diff and --output-dir exclude each other"},
        {{"--check", "--diff", "src"}, "--diff and --check exclude each other"},
        {{"--output-dir", "o", "--check", "src"}, "--check and --output-dir exclude each other"},
        {{"--keep-layout", "src"}, "give --output-dir DIR, --check, --diff or --in-place"},
        {{"--check", "--break-links", "--backup", ".orig", "src"}, "--backup needs --in-place"},
        {{"--diff", "--break-links", "src"}, "--break-links needs --in-place"},
        {{"--diff", "--report", "-", "src"}, "--diff and --report - both write to standard output"},
        {{"--check", "--", "--"}, ""},
        {{"--check"}, "no file or folder to convert"},
    };
    for (const auto& [args, reason] : cases) {
        ProjectOptions o;
        std::string error;
        // An empty reason marks a line that must parse. In "--check -- --" the first -- ends the
        // options and the second is a path, so there is something to convert.
        EXPECT_EQ(ParseProjectOptions(args, o, error), reason.empty()) << args.back();
        // This also holds for the line that parses: success must leave error empty.
        EXPECT_EQ(error, reason);
    }
}
