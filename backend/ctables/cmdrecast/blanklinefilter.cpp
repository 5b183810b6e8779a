// Blank-line filter: a line is held back only while it is blank so far, so memory
// stays bounded by the longest run of leading white space, not by the file.
#include "blanklinefilter.h"

#include <cstring>

namespace {
constexpr std::size_t kBufferSize = 1 << 16;

bool IsBlankChar(char c) { return c == ' ' || c == '\t' || c == '\r'; }
}  // namespace

BlankLineFilter::BlankLineFilter(std::FILE* file) : m_file(file) { m_buffer.reserve(kBufferSize); }

BlankLineFilter::~BlankLineFilter() { Flush(); }

void BlankLineFilter::Put(const char* s, std::size_t n) {
    if (m_buffer.size() + n > kBufferSize) Flush();
    if (n >= kBufferSize) {
        if (!m_failed && std::fwrite(s, 1, n, m_file) != n) m_failed = true;
        return;
    }
    m_buffer.insert(m_buffer.end(), s, s + n);
}

void BlankLineFilter::Flush() {
    if (!m_buffer.empty()) {
        if (!m_failed && std::fwrite(m_buffer.data(), 1, m_buffer.size(), m_file) != m_buffer.size())
            m_failed = true;
        m_buffer.clear();
    }
}

void BlankLineFilter::EndLine() {
    // Lines are joined by line feeds; the last one gets its line end in Finish.
    m_pendingBlank.clear();
    m_lineHasText = false;
}

std::streamsize BlankLineFilter::xsputn(const char* s, std::streamsize count) {
    std::size_t n = static_cast<std::size_t>(count);
    std::size_t i = 0;
    while (i < n) {
        if (m_lineHasText) {
            // Copy through up to the end of this line.
            const void* nl = std::memchr(s + i, '\n', n - i);
            std::size_t end = nl ? static_cast<std::size_t>(static_cast<const char*>(nl) - s) : n;
            Put(s + i, end - i);
            i = end;
            if (nl) {
                EndLine();
                ++i;
            }
            continue;
        }
        char c = s[i++];
        if (c == '\n') {
            if (m_keepBlankLines) {
                if (m_wroteLine) Put("\n", 1);
                Put(m_pendingBlank.data(), m_pendingBlank.size());
                m_wroteLine = true;
            }
            EndLine();  // otherwise a blank line is dropped whole
        } else if (IsBlankChar(c)) {
            m_pendingBlank.push_back(c);
        } else {
            if (m_wroteLine) Put("\n", 1);
            Put(m_pendingBlank.data(), m_pendingBlank.size());
            m_pendingBlank.clear();
            Put(&c, 1);
            m_lineHasText = true;
            m_wroteLine = true;
        }
    }
    return count;
}

BlankLineFilter::int_type BlankLineFilter::overflow(int_type ch) {
    if (traits_type::eq_int_type(ch, traits_type::eof())) return traits_type::not_eof(ch);
    char c = traits_type::to_char_type(ch);
    xsputn(&c, 1);
    return ch;
}

int BlankLineFilter::sync() {
    Flush();
    if (!m_failed && std::fflush(m_file) != 0) m_failed = true;
    return m_failed ? -1 : 0;
}

bool BlankLineFilter::Finish() {
    if (!m_finished) {
        m_finished = true;
        Put("\n", 1);  // the final line end, or the whole of an empty result
        Flush();
        if (!m_failed && std::fflush(m_file) != 0) m_failed = true;
    }
    return !m_failed;
}

BlankLinesKept::BlankLinesKept(std::ostream& output)
    : m_filter(dynamic_cast<BlankLineFilter*>(output.rdbuf())) {
    if (m_filter) m_filter->KeepBlankLines(true);
}

BlankLinesKept::~BlankLinesKept() {
    if (m_filter) m_filter->KeepBlankLines(false);
}
