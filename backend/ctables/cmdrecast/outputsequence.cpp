// Output writer of generated command text: piece collection and line layout.
#include "outputsequence.h"

#include <iostream>

#include "internalcheck.h"

namespace {

// A grouped unit is glued only when it is shorter than this, so that it fits on a line
// together with the indentation.
constexpr unsigned kGroupLimit = 79;

// Returns an empty string for empty or all-blank text, because substr with npos as its start would
// throw. Only the space character counts as blank.
std::string TrimLeft(const std::string& text) {
    std::string::size_type first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

std::string Trim(const std::string& text) {
    std::string::size_type first = text.find_first_not_of(' ');
    if (first == std::string::npos) return std::string();
    std::string::size_type last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

}  // namespace

void OutputSequence::Clear() {
    // The mark has to go back to -1 together with the pieces, or the next measurement would start
    // past the end of the list.
    m_Sequence.clear();
    m_LastBreak = -1;
}

void OutputSequence::Append(const std::string& text, bool withLeadingBlank) {
    // A sequence mostly holds a handful of pieces: one allocation instead of several.
    if (m_Sequence.capacity() == 0) m_Sequence.reserve(8);
    if (withLeadingBlank) {
        // The piece is built inside the vector, and the reference stays valid because nothing is
        // added before the text is complete.
        m_Sequence.emplace_back(std::string(), false);
        std::string& piece = m_Sequence.back().first;
        piece.reserve(text.size() + 1);
        piece += ' ';
        piece += text;
    } else {
        m_Sequence.emplace_back(text, false);
    }
}

void OutputSequence::AppendBreak() {
    if (m_Sequence.capacity() == 0) m_Sequence.reserve(8);
    m_Sequence.emplace_back("\n", true);
    // The mark is the index of the break itself, so measuring starts one piece later.
    m_LastBreak = static_cast<int>(m_Sequence.size()) - 1;
}

void OutputSequence::AppendSequence(const OutputSequence& other) {
    int before = static_cast<int>(m_Sequence.size());
    m_Sequence.insert(m_Sequence.end(), other.m_Sequence.begin(), other.m_Sequence.end());
    // Shifts other's mark by the pieces already here: with 3 pieces before and other's break at
    // index 1, the mark becomes 4.
    m_LastBreak = other.m_LastBreak + before;
}

void OutputSequence::AppendSequence(OutputSequence&& other) {
    int before = static_cast<int>(m_Sequence.size());
    if (m_Sequence.empty()) {
        m_Sequence = std::move(other.m_Sequence);
    } else {
        m_Sequence.reserve(m_Sequence.size() + other.m_Sequence.size());
        for (auto& piece : other.m_Sequence) m_Sequence.push_back(std::move(piece));
    }
    m_LastBreak = other.m_LastBreak + before;
    // Resets other's mark along with its moved-out pieces, so it can be filled again as an empty
    // sequence.
    other.Clear();
}

unsigned OutputSequence::LengthSinceBreak() const {
    unsigned length = 0;
    // Without a break the mark is -1, so the sum is 0 and the cast never sees a negative number.
    for (std::size_t i = static_cast<std::size_t>(m_LastBreak + 1); i < m_Sequence.size(); ++i) {
        TBTR_CHECK(m_Sequence[i].second == false);
        length += static_cast<unsigned>(m_Sequence[i].first.size());
    }
    return length;
}

void OutputSequence::JoinSinceBreak() {
    std::size_t first = static_cast<std::size_t>(m_LastBreak + 1);
    // With fewer than two pieces after the mark there is nothing to glue, and index first might
    // not exist.
    if (m_Sequence.size() < first + 2) return;
    std::string& joined = m_Sequence[first].first;
    TBTR_CHECK(m_Sequence[first].second == false);
    for (std::size_t i = first + 1; i < m_Sequence.size(); ++i) {
        TBTR_CHECK(m_Sequence[i].second == false);
        joined += m_Sequence[i].first;
    }
    // Drops the pieces now copied into the joined one; the mark lies before them and stays valid.
    m_Sequence.resize(first + 1);
}

std::string OutputSequence::Format(unsigned lineWidth, unsigned indentation) const {
    if (m_Sequence.empty()) return std::string();
    // At width 80 an indentation of 79 is kept, while 80 is replaced by 1.
    if (indentation > lineWidth - 1) {
        std::cerr << "WARNING: Indentation has been forced to size 1." << std::endl;
        indentation = 1;
    }
    const std::string indent(indentation, ' ');

    std::size_t total = 0;
    // Upper bound for the reservation: each piece costs at most its text, one line feed and one
    // indentation.
    for (const auto& piece : m_Sequence) total += piece.first.size() + indentation + 1;
    std::string result;
    result.reserve(total);
    // Where the text of the last piece placed starts, so that a comma which would pass the
    // width can take that piece down with it.
    std::size_t lastText = std::string::npos;
    std::size_t col = 0;
    // Leading blanks are dropped at a line start, and col counts the indentation too: " abc"
    // indented by 4 gives col 7.
    auto startLine = [&](const std::string& text, bool indented) {
        if (indented) result += indent;
        lastText = result.size();
        std::string::size_type first = text.find_first_not_of(' ');
        if (first != std::string::npos) result.append(text, first, std::string::npos);
        col = result.size() - lastText + (indented ? indent.size() : 0);
    };
    for (std::size_t i = 0; i < m_Sequence.size(); ++i) {
        const std::string& text = m_Sequence[i].first;
        if (m_Sequence[i].second) {
            result += '\n';
            col = 0;
        } else if (col == 0) {
            startLine(text, i > 0);
        } else if (col + text.size() <= lineWidth) {
            // A piece may fill the line exactly: at width 80 and col 70, 10 bytes stay and 11
            // wrap.
            lastText = result.size();
            result += text;
            col += text.size();
        } else if (text != ",") {
            // A piece longer than the width still gets a line of its own and runs past the limit.
            result += '\n';
            startLine(text, true);
        } else {
            // Width 10, indentation 2: after "abcdef" and " ghi" col is 10, so a comma moves "ghi"
            // down and the second line becomes "  ghi,". If the last piece is itself a comma, the
            // new one stays on the line beyond the width.
            if (lastText != std::string::npos && Trim(result.substr(lastText)) != ",") {
                std::string last = TrimLeft(result.substr(lastText));
                result.resize(lastText);
                result += '\n';
                startLine(last, true);
            }
            lastText = result.size();
            result += text;
            col += 1;
        }
    }
    return result;
}

void GlueIfFits(OutputSequence& unit) {
    // A unit of 78 bytes is glued, one of 79 keeps its separate pieces.
    if (unit.LengthSinceBreak() < kGroupLimit) unit.JoinSinceBreak();
}

void AppendGrouped(OutputSequence& parent, OutputSequence&& unit) {
    // Gluing comes before the move, while the unit's own mark still bounds its pieces.
    GlueIfFits(unit);
    parent.AppendSequence(std::move(unit));
}
