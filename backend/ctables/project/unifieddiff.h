// Unified diffs of two texts, as patch -p1 and git apply read them: "--- a/NAME" and
// "+++ b/NAME", three lines of context, exact hunk ranges.
#pragma once

#include <string>

// The diff that turns before into after, or an empty text when they are equal. Lines keep their
// own line ends; a last line without one is followed by "\ No newline at end of file". name is
// the path both headers give (DiffPath); one holding a control byte, a backslash or a double
// quote is quoted as git quotes it.
std::string UnifiedDiff(const std::string& name, const std::string& before, const std::string& after);

// The diff with terminal colours: headers bold, removed lines red, added lines green, hunk
// ranges cyan.
std::string ColouredDiff(const std::string& diff);
