// Output line forms and the streaming blank-line filter of the output file.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "blanklinefilter.h"
#include "outputlines.h"

namespace {

// The period goes after the last character before the final line end, even after a blank: "SET x "
// becomes "SET x .", and the trailing text follows the period. A text that already ends in a
// period gets no second one, a missing line end is added, and an empty text writes nothing, not
// even a period.
TEST(OutputLines, WriteCommandTextPutsBackThePeriod) {
    struct Case {
        std::string text;
        int indent;
        std::string written;
        std::string trailing = "";
    } cases[] = {
        {"", 0, ""},
        {"FREQ x\n", 0, "FREQ x.\n"},
        {"END DATA.\n", 0, "END DATA.\n"},
        {"\n", 0, ".\n"},
        {"no line end", 1, " no line end.\n"},
        {"a\n  b\n", 0, "a\n  b.\n"},
        {"SET x \n", 0, "SET x .\t/* note */\n", "\t/* note */"},
    };
    for (const Case& c : cases) {
        std::ostringstream out;
        WriteCommandText(out, c.text, c.indent, c.trailing);
        EXPECT_EQ(out.str(), c.written) << c.text;
    }
    // The error line supplies the five asterisks itself, and a period only where the message has
    // none.
    std::ostringstream out;
    WriteErrorLine(out, "Invalid TABLES command syntax");
    WriteErrorLine(out, "ends in a period.");
    EXPECT_EQ(out.str(), "*****Invalid TABLES command syntax.\n*****ends in a period.\n");
}

// The replacement a record keeps is what the file holds: the written command through the
// filter, without its last line end. A last line of blanks takes the period and stays.
TEST(OutputLines, AsWrittenInFrameIsWhatTheFileHolds) {
    const std::string texts[] = {
        "CTABLES\n  /TABLE a[C]\n",
        "CTABLES\n  /TITLES TITLE='x'\n ",
        "CTABLES\n  /TITLES TITLE=''\n \n",
        "CTABLES\n\n   \n  /TABLE a[C].\n",
        "CTABLES\n  /TABLE a[C]\n\t\n",
        "\n",
    };
    // In the fourth text the period is already there, so the filter alone changes it: the two
    // blank lines go and "CTABLES\n  /TABLE a[C]." is left.
    for (const std::string& text : texts) {
        std::string bytes;
        {
            BlankLineFilter filter(&bytes);
            std::ostream out(&filter);
            WriteCommandText(out, text, 0);
            out.flush();
            EXPECT_TRUE(filter.Finish());
        }
        ASSERT_FALSE(bytes.empty()) << text;
        // The filter's output ends in a line end that the kept replacement lacks. The check before
        // this matters because pop_back on an empty string is undefined.
        bytes.pop_back();
        EXPECT_EQ(AsWrittenInFrame(text), bytes) << text;
    }
}

// Neither line of the command gains a period, so the comment runs on to the lone asterisk added at
// the end, which takes it. The indent of 1 goes before every line, ahead of the asterisk.
TEST(OutputLines, CommentOutCommandMakesEveryLineAComment) {
    std::ostringstream out;
    WriteCommandText(out, CommentOutCommand("TABLES x BY y\n  /MISSING=INCLUDE\n"), 1);
    EXPECT_EQ(out.str(), " *TABLES x BY y\n *  /MISSING=INCLUDE\n *.\n");
}

// Runs text through the filter in pieces of the given size and returns the file's bytes.
std::string Filter(const std::string& text, std::size_t piece) {
    std::FILE* file = std::tmpfile();
    {
        BlankLineFilter filter(file);
        std::ostream out(&filter);
        // substr cuts the last piece short at the end of the text; piece must not be 0, or the
        // loop would never advance.
        for (std::size_t i = 0; i < text.size(); i += piece) out << text.substr(i, piece);
        out.flush();
        EXPECT_TRUE(filter.Finish());
    }
    // C requires a repositioning call between writing to a stream and reading from it.
    std::rewind(file);
    std::string bytes;
    // The result is held as an int so that a 0xFF byte is not taken for EOF.
    for (int c; (c = std::fgetc(file)) != EOF;) bytes.push_back(static_cast<char>(c));
    std::fclose(file);
    return bytes;
}

// A line is blank if it holds nothing but blanks, tabs and a carriage return. Lines with text keep
// their leading and trailing blanks and their own line end. Input without any text still gives a
// file of one line end.
TEST(BlankLineFilter, DropsBlankLinesAndEndsWithOneLineEnd) {
    struct Case {
        std::string text;
        std::string file;
    } cases[] = {
        {"", "\n"},
        {"\n \t\r\n\n", "\n"},
        {"a.\n\nb.\n", "a.\nb.\n"},
        {"  a\n \t \nb \n", "  a\nb \n"},
        {"a\r\n\r\nb", "a\r\nb\n"},
        {"a\nb\n\n  c\n\t\n d\ne\n \n", "a\nb\n  c\n d\ne\n"},
        {"\xEF\xBB\xBF" "COMMENT x.\n", "\xEF\xBB\xBF" "COMMENT x.\n"},
    };
    // Pieces of 1 and 3 split blank lines across writes, so the filter must carry its state from
    // one write to the next; 1000 passes each text whole.
    for (const Case& c : cases)
        for (std::size_t piece : {std::size_t{1}, std::size_t{3}, std::size_t{1000}})
            EXPECT_EQ(Filter(c.text, piece), c.file) << c.text << " in pieces of " << piece;
}

// Inline data records reach the file blank or not; blank lines around them still go.
TEST(BlankLineFilter, KeepsBlankLinesWhileTold) {
    struct Case {
        std::string before, kept, after;
        std::string file;
    } cases[] = {
        {"a.\n\n", "BEGIN DATA\n\n \t\n1\nEND DATA.\n", "\nb.\n",
         "a.\nBEGIN DATA\n\n \t\n1\nEND DATA.\nb.\n"},
        {"", "\n\nx\n", "\n", "\n\nx\n"},
    };
    for (const Case& c : cases) {
        std::FILE* file = std::tmpfile();
        {
            BlankLineFilter filter(file);
            std::ostream out(&filter);
            out << c.before;
            {
                // Blank lines are kept for as long as this object lives. The inner scope ends it
                // before the text after the records is written, so dropping resumes there.
                BlankLinesKept records(&filter);
                out << c.kept;
            }
            out << c.after;
            out.flush();
            EXPECT_TRUE(filter.Finish());
        }
        std::rewind(file);
        std::string bytes;
        for (int ch; (ch = std::fgetc(file)) != EOF;) bytes.push_back(static_cast<char>(ch));
        std::fclose(file);
        EXPECT_EQ(bytes, c.file) << c.kept;
    }
}

TEST(BlankLineFilter, ReportsWriteFailure) {
    // On Linux this device opens normally but fails writes with a full-disk error.
    std::FILE* full = std::fopen("/dev/full", "w");
    if (full == nullptr) GTEST_SKIP() << "no /dev/full";
    BlankLineFilter filter(full);
    std::ostream out(&filter);
    // 131072 characters are more than stdio usually buffers, so a write should reach the device
    // before Finish is called.
    out << std::string(1 << 17, 'x') << '\n';
    out.flush();
    EXPECT_FALSE(filter.Finish());
    std::fclose(full);
}

}  // namespace
