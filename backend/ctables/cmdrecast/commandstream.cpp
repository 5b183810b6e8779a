// Command delimiting: interactive commands end at a terminating period or a blank line,
// batch commands when the next line does not begin with a blank; data blocks end at END DATA,
// program and GPL blocks at END PROGRAM and END GPL.
#include "commandstream.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "commandcheck.h"
#include "commandwords.h"
#include "kovatokentypes.h"
#include "linescan.h"
#include "parseerror.h"
#include "plaincommand.h"

namespace {

bool IsBlank(const char* p, const char* end) {
    for (; p < end; ++p)
        if (*p != ' ' && *p != '\t' && *p != '\n' && *p != '\r') return false;
    return true;
}
bool IsBlank(const std::string& s) { return IsBlank(s.data(), s.data() + s.size()); }

bool StartsWithMark(const std::string& line) { return line.compare(0, 3, "\xEF\xBB\xBF") == 0; }

// Adds the number of lines before the scanned text to an error's line.
template <class F>
auto WithLineOffset(int offset, F&& scan) -> decltype(scan()) {
    try {
        return scan();
    } catch (ParseError& e) {
        e.line += offset;
        throw;
    }
}

}  // namespace

bool CommandStream::FillChunk() {
    if (!m_chunk) m_chunk.reset(new char[kChunkSize + 1]);
    char* base = m_chunk.get();
    std::size_t kept = m_chunkEnd - m_chunkPos;
    if (kept > 0 && m_chunkPos > 0) std::memmove(base, base + m_chunkPos, kept);
    m_chunkPos = 0;
    m_chunkEnd = kept;
    if (kept < kChunkSize) {
        m_input.read(base + kept, static_cast<std::streamsize>(kChunkSize - kept));
        m_chunkEnd += static_cast<std::size_t>(m_input.gcount());
    }
    base[m_chunkEnd] = '\0';
    return m_chunkEnd > kept;
}

bool CommandStream::ReadFileLine(std::string& line) {
    line.clear();
    bool any = false;
    for (;;) {
        if (m_chunkPos == m_chunkEnd) {
            // a last line without a line end is still a line
            if (!FillChunk()) return any;
        }
        const char* begin = m_chunk.get() + m_chunkPos;
        std::size_t available = m_chunkEnd - m_chunkPos;
        const void* nl = std::memchr(begin, '\n', available);
        std::size_t n = nl ? static_cast<std::size_t>(static_cast<const char*>(nl) - begin) : available;
        line.append(begin, n);
        any = true;
        m_chunkPos += n;
        const std::size_t taken = nl ? n + 1 : n;
        m_rawEnd += taken;
        if (m_keepRaw) m_raw.append(begin, taken);
        if (nl) {
            ++m_chunkPos;
            return true;
        }
    }
}

void CommandStream::ReadLine(bool first) {
    if (first && IsBlank(m_lineBuffer)) m_lineBuffer.clear();
    if (!m_lineBuffer.empty()) return;
    // Lines are read straight into the buffer, which keeps its capacity from line to line.
    std::string& line = m_lineBuffer;
    while (!m_atEnd) {
        m_lineStart = m_rawEnd;
        const bool read = ReadFileLine(line);
        m_lineEnd = m_rawEnd;
        if (!read) {
            line.clear();
            m_atEnd = true;
            break;
        }
        ++m_lineCount;
        // Read as text: a carriage return before the line feed is part of the line end.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (first && IsBlank(line)) {
            line.clear();
            continue;
        }
        line.push_back('\n');
        break;
    }
}

void CommandStream::SwapCurrentLine() {
    m_current.swap(m_lineBuffer);
    std::swap(m_currentStart, m_lineStart);
    std::swap(m_currentEnd, m_lineEnd);
}

void CommandStream::AppendLine(int index) {
    if (m_lineBuffer.empty()) return;
    m_commandEnd = m_lineEnd;
    if (index >= 0) {
        // The terminating period becomes the line end; what followed it (blanks and block
        // comments) is kept aside, so the driver can write it back after the period.
        std::size_t tail = static_cast<std::size_t>(index) + 1;
        if (!IsBlank(m_lineBuffer.data() + tail, m_lineBuffer.data() + m_lineBuffer.size()))
            m_trailingText.assign(m_lineBuffer, tail, m_lineBuffer.size() - tail - 1);
        m_lineBuffer[static_cast<std::size_t>(index)] = '\n';
        m_lineBuffer.resize(tail);
    }
    m_commandText += m_lineBuffer;
    m_lineBuffer.clear();
}

bool CommandStream::NextCommand() {
    m_commandText.clear();
    m_trailingText.clear();
    m_startLine = 0;
    m_kind = CommandKind::kOrdinary;
    m_macroPart = MacroPart::kNone;
    m_withoutTerminator = false;
    m_bodyOffset = 0;
    m_commandStart = m_commandEnd = m_rawEnd;
    bool commentLike = false;
    bool first = true;
    bool done = false;
    // Lines of nothing but block comments do not tell the kind: the first line with a token does,
    // as the language reads the command (a comment or BEGIN DATA after such a line is one).
    bool classified = false;
    // The command up to its last line that is not blank: text and raw end.
    std::size_t textEnd = 0;
    std::size_t rawEnd = m_commandEnd;
    while (!done) {
        ReadLine(first);
        first = false;
        if (m_lineBuffer.empty()) break;
        if (m_commandText.empty()) {
            m_startLine = m_lineCount;
            m_commandStart = m_lineStart;
            if (m_inMacro) m_macroPart = MacroPart::kBody;
        }
        if (!classified) {
            CommandCheck head = CheckCommand(m_lineBuffer.data(), m_lineBuffer.size(), m_batch, 2);
            if (head.failed) throw ParseError{head.error.line + m_lineCount - 1, head.error.column, head.error.code};
            if (m_lineCount == 1 && StartsWithMark(m_lineBuffer)) {
                // A file of another language's lines often begins with a byte-order mark: it is
                // no part of the BEGIN that opens a block.
                const CommandCheck unmarked =
                    CheckCommand(m_lineBuffer.data() + 3, m_lineBuffer.size() - 3, m_batch, 2);
                if (!unmarked.failed && unmarked.kind == CommandKind::kBlock) head = unmarked;
            }
            m_kind = head.kind;
            if (m_kind == CommandKind::kBlock) {
                const bool program = BlockOf(head.heads[1]) == commandwords::kProgramBlock;
                m_blockClosing = program ? "PROGRAM" : "GPL";
            }
            commentLike = m_kind == CommandKind::kComment || m_kind == CommandKind::kDocument;
            classified = head.count > 0 || m_kind != CommandKind::kOrdinary;
            if (m_kind == CommandKind::kOrdinary && head.count > 0 &&
                head.heads[0].type == kString && head.heads[0].Matches("DEFINE", 0)) {
                m_inMacro = m_inMacroHeader = true;
                m_headerDepth = 0;
                m_macroPart = MacroPart::kDefine;
            }
        }
        if (m_kind == CommandKind::kInlineData || m_kind == CommandKind::kBlock) {
            // Every line up to the closing one goes into the text unchanged, blank ones too.
            if (!m_commandText.empty() && m_kind == CommandKind::kInlineData)
                done = IsEndDataLine(m_lineBuffer);
            if (!m_commandText.empty() && m_kind == CommandKind::kBlock)
                done = IsBlockEndLine(m_lineBuffer.data(), m_lineBuffer.size(), m_blockClosing);
            m_commandEnd = m_lineEnd;
            m_commandText += m_lineBuffer;
            m_lineBuffer.clear();
        } else if (m_batch) {
            int n = m_lineCount;
            SwapCurrentLine();
            int index = -1;
            ReadLine(false);
            // In a macro body the line opening with !ENDDEFINE starts a command, indented or not.
            const bool beforeEnd = m_inMacro && !m_inMacroHeader && OpensWithEndDefine(m_lineBuffer);
            if (m_lineBuffer.empty() || m_lineBuffer[0] != ' ' || beforeEnd) {
                index = WithLineOffset(n - 1, [&] { return FindTerminator(m_current, commentLike); });
                done = true;
            }
            const bool headerDone = m_inMacro && FollowMacroLine(m_current, index);
            if (headerDone) done = true;
            if (done && index < 0 && (beforeEnd || headerDone)) m_withoutTerminator = true;
            if (m_inMacro && HoldsEndDefine(m_current)) m_inMacro = m_inMacroHeader = false;
            SwapCurrentLine();  // the look-ahead line waits in m_current
            AppendLine(index);
            SwapCurrentLine();
        } else {
            // A blank line ends the command as a period would, except in a macro body, which
            // the language keeps as one text up to !ENDDEFINE.
            if (!m_inMacro && IsBlank(m_lineBuffer)) {
                m_lineBuffer.clear();
                break;
            }
            // The line opening with !ENDDEFINE ends the body's last command, which has no
            // terminator then, and starts a command of its own.
            if (m_inMacro && !m_inMacroHeader && !m_commandText.empty() && OpensWithEndDefine(m_lineBuffer)) {
                // Blank lines in front of it stay out of the command, as between two commands.
                m_commandText.resize(textEnd);
                m_commandEnd = rawEnd;
                m_withoutTerminator = true;
                break;
            }
            int index = WithLineOffset(m_lineCount - 1, [&] { return FindTerminator(m_lineBuffer, commentLike); });
            const bool asItStands = m_inMacro && FollowMacroLine(m_lineBuffer, index);
            if (m_inMacro && HoldsEndDefine(m_lineBuffer)) m_inMacro = m_inMacroHeader = false;
            const bool blank = IsBlank(m_lineBuffer);
            AppendLine(index);
            if (!blank) {
                textEnd = m_commandText.size();
                rawEnd = m_commandEnd;
            }
            done = index >= 0 || asItStands;
            if (asItStands) m_withoutTerminator = true;
        }
    }
    return m_commandText.empty();
}

bool CommandStream::FollowMacroLine(const std::string& line, int index) {
    if (!m_inMacroHeader || m_macroPart != MacroPart::kDefine) return false;
    const int end = FindMacroHeaderEnd(line, m_headerDepth);
    if (end < 0) {
        // A DEFINE command that ends before its list closes has no body in it.
        if (index >= 0) m_inMacroHeader = false;
        return false;
    }
    m_inMacroHeader = false;
    if (index < 0 && OnlyCommentsFrom(line, static_cast<std::size_t>(end))) {
        m_bodyOffset = m_commandText.size() + line.size();
        return true;
    }
    m_bodyOffset = m_commandText.size() + static_cast<std::size_t>(end);
    return false;
}

bool CommandStream::TakePlainRun(PlainRun& run) {
    if (m_batch || m_inMacro || m_atEnd || !m_lineBuffer.empty()) return false;
    if (!m_chunk && !FillChunk()) return false;
    for (bool refilled = false;; refilled = true) {
        const char* const base = m_chunk.get();
        const char* const end = base + m_chunkEnd;
        const char* p = base + m_chunkPos;
        while (p < end && IsBlankLineAt(p)) {
            const char* next = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p))) + 1;
            // Passed over here, but kept for an output that keeps the layout.
            m_rawEnd += static_cast<std::size_t>(next - p);
            if (m_keepRaw) m_raw.append(p, next);
            p = next;
            ++m_lineCount;
        }
        m_chunkPos = static_cast<std::size_t>(p - base);
        const char* const start = p;
        bool needMore = p == end;
        while (p < end && !IsBlankLineAt(p)) {
            const PlainCommand command = ScanPlainCommand(p, end);
            if (command.size == 0) {
                needMore = command.needMore;
                break;
            }
            if (p != start && command.inlineData != run.inlineData) break;
            run.inlineData = command.inlineData;
            p += command.size;
            m_lineCount += command.lines;
        }
        if (p != start) {
            run.data = start;
            run.size = static_cast<std::size_t>(p - start);
            m_chunkPos = static_cast<std::size_t>(p - base);
            return true;
        }
        // A command cut by the chunk's end is looked at again with the bytes that follow it,
        // unless it fills the chunk on its own.
        if (!needMore || refilled || m_chunkPos == 0 || !FillChunk()) return false;
    }
}

std::string CommandStream::TakeRaw(RawUpTo upTo) {
    std::size_t mark = m_rawEnd;
    if (upTo == RawUpTo::kCommandStart) mark = m_commandStart;
    if (upTo == RawUpTo::kCommandEnd) mark = m_commandEnd;
    mark = std::min(std::max(mark, m_rawBase), m_rawBase + m_raw.size());
    const std::size_t n = mark - m_rawBase;
    std::string taken;
    if (n == m_raw.size()) {
        taken.swap(m_raw);  // the common case: no copy
    } else {
        taken = m_raw.substr(0, n);
        m_raw.erase(0, n);
    }
    m_rawBase = mark;
    return taken;
}

void CommandStream::CopyRemainingInput(std::ostream& out) {
    out << TakeRaw(RawUpTo::kAll);
    if (m_chunk) out.write(m_chunk.get() + m_chunkPos, static_cast<std::streamsize>(m_chunkEnd - m_chunkPos));
    m_chunkPos = m_chunkEnd;
    while (!m_atEnd && FillChunk()) {
        out.write(m_chunk.get(), static_cast<std::streamsize>(m_chunkEnd));
        m_chunkPos = m_chunkEnd;
    }
    m_atEnd = true;
}
