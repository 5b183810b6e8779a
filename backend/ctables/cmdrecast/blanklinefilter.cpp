// Blank-line filter: a line is held back only while it is blank so far, so memory
// stays bounded by the longest run of leading white space, not by the file.
#include "blanklinefilter.h"

#include <cstring>

namespace {
bool IsBlankChar(char c) { return c == ' ' || c == '\t' || c == '\r'; }
}  // namespace

BlankLineFilter::BlankLineFilter(std::FILE* file) : FileWriteBuffer(file) { m_pending.reserve(kBufferSize); }

BlankLineFilter::BlankLineFilter(std::string* text) : FileWriteBuffer(text) { m_pending.reserve(kBufferSize); }

BlankLineFilter::~BlankLineFilter() {
    Drain();
    Flush();
}

void BlankLineFilter::Put(const char* s, std::size_t n) {
    if (m_pending.size() + n > kBufferSize) Flush();
    if (n >= kBufferSize) {
        Write(s, n);
        return;
    }
    m_pending.insert(m_pending.end(), s, s + n);
}

void BlankLineFilter::Flush() {
    if (!m_pending.empty()) {
        Write(m_pending.data(), m_pending.size());
        m_pending.clear();
    }
}

void BlankLineFilter::EndLine() {
    // Lines are joined by line feeds; the last one gets its line end in Finish.
    m_pendingBlank.clear();
    m_lineHasText = false;
}

void BlankLineFilter::Filter(const char* s, std::size_t count) {
    const char* p = s;
    const char* const end = s + count;
    while (p < end) {
        if (m_lineHasText) {
            // Copy through up to the end of this line.
            const char* nl =
                static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
            if (nl == nullptr) {
                Put(p, static_cast<std::size_t>(end - p));
                return;
            }
            Put(p, static_cast<std::size_t>(nl - p));
            EndLine();
            p = nl + 1;
            continue;
        }
        // At a line start, or inside the blanks that begin a line.
        const char* t = p;
        while (t < end && IsBlankChar(*t)) ++t;
        if (t == end) {
            m_pendingBlank.append(p, t);
            return;
        }
        if (*t == '\n' && !m_keepBlankLines) {
            EndLine();  // a blank line: dropped whole
            p = t + 1;
            continue;
        }
        // This line goes out, and with it every following line that goes out too, in one piece:
        // each line end inside the run is the separator before the next line.
        if (m_wroteLine) Put("\n", 1);
        Put(m_pendingBlank.data(), m_pendingBlank.size());
        m_pendingBlank.clear();
        m_wroteLine = true;
        for (;;) {
            const char* nl =
                static_cast<const char*>(std::memchr(t, '\n', static_cast<std::size_t>(end - t)));
            if (nl == nullptr) {
                Put(p, static_cast<std::size_t>(end - p));
                m_lineHasText = true;
                return;
            }
            const char* next = nl + 1;
            while (next < end && IsBlankChar(*next)) ++next;
            if (next == end || (*next == '\n' && !m_keepBlankLines)) {
                Put(p, static_cast<std::size_t>(nl - p));
                EndLine();
                p = nl + 1;
                break;
            }
            t = next;
        }
    }
}

void BlankLineFilter::WriteLines(const char* s, std::size_t n, bool keepBlankLines) {
    Drain();
    if (n == 0) return;
    if (m_lineHasText || !m_pendingBlank.empty()) {  // in the middle of a line: the long way
        const bool keep = m_keepBlankLines;
        m_keepBlankLines = keepBlankLines;
        Filter(s, n);
        m_keepBlankLines = keep;
        return;
    }
    if (m_wroteLine) Put("\n", 1);
    Put(s, n - 1);  // the last line end separates this line from the next one, or ends the file
    m_wroteLine = true;
}

int BlankLineFilter::sync() {
    Drain();
    Flush();
    return FileWriteBuffer::sync();
}

bool BlankLineFilter::Finish() {
    if (!m_finished) {
        m_finished = true;
        Drain();
        Put("\n", 1);  // the final line end, or the whole of an empty result
        Flush();
    }
    return FileWriteBuffer::Finish();
}

BlankLinesKept::BlankLinesKept(BlankLineFilter* filter) : m_filter(filter) {
    if (m_filter) m_filter->KeepBlankLines(true);
}

BlankLinesKept::~BlankLinesKept() {
    if (m_filter) m_filter->KeepBlankLines(false);
}
