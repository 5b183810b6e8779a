// Plain commands copied in runs: which commands the walk takes, and that a file converted with
// runs gives the bytes and record of the command-by-command path, also across read blocks.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>

#include "converter.h"
#include "plaincommand.h"

using namespace std::string_literals;

namespace {

struct Conversion {
    std::string bytes;
    ConversionRecord record;
};

Conversion Convert(const std::string& text, bool plainRuns) {
    std::FILE* file = std::tmpfile();
    std::istringstream input(text);
    ConvertOptions options;
    options.copyPlainRuns = plainRuns;
    bool written = false;
    Conversion result;
    result.record = ConvertToFile(input, file, options, written);
    EXPECT_TRUE(written);
    std::rewind(file);
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
        result.bytes.append(buffer, n);
    std::fclose(file);
    return result;
}

void ExpectSameBothWays(const std::string& text) {
    const Conversion runs = Convert(text, true);
    const Conversion single = Convert(text, false);
    ASSERT_EQ(runs.bytes, single.bytes) << text;
    EXPECT_EQ(runs.record.stopped, single.record.stopped) << text;
    EXPECT_EQ(runs.record.stopLine, single.record.stopLine) << text;
    EXPECT_EQ(runs.record.stopColumn, single.record.stopColumn) << text;
    EXPECT_EQ(runs.record.stopMessage, single.record.stopMessage) << text;
    ASSERT_EQ(runs.record.commands.size(), single.record.commands.size()) << text;
    for (std::size_t i = 0; i < runs.record.commands.size(); ++i) {
        EXPECT_EQ(runs.record.commands[i].firstLine, single.record.commands[i].firstLine) << text;
        EXPECT_EQ(runs.record.commands[i].problemLine, single.record.commands[i].problemLine) << text;
        EXPECT_EQ(runs.record.commands[i].replacement, single.record.commands[i].replacement) << text;
    }
}

// Commands the walk takes, and commands it leaves to the full path because the converter
// rewrites a byte of them, reads them, or could stop at them.
TEST(PlainCommand, TakesOnlyWhatIsWrittenBackUnchanged) {
    struct Case {
        const char* text;
        bool plain;
    } cases[] = {
        {"FREQUENCIES VARIABLES=a b\n  /FORMAT=NOTABLE.\nnext", true},
        {"IF (a GT 1.5E2 AND b LE .25) c = 'it''s' + \"x\".\n", true},
        {"RECODE a (1 THRU 5=1) INTO a_r. /* grouped */\n", true},
        {"RECODE a (1=2) INTO b. /* unclosed\n", true},
        {"SELECT IF x.y > 1 &* 2.\n", true},
        {"FREQ !mymacro arg.\n", true},
        {"!mymacro arg.\n", false},  // a macro call first: only words are looked at there
        {"FREQ x\n.\n", true},
        {"* a comment's text, with a period. inside.\n", true},
        {"COMPUTE x = 1.\n", true},
        {"compute x = 1. /* set x */\n", true},
        {"COM it's a note.\n", true},
        // a program block is left to the command stream, which copies it whole
        {"BEGIN PROGRAM.\nx = 1\nEND PROGRAM.\n", false},
        {"BEGIN GPL\nELEMENT: point(position(a*b))\nEND GPL.\n", false},
        {"DOCUMENT this file\n  is old.\n", true},
        {"BEGIN DATA\n1 2\n\n   \n3 4\nEND DATA.\n", true},
        {"FREQ x. \n", false},        // blanks after the period are dropped
        {"FREQ x..\n", false},        // two periods become one
        {"* note.  \n", false},
        {"FREQ x\n\nNEXT y.\n", false},  // the blank line ends it without a period
        {"FREQ x.\r\n", false},
        {"FREQ x", false},
        {"FREQ caf\xC3\xA9.\n", false},
        {"TITLE 'caf\xC3\xA9'.\n", false},
        {"FREQ 'open.\n", false},
        {"FREQ 1E.\n", false},
        {"FREQ x ` y.\n", false},
        {"FREQ x &/* a. */\n", false},
        {"TABLES /TABLE = a BY b.\n", false},
        {"tab x.\n", false},
        {"IGRAPH /X1=VAR(a).\n", false},
        {"DEFINE !m () x !ENDDEFINE.\n", false},
        {"BEGIN DATA\n1 2\nEND DATA\n", false},
        {"BEGIN DATA\r\n1 2\r\nEND DATA.\r\n", false},
        {"BEGIN PROGRAM.\n", false},
        {"FREQ.\n", false},  // a period in the first word
    };
    for (const Case& c : cases) {
        const std::string text = c.text;
        const PlainCommand command = ScanPlainCommand(text.c_str(), text.c_str() + text.size());
        EXPECT_EQ(command.size != 0, c.plain) << c.text;
        ExpectSameBothWays(text);
    }
    const std::string withNul("FREQ x\0y.\nFREQ z.\n", 18);
    EXPECT_EQ(ScanPlainCommand(withNul.c_str(), withNul.c_str() + withNul.size()).size, 0u);
    ExpectSameBothWays(withNul);
    const std::string cut = "FREQUENCIES VARIABLES=a";
    EXPECT_TRUE(ScanPlainCommand(cut.c_str(), cut.c_str() + cut.size()).needMore);
}

// Long lines are looked at 16 bytes at a time: every byte that needs a second look (numbers,
// periods, quotes, comments, bytes that are no token) must be found at every place in a block.
TEST(PlainCommand, LongLinesAlikeAtEveryOffset) {
    const char* pieces[] = {"12",
                            "1E",
                            "1E5 x",
                            "q1 x2y3",
                            "a_1",
                            "_1",
                            "#12",
                            "x.y",
                            "x. /* c */",
                            "'it''s'",
                            "\"a.b\"",
                            "/* c. */",
                            "a * b",
                            "&/",
                            "&* 2",
                            "!m",
                            "` x",
                            "\\",
                            "^",
                            "caf\xC3\xA9",
                            "x\ty",
                            "a\r",
                            "(a, b) [c] {d} | e ~ f ? g % h",
                            "/*.",
                            "x/*.",
                            "x.",
                            "12."};
    for (const char* piece : pieces) {
        for (std::size_t pad = 0; pad < 34; ++pad) {
            const std::string line = "FREQUENCIES VARIABLES=" + std::string(pad, 'v') + " " + piece;
            // Each piece in the middle of a line and at its end, where a period may end the
            // command or hide in a comment.
            ExpectSameBothWays(line + " abc def ghi jkl\n  /FORMAT=NOTABLE.\nFREQ " + piece + " " +
                               std::string(pad, 'w') + " /ORDER=ANALYSIS\n.\n");
            ExpectSameBothWays(line + "\nTABLES /TABLE = a BY b.\nFREQ " + std::string(pad, 'w') +
                               piece + "\n\nFREQ b.\n");
        }
    }
    // Comment lines are looked at in blocks too, for the bytes that end or spoil them.
    const std::string commentPieces[] = {"x\ry", "x\r", "caf\xC3\xA9", "a.", "a. ", "a..", "a.b", "a\0b"s};
    for (const std::string& piece : commentPieces) {
        for (std::size_t pad = 0; pad < 34; ++pad) {
            const std::string note = "* A note of the wave " + std::string(pad, 'n') + piece;
            ExpectSameBothWays(note + " and more of it\nTABLES /TABLE = a BY b.\n" + note +
                               "\nTABLES /TABLE = a BY b.\nFREQ b.\n");
        }
    }
}

// Whole files: runs next to every kind of command the full path handles, blank lines between
// commands, a macro whose body holds blank lines, an error that stops the file.
TEST(PlainCommand, FilesConvertAlikeBothWays) {
    const char* files[] = {
        "FREQ a.\n\n  \nTABLES /TABLE = a BY b.\nFREQ b.\n* note.\nIGRAPH /X1=VAR(a) TYPE=SCALE "
        "/Y=$count /HISTOGRAM.\nFREQ c.\n",
        "\xEF\xBB\xBF" "FREQ a.\nFREQ b.\n",
        "DEFINE !m ()\nFREQ a.\n\nFREQ b.\n!ENDDEFINE.\nFREQ c.\n\nFREQ d.\n",
        "FREQ a.\nBEGIN DATA\n1\n\n2\nEND DATA.\nFREQ b.\nFREQ 'open.\nFREQ c.\n",
        "FREQ a.\nFREQ b /* x */\n  /FORMAT=NOTABLE\n\n/ORDER=ANALYSIS.\nFREQ c.\n",
        "FREQ a.\r\nFREQ b.\nFREQ c.",
        "\n\n\nFREQ a.\n\n",
    };
    for (const char* file : files) ExpectSameBothWays(file);
}

// Commands of every kind cut by the end of a read block at every offset.
TEST(PlainCommand, RunsAcrossReadBlocks) {
    const std::string commands =
        "FREQUENCIES VARIABLES=a b c\n  /FORMAT=NOTABLE.\n"
        "* A note of the wave.\n"
        "BEGIN DATA\n1 2\n\n3 4\nEND DATA.\n"
        "TABLES /TABLE = a BY b.\n"
        "IF (a GT 1) b = 'x''y'. /* note */\n"
        "\n"
        "FREQ a\n\nFREQ b.\n";
    std::string tail;
    while (tail.size() < 600) tail += commands;
    for (std::size_t shift = 0; shift < 140; ++shift) {
        // A block of inline data of long lines brings the commands up to the block's end.
        std::string text = "BEGIN DATA\n";
        const std::size_t before = (1 << 16) - 400 + shift;
        while (text.size() + 2000 < before) text += std::string(1999, '7') + "\n";
        text += std::string(before - text.size() - 10, '8') + "\nEND DATA.\n";
        ExpectSameBothWays(text + tail);
    }
}

}  // namespace
