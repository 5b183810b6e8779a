// Command delimiting: interactive commands end at a terminating period or a blank line,
// batch commands when the next line does not begin with a blank; data blocks end at END DATA,
// program and GPL blocks at END PROGRAM and END GPL.
#include "commandstream.h"

#include <cstring>

#include "commandcheck.h"
#include "commandwords.h"
#include "kovatokensequence.h"
#include "kovatokenvector.h"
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
        if (!ReadFileLine(line)) {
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

void CommandStream::AppendLine(int index) {
    if (m_lineBuffer.empty()) return;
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
    m_kind = kOrdinary;
    bool commentLike = false;
    bool first = true;
    bool done = false;
    while (!done) {
        ReadLine(first);
        first = false;
        if (m_lineBuffer.empty()) break;
        if (m_commandText.empty()) {
            m_startLine = m_lineCount;
            CommandCheck head = CheckCommand(m_lineBuffer.data(), m_lineBuffer.size(), m_batch, 2);
            if (head.failed) throw ParseError{head.error.line + m_lineCount - 1, head.error.column, head.error.code};
            if (m_lineCount == 1 && StartsWithMark(m_lineBuffer)) {
                // A file of another language's lines often begins with a byte-order mark: it is
                // no part of the BEGIN that opens a block.
                const CommandCheck unmarked =
                    CheckCommand(m_lineBuffer.data() + 3, m_lineBuffer.size() - 3, m_batch, 2);
                if (!unmarked.failed && unmarked.kind == KOVATokenVector::kBlock) head = unmarked;
            }
            m_kind = KOVATokenSequence::CommandKindOf(head.kind);
            if (m_kind == kBlock) {
                const bool program = BlockOf(head.heads[1]) == commandwords::kProgramBlock;
                m_blockClosing = program ? "PROGRAM" : "GPL";
            }
            commentLike = m_kind == kComment || m_kind == kDocument;
            if (!m_batch && m_kind == kOrdinary && head.count > 0 && head.heads[0].type == kString &&
                head.heads[0].Matches("DEFINE", 0))
                m_inMacro = true;
        }
        if (m_kind == kInlineData || m_kind == kBlock) {
            // Every line up to the closing one goes into the text unchanged, blank ones too.
            if (!m_commandText.empty() && m_kind == kInlineData) done = IsEndDataLine(m_lineBuffer);
            if (!m_commandText.empty() && m_kind == kBlock)
                done = IsBlockEndLine(m_lineBuffer.data(), m_lineBuffer.size(), m_blockClosing);
            m_commandText += m_lineBuffer;
            m_lineBuffer.clear();
        } else if (m_batch) {
            int n = m_lineCount;
            m_current.swap(m_lineBuffer);
            int index = -1;
            ReadLine(false);
            if (m_lineBuffer.empty() || m_lineBuffer[0] != ' ') {
                index = WithLineOffset(n - 1, [&] { return FindTerminator(m_current, commentLike); });
                done = true;
            }
            m_lineBuffer.swap(m_current);  // the look-ahead line waits in m_current
            AppendLine(index);
            m_lineBuffer.swap(m_current);
        } else {
            // A blank line ends the command as a period would, except in a macro body, which
            // the language keeps as one text up to !ENDDEFINE.
            if (!m_inMacro && IsBlank(m_lineBuffer)) {
                m_lineBuffer.clear();
                break;
            }
            int index = WithLineOffset(m_lineCount - 1, [&] { return FindTerminator(m_lineBuffer, commentLike); });
            if (m_inMacro && HoldsEndDefine(m_lineBuffer)) m_inMacro = false;
            AppendLine(index);
            done = index >= 0;
        }
    }
    return m_commandText.empty();
}

bool CommandStream::TakePlainRun(PlainRun& run) {
    if (m_batch || m_inMacro || m_atEnd || !m_lineBuffer.empty()) return false;
    if (!m_chunk && !FillChunk()) return false;
    for (bool refilled = false;; refilled = true) {
        const char* const base = m_chunk.get();
        const char* const end = base + m_chunkEnd;
        const char* p = base + m_chunkPos;
        while (p < end && IsBlankLineAt(p)) {
            p = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p))) + 1;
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
