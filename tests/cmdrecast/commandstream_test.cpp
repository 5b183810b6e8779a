// Command delimiting under interactive and batch rules.
#include "commandstream.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "parseerror.h"

namespace {

struct Command {
    int startLine;
    std::string text;
    bool operator==(const Command& o) const { return startLine == o.startLine && text == o.text; }
};

std::ostream& operator<<(std::ostream& out, const Command& c) {
    return out << c.startLine << ":[" << c.text << "]";
}

std::vector<Command> Split(const std::string& file, bool batch) {
    std::istringstream in(file);
    CommandStream stream(in, batch);
    std::vector<Command> commands;
    while (!stream.NextCommand()) commands.push_back({stream.GetStartLine(), stream.GetCommandText()});
    EXPECT_TRUE(stream.NextCommand());  // stays exhausted
    return commands;
}

TEST(CommandStream, InteractiveRules) {
    struct Case {
        const char* file;
        std::vector<Command> commands;
    } cases[] = {
        {"\n\n\n\nFREQ x.\n", {{5, "FREQ x\n"}}},
        {"FREQ x\n\n/ORDER=ANALYSIS.\nDESC y.", {{1, "FREQ x\n\n/ORDER=ANALYSIS\n"}, {4, "DESC y\n"}}},
        {"TITLE 'A.B'.\n", {{1, "TITLE 'A.B'\n"}}},
        {"x = 1. /* note */\ny=2.  \n", {{1, "x = 1\n"}, {2, "y=2\n"}}},
        {"COMPUTE z = x.y + 1.5.\n", {{1, "COMPUTE z = x.y + 1.5\n"}}},
        {"* it's a note\nstill a note.\nFREQ x.\n", {{1, "* it's a note\nstill a note\n"}, {3, "FREQ x\n"}}},
        {"FREQ x\r\n/ORDER=ANALYSIS.\r\n", {{1, "FREQ x\n/ORDER=ANALYSIS\n"}}},
        {"FREQ x\r\r\n.\r\r\n", {{1, "FREQ x\r\n\n"}}},
        {"FREQ x", {{1, "FREQ x\n"}}},
        {"", {}},
        {" \n\t\n", {}},
        {"BEGIN DATA.\n1 'a. 2.\n\nend data.\nFREQ x.\n",
         {{1, "BEGIN DATA.\n1 'a. 2.\n\nend data.\n"}, {5, "FREQ x\n"}}},
        // behind a byte-order mark a data block is an ordinary command
        {"\xEF\xBB\xBF" "BEGIN DATA.\n1 2.\nEND DATA.\n",
         {{1, "\xEF\xBB\xBF" "BEGIN DATA\n"}, {2, "1 2\n"}, {3, "END DATA\n"}}},
    };
    for (const Case& c : cases) EXPECT_EQ(Split(c.file, false), c.commands) << c.file;
}

TEST(CommandStream, BatchRules) {
    struct Case {
        const char* file;
        std::vector<Command> commands;
    } cases[] = {
        {"FREQ x.\n  /ORDER=ANALYSIS.\nDESC y\n", {{1, "FREQ x.\n  /ORDER=ANALYSIS\n"}, {3, "DESC y\n"}}},
        {"FREQ x\n\t/ORDER\n", {{1, "FREQ x\n"}, {2, "\t/ORDER\n"}}},
        {"FREQ x\n\nDESC y\n", {{1, "FREQ x\n"}, {3, "DESC y\n"}}},
        {"FREQ x\n   \n y.\n", {{1, "FREQ x\n   \n y\n"}}},
        {"+FREQ x\n-DESC y\n", {{1, "+FREQ x\n"}, {2, "-DESC y\n"}}},
        {"BEGIN DATA\n1 2\nEND DATA\nFREQ x\n", {{1, "BEGIN DATA\n1 2\nEND DATA\n"}, {4, "FREQ x\n"}}},
    };
    for (const Case& c : cases) EXPECT_EQ(Split(c.file, true), c.commands) << c.file;
}

// The file is read in blocks of 64 KiB: a line, or the CR LF ending it, may straddle them.
TEST(CommandStream, LinesAcrossReadBlocks) {
    const std::size_t block = 1 << 16;
    const std::string upToCr = "FREQ " + std::string(block - 7, 'v') + ".";  // CR is a block's last byte
    const std::string longLine = "DESC " + std::string(3 * block, 'w');
    const std::string file = upToCr + "\r\n" + longLine + ".\r\nFREQ x.";
    ASSERT_EQ(upToCr.size(), block - 1);
    EXPECT_EQ(Split(file, false), (std::vector<Command>{{1, upToCr.substr(0, block - 2) + "\n"},
                                                       {2, longLine + "\n"},
                                                       {3, "FREQ x\n"}}));
}

TEST(CommandStream, ErrorsCarryFileLines) {
    struct Case {
        const char* file;
        bool batch;
        int line, column, code;
    } cases[] = {
        {"FREQ x.\n\nTITLE 'open\n", false, 3, 11, ParseError::kLiteralUnclosed},
        {"FREQ x.\nDESC y\n  /z 'open\n", true, 3, 10, ParseError::kLiteralUnclosed},
        {"FREQ x.\n\n\\ y.\n", false, 3, 0, ParseError::kInvalidCharacter},
    };
    for (const Case& c : cases) {
        std::istringstream in(c.file);
        CommandStream stream(in, c.batch);
        try {
            while (!stream.NextCommand()) {
            }
            ADD_FAILURE() << "no error for " << c.file;
        } catch (const ParseError& e) {
            EXPECT_EQ(e.line, c.line) << c.file;
            EXPECT_EQ(e.column, c.column) << c.file;
            EXPECT_EQ(e.code, c.code) << c.file;
        }
    }
}

}  // namespace
