// The input forms told from a file's first bytes: which files are read with carriage returns as
// their line ends, and that such a file's bytes keep their form.
#include "utf16syntax.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

bool CarriageReturnLines(const std::string& bytes) {
    std::istringstream input(bytes);
    PeekedInput peeked(input);
    // The head is handed out again whole.
    std::ostringstream read;
    read << peeked.Stream().rdbuf();
    EXPECT_EQ(read.str(), bytes);
    return peeked.CarriageReturnLines();
}

TEST(PeekedInput, TellsLinesEndedByCarriageReturnsAlone) {
    struct Case {
        std::string bytes;
        bool carriageReturns;
    } cases[] = {
        {"FREQ a.\rDESC b.\r", true},
        {"FREQ a.\r\nDESC b.\r\n", false},
        {"FREQ a.\nDESC b.\rLIST.\n", false},
        {"FREQ a.\r", false},  // one line: nothing to tell
        {"", false},
        {std::string("\xFF\xFE" "F\0.\0\r\0x\0", 10), false},  // UTF-16 first
        // Only the head is looked at: a line feed far down is found when the file is read.
        {std::string("FREQ a.\rDESC b.\r") + std::string(5000, 'x') + "\nLIST.\n", true},
    };
    for (const Case& c : cases) EXPECT_EQ(CarriageReturnLines(c.bytes), c.carriageReturns) << c.bytes.substr(0, 40);
}

TEST(CarriageReturnLines, KeepTheirFormAndFallBackWhereALineFeedTurnsUp) {
    ConvertOptions options;
    options.keepLayout = true;
    const std::string file = "FREQ a.\rTABLES /TABLE a BY b.\rDESC c.\r";
    std::istringstream input(file);
    const CarriageReturnConversion converted = ConvertCarriageReturnLines(input, options);
    EXPECT_EQ(converted.read, file);
    EXPECT_EQ(converted.bytes.find('\n'), std::string::npos);
    EXPECT_EQ(converted.bytes.compare(0, 8, "FREQ a.\r"), 0);
    ASSERT_EQ(converted.record.commands.size(), 1u);
    EXPECT_EQ(converted.record.commands[0].firstLine, 2);
    EXPECT_TRUE(converted.record.commands[0].converted);

    // With a line feed after all, the file is converted as it stands, as the stream would.
    const std::string mixed = "FREQ a.\rx\nTABLES /TABLE a BY b.\n";
    std::istringstream again(mixed);
    std::istringstream streamed(mixed);
    std::ostringstream direct;
    const CarriageReturnConversion fallback = ConvertCarriageReturnLines(again, options);
    ConvertSyntax(streamed, direct, options);
    EXPECT_EQ(fallback.bytes, direct.str());
}

}  // namespace
