// The frames are told by their framing lines alone, as the converter writes them (messages.h);
// a line that does not fit the frame's next part ends the frame unrecognised, and the commands
// are then only what they are: comments copied through.
#include "earlierframe.h"

#include <cstring>
#include <string_view>

#include "messages.h"

namespace {

enum class Framing { kNone, kBeginTables, kBeginIgraph, kEndOriginal, kBeginReplacement, kEndReplacement };

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

bool Is(std::string_view line, const char* framing) {
    return line == ComparedLine(std::string_view(framing));
}

Framing FramingOf(std::string_view line, ConvertedKind kind) {
    line = ComparedLine(line);
    if (Is(line, msg::kBeginTablesComment)) return Framing::kBeginTables;
    if (Is(line, msg::kBeginIgraphComment)) return Framing::kBeginIgraph;
    const bool tables = kind == ConvertedKind::kTables;
    if (Is(line, tables ? msg::kEndTablesComment : msg::kEndIgraphComment)) return Framing::kEndOriginal;
    if (Is(line, tables ? msg::kBeginCtables : msg::kBeginGgraph)) return Framing::kBeginReplacement;
    if (Is(line, tables ? msg::kEndCtables : msg::kEndGgraph)) return Framing::kEndReplacement;
    return Framing::kNone;
}

// Where the line's comment star stands, or npos when the line is not a comment line.
std::size_t StarOf(std::string_view line) {
    const std::size_t at = line.find_first_not_of(" \t");
    return at != std::string_view::npos && line[at] == '*' ? at : std::string_view::npos;
}

// A diagnostic line's text as the conversion recorded it: without "*****" (or the one "*" of an
// IGRAPH reason). The command stream took the line's last period off.
std::string DiagnosticText(std::string_view line, std::size_t star) {
    std::string_view text = line.substr(star);
    text.remove_prefix(text.compare(0, 5, "*****") == 0 ? 5 : 1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    std::string written(text);
    if (written.empty() || written.back() != '.') written.push_back('.');
    return DiagnosticAsRecorded(written);
}

}  // namespace

std::string_view ComparedLine(std::string_view line) {
    while (!line.empty() && IsBlank(line.back())) line.remove_suffix(1);
    if (!line.empty() && line.back() == '.') line.remove_suffix(1);
    return line;
}

bool OpensEarlierFrame(const char* text) {
    for (const char* framing : {msg::kBeginTablesComment, msg::kBeginIgraphComment}) {
        const std::size_t size = std::strlen(framing) - 1;  // a period may end it or not
        if (std::strncmp(text, framing, size) == 0) return true;
    }
    return false;
}

void EarlierFrames::Open(ConvertedKind kind, long fileLine) {
    m_state = State::kOriginal;
    m_outcome = CommandOutcome();
    m_outcome.kind = kind;
    m_outcome.firstLine = fileLine;
    m_outcome.converted = false;
    m_outcome.leftByEarlierRun = true;
}

bool EarlierFrames::SeeLine(const char* data, std::size_t size, long fileLine, bool first, CommandOutcome& outcome) {
    const std::string_view line(data, size);
    const Framing framing = FramingOf(line, m_outcome.kind);
    if (framing == Framing::kBeginTables || framing == Framing::kBeginIgraph) {
        // A frame opens at a command's first line only; a new one ends any frame left unfinished.
        if (first) {
            Open(framing == Framing::kBeginTables ? ConvertedKind::kTables : ConvertedKind::kIgraph, fileLine);
        } else {
            m_state = State::kOutside;
        }
        return false;
    }
    const std::size_t star = StarOf(line);
    switch (m_state) {
    case State::kOutside:
        return false;
    case State::kOriginal:
        if (framing == Framing::kEndOriginal) {
            // The last line, the comment's own " *.", is not the command's.
            const std::size_t last = m_outcome.original.rfind('\n');
            if (last == std::string::npos || ComparedLine(std::string_view(m_outcome.original).substr(last + 1)) != "") {
                m_state = State::kOutside;
            } else {
                m_outcome.original.erase(last);
                m_state = State::kBetween;
            }
        } else if (star == std::string_view::npos) {
            m_state = State::kOutside;
        } else {
            // The command as it was read: each of its lines after the comment's " *", one
            // file line for each of its lines.
            if (m_outcome.problemLine == 0) {
                m_outcome.problemLine = fileLine;
                m_outcome.problemColumn = static_cast<int>(star) + 2;
                m_commentColumn = static_cast<int>(star) + 1;
            } else {
                m_outcome.original.push_back('\n');
            }
            m_outcome.original.append(line.substr(star + 1));
        }
        return false;
    case State::kBetween:
        m_state = framing == Framing::kBeginReplacement ? State::kReplacement : State::kOutside;
        return false;
    case State::kReplacement:
        if (framing == Framing::kEndReplacement) {
            m_state = State::kOutside;
            m_outcome.lastLine = fileLine;
            outcome = std::move(m_outcome);
            return true;
        }
        // A command in the frame is its replacement: converted, and left alone.
        if (star == std::string_view::npos) {
            m_state = State::kOutside;
        } else {
            m_outcome.diagnostics.push_back(DiagnosticText(line, star));
        }
        return false;
    }
    return false;
}

void EarlierFrames::See(const std::string& command, long startLine, const LeftCommand& left) {
    if (m_state == State::kOutside && !OpensEarlierFrame(command.c_str())) return;
    long fileLine = startLine;
    CommandOutcome outcome;
    for (std::size_t start = 0; start < command.size(); ++fileLine) {
        std::size_t end = command.find('\n', start);
        if (end == std::string::npos) end = command.size();
        if (SeeLine(command.data() + start, end - start, fileLine, start == 0, outcome)) left(outcome);
        start = end + 1;
    }
}
