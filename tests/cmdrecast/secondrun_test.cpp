// A second run over a converted tree changes nothing: converting the converter's own output
// again, under the same rules, gives the same bytes, for every case input and both rule sets;
// and it reports exactly the commands the first run could not convert, found in their frames.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "caseinputs.h"
#include "converter.h"

namespace {

namespace fs = std::filesystem;

// The bytes the converter's output file holds for input.
std::string Convert(const std::string& input, bool batch, bool keepLayout = false, ConversionRecord* record = nullptr) {
    std::FILE* file = std::tmpfile();
    EXPECT_NE(file, nullptr);
    std::istringstream in(input);
    ConvertOptions options;
    options.batch = batch;
    options.keepLayout = keepLayout;
    bool written = false;
    ConversionRecord converted = ConvertToFile(in, file, options, written);
    if (record != nullptr) *record = std::move(converted);
    EXPECT_TRUE(written);
    std::rewind(file);
    std::string out;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
        out.append(buffer, n);
    std::fclose(file);
    return out;
}

TEST(SecondRun, ChangesNothingInAnyCaseOutput) {
    int files = 0;
    for (const CaseInput& input : CaseInputs()) {
        ++files;
        for (bool batch : {false, true}) {
            const std::string once = Convert(input.bytes, batch);
            EXPECT_EQ(Convert(once, batch), once)
                << input.name << (batch ? " (batch rules)" : "")
                << ": the first run's output:\n"
                << once;
        }
    }
    EXPECT_GT(files, 0) << "no case found in " << CMDRECAST_CASES_DIR;
}

// What a run left to do by hand, as the next run over its output must report it.
struct LeftCommand {
    ConvertedKind kind;
    std::vector<std::string> diagnostics;
    std::string original;
    bool operator==(const LeftCommand& other) const {
        return kind == other.kind && diagnostics == other.diagnostics && original == other.original;
    }
};

std::vector<LeftCommand> NotConverted(const ConversionRecord& record) {
    std::vector<LeftCommand> left;
    for (const CommandOutcome& command : record.commands)
        if (!command.converted) left.push_back({command.kind, command.diagnostics, command.original});
    return left;
}

TEST(SecondRun, ReportsWhatTheFirstLeftNotConverted) {
    int left = 0;
    for (const CaseInput& input : CaseInputs()) {
        for (bool batch : {false, true}) {
            for (bool keepLayout : {false, true}) {
                ConversionRecord first, second;
                const std::string once = Convert(input.bytes, batch, keepLayout, &first);
                Convert(once, batch, keepLayout, &second);
                const std::string where = input.name + (batch ? " (batch rules)" : "") + (keepLayout ? " (layout kept)" : "");
                // A stop leaves the rest unconverted; what stands before it is still in frames.
                if (first.stopped) continue;
                EXPECT_EQ(second.counts.tablesConverted + second.counts.igraphConverted, 0) << where;
                const std::vector<LeftCommand> want = NotConverted(first), got = NotConverted(second);
                EXPECT_TRUE(got == want) << where << ": " << got.size() << " found of " << want.size() << "; first: "
                                         << (got.empty() || want.empty() ? std::string() : "\n" + got[0].original + "\n---\n" + want[0].original + "\n" + (got[0].diagnostics == want[0].diagnostics ? "same diagnostics" : got[0].diagnostics.back() + " / " + want[0].diagnostics.back()))
                                         << "\nthe first run's output:\n" << once;
                for (const CommandOutcome& command : second.commands) {
                    // A command that macro constructs keep as it stands is kept again, by itself.
                    EXPECT_TRUE(command.leftByEarlierRun || command.keptAsItStands) << where;
                    EXPECT_LE(command.firstLine, command.problemLine) << where;
                    EXPECT_LE(command.problemLine, command.lastLine) << where;
                }
                left += static_cast<int>(second.commands.size());
            }
        }
    }
    EXPECT_GT(left, 0) << "no case leaves a command not converted";
}

// Bodies whose frames stand in front of another command: a comment command with an apostrophe
// (read as one, not as a literal that never closes), a kept command's note, a blank line.
TEST(SecondRun, ChangesNothingBehindTheFramesOfABody) {
    const char* inputs[] = {
        "DEFINE !m ()\nTABLES /TABLE a BY b.\n* it's a note.\nFREQ a.\n!ENDDEFINE.\n",
        "DEFINE !m (x = !TOKENS(1))\nTABLES /TABLE=!x BY b.\nTABLES /TABLE=!CONCAT(!x,'_1') BY b.\n!ENDDEFINE.\n",
        "DEFINE !m ()\nTABLES /TABLE a BY.\n\nDOCUMENT it's here.\nTABLES /TABLE a BY b.\n!ENDDEFINE.\n",
    };
    for (const char* input : inputs) {
        for (bool batch : {false, true}) {
            for (bool keepLayout : {false, true}) {
                ConversionRecord first, second;
                const std::string once = Convert(input, batch, keepLayout, &first);
                const std::string twice = Convert(once, batch, keepLayout, &second);
                const std::string where = std::string(input) + (batch ? " (batch rules)" : "") + (keepLayout ? " (layout kept)" : "");
                EXPECT_FALSE(first.stopped || second.stopped) << where;
                EXPECT_EQ(twice, once) << where;
            }
        }
    }
}

// The comment lines of a macro body join the command after them, so the frames of several
// commands of one body reach the converter as one command: each is found.
TEST(SecondRun, FindsEveryFrameOfAMacroBody) {
    struct Case {
        const char* input;
        int failed;
    } cases[] = {
        {"DEFINE !t ()\nTABLES /TABLE a BY.\nTABLES /TABLE b BY.\n!ENDDEFINE.\n", 2},
        {"DEFINE !t ()\nTABLES /TABLE a BY.\nTABLES /TABLE a BY b.\nTABLES /TABLE b BY.\n!ENDDEFINE.\n", 2},
        {"DEFINE !t ()\nTABLES /TABLE a BY.\nFREQ a.\nTABLES /TABLE b BY.\nTABLES /TABLE c BY.\n!ENDDEFINE.\n", 3},
        // Blank lines between the commands of the body.
        {"DEFINE !t ()\nTABLES /TABLE a BY b.\n\nTABLES /TABLE b BY.\n!ENDDEFINE.\n", 1},
        {"DEFINE !t ()\r\nTABLES /TABLE a BY.\r\n\r\n  \r\nTABLES /TABLE b BY.\r\n!ENDDEFINE.\r\n", 2},
    };
    for (const Case& c : cases) {
        for (bool batch : {false, true}) {
            for (bool keepLayout : {false, true}) {
                ConversionRecord record;
                Convert(Convert(c.input, batch, keepLayout), batch, keepLayout, &record);
                int found = 0;
                for (const CommandOutcome& command : record.commands) found += command.leftByEarlierRun ? 1 : 0;
                EXPECT_EQ(found, c.failed) << c.input << (batch ? " (batch rules)" : "") << (keepLayout ? " (layout kept)" : "");
            }
        }
    }
}

// Frames that are not what a failed conversion leaves are not counted: a converted one, one
// broken by hand, one whose framing words stand inside another command.
TEST(SecondRun, CountsOnlyWholeFramesOfFailedConversions) {
    const char* const kFailed =
        "COMMENT -- Begin commenting out TABLES command to be converted to CTABLES.\n"
        " *TABLES /TABLE = r BY q /FOO\n"
        " *.\n"
        "COMMENT -- End commenting out TABLES command.\n"
        "COMMENT -- Begin CTABLES command.\n"
        "*****Invalid TABLES command syntax.\n"
        "COMMENT -- End CTABLES command.\n";
    struct Case {
        const char* name;
        std::string input;
        int failed;
        bool interactiveOnly = false;  // batch rules end the comment at the next line
    };
    const std::string failed = kFailed;
    const Case cases[] = {
        {"a failed frame", failed, 1},
        {"two of them, CRLF", "FREQ a.\r\n" + failed + failed, 2},
        {"filled in by hand", std::string(failed).insert(failed.find("*****"), "CTABLES /TABLE r.\n"), 0},
        {"no replacement frame", failed.substr(0, failed.find("COMMENT -- Begin CTABLES")), 0},
        {"its end missing", failed.substr(0, failed.find("COMMENT -- End CTABLES")) + "FREQ a.\n", 0},
        {"inside a comment", "* note:\n" + failed, 0, true},
        // Written by hand in the original's place, the TABLES command is converted anew.
        {"a TABLES line in the original's place",
         std::string(failed).replace(failed.find(" *TABLES"), 2, ""), 0},
    };
    for (const Case& c : cases) {
        for (bool batch : {false, true}) {
            if (batch && c.interactiveOnly) continue;
            ConversionRecord record;
            Convert(c.input, batch, true, &record);
            int found = 0;
            for (const CommandOutcome& command : record.commands) found += command.leftByEarlierRun ? 1 : 0;
            EXPECT_EQ(found, c.failed) << c.name << (batch ? " (batch rules)" : "");
        }
    }
}

}  // namespace
