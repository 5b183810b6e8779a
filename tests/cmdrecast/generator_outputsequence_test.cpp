// Layout of generated command text: wrapping, indentation, commas and glued units.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "outputsequence.h"

namespace {

// A piece list written compactly: "|" is a break, every other entry a piece.
OutputSequence Build(const std::vector<std::string>& pieces) {
    OutputSequence s;
    for (const std::string& p : pieces) {
        if (p == "|")
            s.AppendBreak();
        else
            s.Append(p);
    }
    return s;
}

struct FormatCase {
    std::vector<std::string> pieces;
    bool join;
    unsigned width, indentation;
    const char* expected;
    unsigned lengthSinceBreak;
};

TEST(OutputSequenceTest, FormatsPiecesOntoLines) {
    const FormatCase cases[] = {
        {{}, false, 80, 2, "", 0},
        {{"abcdefg"}, false, 5, 3, "abcdefg", 7},
        {{"|", "123456789"}, false, 5, 3, "\n   123456789", 9},
        {{"|", "123456789", " ab"}, false, 5, 3, "\n   123456789\n   ab", 12},
        {{"|", "123456789", " ab", " ab"}, false, 8, 3, "\n   123456789\n   ab ab", 15},
        {{"|", "123456789", " ab", " ab", ",", " cd"},
         false,
         8,
         3,
         "\n   123456789\n   ab\n   ab,\n   cd",
         19},
        {{"|", "123456789", " ab", " ab", ",", " cd"}, true, 8, 3, "\n   123456789 ab ab, cd", 19},
        // Two breaks in a row give an empty line without indentation.
        {{"a", "|", "|", "b"}, false, 80, 2, "a\n\n  b", 1},
        // A comma after a lone comma stays on the line and overhangs.
        {{"abcd", ",", ","}, false, 5, 1, "abcd,,", 6},
        // A piece that starts a line loses its leading blanks, even when it overhangs.
        {{"|", "   long-piece"}, false, 5, 2, "\n  long-piece", 13},
        // Indentation too wide for the line is forced to one blank.
        {{"a", "|", "b"}, false, 3, 3, "a\n b", 1},
    };
    for (const FormatCase& c : cases) {
        OutputSequence s = Build(c.pieces);
        if (c.join) s.JoinSinceBreak();
        EXPECT_EQ(c.expected, s.Format(c.width, c.indentation)) << c.expected;
        EXPECT_EQ(c.lengthSinceBreak, s.LengthSinceBreak()) << c.expected;
    }
}

TEST(OutputSequenceTest, ClearAndLeadingBlank) {
    OutputSequence s = Build({"x", "|", "y"});
    s.Clear();
    EXPECT_TRUE(s.IsEmpty());
    s.AppendBreak();
    s.Append("VARIABLES=", true);
    EXPECT_EQ(11u, s.LengthSinceBreak());
    EXPECT_EQ("\n  VARIABLES=", s.Format(80, 2));
}

// A unit appended without a break is measured on its own; the parent's earlier pieces and a
// break inside an appended unit move the measuring point as the unit says.
TEST(OutputSequenceTest, AppendSequenceMovesLastBreak) {
    OutputSequence parent = Build({"/TABLE ", "sex[C]"});
    OutputSequence unit = Build({"a", ">", "b"});
    parent.AppendSequence(unit);
    EXPECT_EQ(3u, parent.LengthSinceBreak());  // the mark sits on "sex[C]"
    EXPECT_EQ("/TABLE sex[C]a\n  >b", parent.Format(14, 2));
    parent.JoinSinceBreak();
    EXPECT_EQ("/TABLE sex[C]\n  a>b", parent.Format(14, 2));

    OutputSequence withBreak = Build({"p", "|", "q", "r"});
    OutputSequence host = Build({"h1", "h2", "h3"});
    host.AppendSequence(std::move(withBreak));
    EXPECT_EQ(2u, host.LengthSinceBreak());
    EXPECT_TRUE(withBreak.IsEmpty());
}

// The grouping rule: a statistics list "[", "MEAN", ",", "COUNT", "]" assembled from glued
// items keeps the pieces "[", "MEAN", "," and "COUNT]" where Format may wrap.
TEST(OutputSequenceTest, GroupedUnitsGlueOnlyWhatFits) {
    OutputSequence list;
    list.Append("MEAN");
    list.Append(",");
    list.Append("COUNT");
    OutputSequence bracket;
    bracket.Append("[");
    bracket.AppendSequence(list);
    bracket.Append("]");
    OutputSequence line;
    AppendGrouped(line, std::move(bracket));
    // Everything after the former last piece "[" glued: the pieces are "[" and "MEAN,COUNT]".
    EXPECT_EQ("[\n  MEAN,COUNT]", line.Format(10, 2));

    OutputSequence longUnit;
    longUnit.Append(std::string(50, 'a'));
    longUnit.Append(std::string(29, 'b'), true);
    OutputSequence host;
    AppendGrouped(host, std::move(longUnit));
    EXPECT_EQ(std::string(50, 'a') + "\n  " + std::string(29, 'b'), host.Format(70, 2));
}

}  // namespace
