// Unified diffs of two texts, as patch -p1 and git apply read them: "--- a/NAME" and
// "+++ b/NAME", three lines of context, exact hunk ranges.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The diff that turns before into after, or an empty text when they are equal. Lines keep their
// own line ends; a last line without one is followed by "\ No newline at end of file". name is
// the path both headers give (DiffPath); one holding a control byte, a backslash or a double
// quote is quoted as git quotes it.
std::string UnifiedDiff(const std::string& name, const std::string& before, const std::string& after);

// Bytes that after holds unchanged from before: before's [before, before + size) are after's
// [after, after + size), whole lines on both sides.
struct KeptSpan {
    std::size_t before = 0;
    std::size_t after = 0;
    std::size_t size = 0;
};

// The same diff with the kept spans taken as they are, so that only the lines between them are
// compared: a long file with many changes between known unchanged stretches costs time in
// proportion to its size. Spans out of order, not on line boundaries or not equal in both texts
// are ignored (the lines are then compared), so any list gives a correct diff.
std::string UnifiedDiff(const std::string& name, const std::string& before,
                        const std::string& after, const std::vector<KeptSpan>& kept);

// The diff with terminal colours: headers bold, removed lines red, added lines green, hunk
// ranges cyan.
std::string ColouredDiff(const std::string& diff);
