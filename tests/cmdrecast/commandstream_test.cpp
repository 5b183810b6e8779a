// Command delimiting under interactive and batch rules.
#include "commandstream.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "linescan.h"
#include "parseerror.h"

namespace {

// One expected or delivered command. The text ends with a newline in place of the terminating
// period, and startLine counts the file's lines from 1.
struct Command {
    int startLine;
    std::string text;
    std::string trailing = "";  // what followed the terminating period on its line
    // Lets EXPECT_EQ compare whole vectors, so a missing or surplus command fails as well as a
    // wrong one.
    bool operator==(const Command& o) const {
        return startLine == o.startLine && text == o.text && trailing == o.trailing;
    }
};

// GoogleTest uses this to print a failed comparison; the brackets make blanks and line ends at the
// edges of the text visible.
std::ostream& operator<<(std::ostream& out, const Command& c) {
    return out << c.startLine << ":[" << c.text << "][" << c.trailing << "]";
}

// Drains a stream over the file text into a list, so that each case can be written as input and
// expected commands.
std::vector<Command> Split(const std::string& file, bool batch) {
    std::istringstream in(file);
    CommandStream stream(in, batch);
    std::vector<Command> commands;
    // NextCommand() returns true at the end of the input, not on success. The getters describe the
    // command just read, so they are called before the next one is fetched.
    while (!stream.NextCommand())
        commands.push_back(
            {stream.GetStartLine(), stream.GetCommandText(), stream.GetTrailingText()});
    EXPECT_TRUE(stream.NextCommand());  // stays exhausted
    return commands;
}

TEST(CommandStream, InteractiveRules) {
    struct Case {
        const char* file;
        std::vector<Command> commands;
    } cases[] = {
        {"\n\n\n\nFREQ x.\n", {{5, "FREQ x\n"}}},
        // a blank line ends a command as a period would
        {"FREQ x\n\n/ORDER=ANALYSIS.\nDESC y.",
         {{1, "FREQ x\n"}, {3, "/ORDER=ANALYSIS\n"}, {4, "DESC y\n"}}},
        {"* Tables of the survey\n\nvariable label v 'Percent'\n \t\ntables /table = a by v\n",
         {{1, "* Tables of the survey\n"},
          {3, "variable label v 'Percent'\n"},
          {5, "tables /table = a by v\n"}}},
        {"DOCUMENT first\nsecond\n\nsort cases by x\r\n\r\nFREQ x.",
         {{1, "DOCUMENT first\nsecond\n"}, {4, "sort cases by x\n"}, {6, "FREQ x\n"}}},
        // ... but not in a macro body, up to the line holding !ENDDEFINE
        {"DEFINE !m()\nFREQ x\n\n/ORDER=ANALYSIS.\n* note\n\nstill.\nDESC y\n!enddefine\n\n!m.\n",
         {{1, "DEFINE !m()\n"},
          {2, "FREQ x\n\n/ORDER=ANALYSIS\n"},
          {5, "* note\n\nstill\n"},
          {8, "DESC y\n"},
          {9, "!enddefine\n"},
          {11, "!m\n"}}},
        // blank lines in front of !ENDDEFINE stay out of the body's last command
        {"DEFINE !m (v = !TOKENS(1))\nTABLES /TABLE !v\n\n \n!ENDDEFINE.\n",
         {{1, "DEFINE !m (v = !TOKENS(1))\n"}, {2, "TABLES /TABLE !v\n"}, {5, "!ENDDEFINE\n"}}},
        {"define !m() x !ENDDEFINE.\nFREQ x\n\nDESC y.\n",
         {{1, "define !m() x !ENDDEFINE\n"}, {2, "FREQ x\n"}, {4, "DESC y\n"}}},
        {"TITLE 'A.B'.\n", {{1, "TITLE 'A.B'\n"}}},
        // what follows the period is kept aside, unless it is only blanks
        {"x = 1. /* note */\ny=2.  \n", {{1, "x = 1\n", " /* note */"}, {2, "y=2\n"}}},
        {"SET Printback=On .\t/* Syntax commands are displayed.\r\n",
         {{1, "SET Printback=On \n", "\t/* Syntax commands are displayed."}}},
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
        // a program or GPL block runs to its END line whatever the lines between hold
        {"BEGIN PROGRAM PYTHON3.\n# don't touch\n\ntables = [\"a\"]\n  end program\nFREQ x.\n",
         {{1, "BEGIN PROGRAM PYTHON3.\n# don't touch\n\ntables = [\"a\"]\n  end program\n"},
          {6, "FREQ x\n"}}},
        {"begin gpl\nSOURCE: s=userSource(id(\"g\"))\n\nEND GPL. /* c */\nFREQ x.\n",
         {{1, "begin gpl\nSOURCE: s=userSource(id(\"g\"))\n\nEND GPL. /* c */\n"},
          {5, "FREQ x\n"}}},
        // each block closes only with its own END line, and never on its first line
        {"BEGIN PROGRAM R.\nEND GPL.\nEND PROGRAMS.\nx <- 'a'\r\nEND\tProgram.\n",
         {{1, "BEGIN PROGRAM R.\nEND GPL.\nEND PROGRAMS.\nx <- 'a'\nEND\tProgram.\n"}}},
        {"BEGIN PROGRAM. END PROGRAM.\nx = 'a\n\n",
         {{1, "BEGIN PROGRAM. END PROGRAM.\nx = 'a\n\n"}}},
        // behind a byte-order mark too
        {"\xEF\xBB\xBF" "BEGIN PROGRAM.\n# it's\nEND PROGRAM.\n",
         {{1, "\xEF\xBB\xBF" "BEGIN PROGRAM.\n# it's\nEND PROGRAM.\n"}}},
        // COMPUTE is no comment: its period ends it, and what follows on the line is kept aside
        {"compute x = 1. /* set x */\nTABLES /TABLE=a BY b.\n",
         {{1, "compute x = 1\n", " /* set x */"}, {2, "TABLES /TABLE=a BY b\n"}}},
        {"COMPUTE y = 2 . /* SD is sqrt(SS/(N-1)) */\n\nFREQ y.\n",
         {{1, "COMPUTE y = 2 \n", " /* SD is sqrt(SS/(N-1)) */"}, {3, "FREQ y\n"}}},
        // a line of block comments alone leaves the kind to the line after it
        {"/* header */\n* it's a note.\nFREQ a.\n", {{1, "/* header */\n* it's a note\n"}, {3, "FREQ a\n"}}},
        {"/* the cases */\nBEGIN DATA\n1 2.\n\nEND DATA.\n",
         {{1, "/* the cases */\nBEGIN DATA\n1 2.\n\nEND DATA.\n"}}},
        {"DEFINE !m()\n/* c */\n* it's.\n!ENDDEFINE.\n",
         {{1, "DEFINE !m()\n"}, {2, "/* c */\n* it's\n"}, {4, "!ENDDEFINE\n"}}},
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
        {"FREQ x. /* c */\nDEFINE !m()\n  y\n\n  z.\n",
         {{1, "FREQ x\n", " /* c */"}, {2, "DEFINE !m()\n"}, {3, "  y\n"}, {5, "  z\n"}}},
        // in a macro body the line opening with !ENDDEFINE starts a command, indented or not
        {"DEFINE !m (a = !TOKENS(1)\n  / b = !CMDEND)\nTABLES /TABLE !a\n  BY !b\n  !ENDDEFINE.\n",
         {{1, "DEFINE !m (a = !TOKENS(1)\n  / b = !CMDEND)\n"}, {3, "TABLES /TABLE !a\n  BY !b\n"},
          {5, "  !ENDDEFINE\n"}}},
        {"BEGIN PROGRAM.\nimport os\n\n# it's\nEND PROGRAM\nFREQ x\n",
         {{1, "BEGIN PROGRAM.\nimport os\n\n# it's\nEND PROGRAM\n"}, {6, "FREQ x\n"}}},
        {"+BEGIN GPL\nSOURCE: s\n END GPL.\n x\n",
         {{1, "+BEGIN GPL\nSOURCE: s\n END GPL.\n"}, {4, " x\n"}}},
    };
    for (const Case& c : cases) EXPECT_EQ(Split(c.file, true), c.commands) << c.file;
}

// Where each command stands in a macro definition, and which end before a line of it rather than
// at a terminator (written back with no period added).
TEST(CommandStream, MacroDefinitionParts) {
    using Part = CommandStream::MacroPart;
    struct Piece {
        int startLine;
        Part part;
        bool withoutTerminator;
        std::size_t bodyOffset;  // kDefine only
        bool operator==(const Piece& o) const {
            return startLine == o.startLine && part == o.part && withoutTerminator == o.withoutTerminator &&
                   (part != Part::kDefine || bodyOffset == o.bodyOffset);
        }
    };
    auto pieces = [](const std::string& file, bool batch) {
        std::istringstream in(file);
        CommandStream stream(in, batch);
        std::vector<Piece> out;
        while (!stream.NextCommand())
            out.push_back({stream.GetStartLine(), stream.GetMacroPart(), stream.EndsWithoutTerminator(),
                           stream.GetMacroBodyOffset()});
        return out;
    };
    const std::string opening = "DEFINE freq (x=!TOKENS(1)) /* no period */\n    TABLES /TABLE=!x\n!ENDDEFINE.\nFREQ x.\n";
    const std::vector<Piece> split = {{1, Part::kDefine, true, 43}, {2, Part::kBody, true, 0},
                                      {3, Part::kBody, false, 0}, {4, Part::kNone, false, 0}};
    for (bool batch : {false, true}) EXPECT_EQ(pieces(opening, batch), split) << batch;
    // the body begins on the DEFINE line: one command, the body from the list's end
    EXPECT_EQ(pieces("DEFINE !m() FREQ x.\n!ENDDEFINE.\n", false),
              (std::vector<Piece>{{1, Part::kDefine, false, 11}, {2, Part::kBody, false, 0}}));
    // a period after the list ends the DEFINE command as any terminator would
    EXPECT_EQ(pieces("DEFINE !m (v = !CMDEND).\nTABLES /TABLE=!v.\n!ENDDEFINE\n", false),
              (std::vector<Piece>{{1, Part::kDefine, false, 23}, {2, Part::kBody, false, 0}, {3, Part::kBody, false, 0}}));
}

// The file is read in blocks of 64 KiB: a line, or the CR LF ending it, may straddle them.
TEST(CommandStream, LinesAcrossReadBlocks) {
    const std::size_t block = 1 << 16;
    // Five characters for "FREQ ", 65529 letters and the period make 65535 bytes, which puts the
    // CR at offset 65535 and its LF at the start of the second block.
    const std::string upToCr = "FREQ " + std::string(block - 7, 'v') + ".";  // CR is a block's last byte
    // Longer than three blocks, so wherever it starts the line has to be put together from several
    // reads.
    const std::string longLine = "DESC " + std::string(3 * block, 'w');
    const std::string file = upToCr + "\r\n" + longLine + ".\r\nFREQ x.";
    // Guards the arithmetic above: if the length were off, the CR LF would no longer straddle the
    // blocks and the test would pass without testing that.
    ASSERT_EQ(upToCr.size(), block - 1);
    EXPECT_EQ(Split(file, false), (std::vector<Command>{{1, upToCr.substr(0, block - 2) + "\n"},
                                                       {2, longLine + "\n"},
                                                       {3, "FREQ x\n"}}));
}

TEST(LineScan, MacroEndAndOpenComments) {
    struct Case {
        std::string text;
        bool endDefine, openComment;
    } cases[] = {
        {"!ENDDEFINE\n", true, false},
        {"  !EndDefine.\n", true, false},
        {"!ENDDEFINEX\n", false, false},
        {"x !ENDDEF.\n", false, false},
        {"FREQ x /* note\n", false, true},
        {"FREQ x /* note */\n", false, false},
        {"a\nFREQ x /*/\n", false, true},
        {"/* a */ x /**/\n", false, false},
        {"TITLE '/* no comment'\n", false, false},
        {"x /* one\nFREQ y\n", false, false},
        // A carriage return alone ends a line, as the tokenizer reads it; a NUL byte ends nothing.
        {"FREQ x /* one\rFREQ y\n", false, false},
        {"FREQ x /* one\ry /* two\n", false, true},
        {std::string("FREQ x /* a\0b */\n", 17), false, false},
        {std::string("FREQ x /* a\0b\n", 14), false, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HoldsEndDefine(c.text), c.endDefine) << c.text;
        EXPECT_EQ(EndsInOpenBlockComment(c.text), c.openComment) << c.text;
    }
}

// END and the block's word must open the line, apart from blanks, and be separated by a space or
// tab. The word counts only in full, so PROG and PROGRAMS do not close a PROGRAM block, but a
// period or a comment may follow.
TEST(LineScan, BlockEndLines) {
    struct Case {
        const char* line;
        // The word of the block being closed, in capitals; the line itself may use either case.
        const char* closing;
        bool closes;
    } cases[] = {
        {"END PROGRAM.\n", "PROGRAM", true},  {"  end\tprogram\n", "PROGRAM", true},
        {"End Program. /* x */\n", "PROGRAM", true}, {"END PROGRAM", "PROGRAM", true},
        {"END GPL.\n", "GPL", true},          {"END GPL.\n", "PROGRAM", false},
        {"END PROGRAMS.\n", "PROGRAM", false}, {"ENDPROGRAM.\n", "PROGRAM", false},
        {"END PROG.\n", "PROGRAM", false},     {"# END PROGRAM\n", "PROGRAM", false},
        {"END GPL1\n", "GPL", false},          {"\n", "GPL", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsBlockEndLine(c.line, std::strlen(c.line), c.closing), c.closes) << c.line;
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
            // The body is empty because the commands before the faulty one are of no interest; the
            // loop is left by the exception.
            while (!stream.NextCommand()) {
            }
            // Reached only if the stream ran to its end without throwing, which would otherwise
            // pass unnoticed.
            ADD_FAILURE() << "no error for " << c.file;
        } catch (const ParseError& e) {
            EXPECT_EQ(e.line, c.line) << c.file;
            EXPECT_EQ(e.column, c.column) << c.file;
            EXPECT_EQ(e.code, c.code) << c.file;
        }
    }
}

}  // namespace
