// Frames an earlier run left in a file: a converted command's commented-out original between
// its framing lines, followed by the replacement's frame. One whose replacement frame holds only
// comment lines (the reasons it was not converted) is still to be done by hand, and counts as a
// command not converted on every later run; a frame with its replacement is left alone.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "conversionrecord.h"

// A framing or note line as it compares: without its trailing blanks and the one period that
// ends a command.
std::string_view ComparedLine(std::string_view line);

// True when the bytes at text, a command's first word, open a frame: the framing line in front of
// a commented-out TABLES or IGRAPH command. (Such a command is never copied in a run of plain
// ones, so that its frame is seen line by line.) text ends in a NUL byte at the latest.
bool OpensEarlierFrame(const char* text);

// Follows the lines of the commands, in file order, through the frames they form.
class EarlierFrames {
public:
    // Called for each frame of a command that was not converted, as its last line is seen: that
    // command, its diagnostics those of the frame. One command may close several frames.
    using LeftCommand = std::function<void(CommandOutcome&)>;
    // One command as the command stream hands it over (lines joined, its terminating period
    // removed) and the file line of its first line.
    void See(const std::string& command, long startLine, const LeftCommand& left);
    // One line of a frame and its file line; first: the first line of a command (only such a
    // line opens a frame). For a frame written in another form (inside a macro body), its lines
    // unwrapped to the framing words. True when it closes the frame of a command that was not
    // converted: outcome is then that command.
    bool SeeLine(const char* line, std::size_t size, long fileLine, bool first, CommandOutcome& outcome);
    // Inside a frame: the commands that follow must be seen one by one.
    bool InFrame() const { return m_state != State::kOutside; }
    // The characters in front of the original command on each of its lines (" *").
    int CommentColumn() const { return m_commentColumn; }

private:
    enum class State { kOutside, kOriginal, kBetween, kReplacement };
    void Open(ConvertedKind kind, long fileLine);

    State m_state = State::kOutside;
    CommandOutcome m_outcome;
    int m_commentColumn = 0;
};
