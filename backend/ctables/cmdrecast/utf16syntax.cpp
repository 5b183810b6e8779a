// The converter itself only ever sees UTF-8: a UTF-16 file's bytes hold NUL bytes and line
// feeds inside characters, which a byte-wise command stream would cut and the output damage.
#include "utf16syntax.h"

#include <algorithm>
#include <sstream>

#include "blanklinefilter.h"

PeekedInput::PeekedInput(std::istream& input) : m_source(input.rdbuf()), m_head(), m_stream(this) {
    const std::streamsize got = m_source != nullptr ? m_source->sgetn(m_head, 2) : 0;
    m_form = hostcompat::Utf16FormOf(m_head, static_cast<std::size_t>(got));
    setg(m_head, m_head, m_head + got);
}

PeekedInput::int_type PeekedInput::underflow() {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    if (m_source == nullptr) return traits_type::eof();
    m_chunk.resize(1 << 16);
    const std::streamsize got = m_source->sgetn(&m_chunk[0], static_cast<std::streamsize>(m_chunk.size()));
    if (got <= 0) return traits_type::eof();
    setg(&m_chunk[0], &m_chunk[0], &m_chunk[0] + got);
    return traits_type::to_int_type(*gptr());
}

std::streamsize PeekedInput::xsgetn(char* s, std::streamsize n) {
    std::streamsize given = 0;
    if (gptr() < egptr()) {
        given = std::min(n, static_cast<std::streamsize>(egptr() - gptr()));
        std::copy(gptr(), gptr() + given, s);
        gbump(static_cast<int>(given));
    }
    if (given < n && m_source != nullptr) given += m_source->sgetn(s + given, n - given);
    return given;
}

Utf16Conversion ConvertUtf16(std::istream& input, hostcompat::Utf16Form form, const ConvertOptions& options) {
    Utf16Conversion result;
    std::ostringstream read;
    read << input.rdbuf();
    result.read = read.str();
    if (!hostcompat::Utf16ToUtf8(result.read, form, result.text)) return result;
    result.valid = true;
    std::istringstream source(result.text);
    if (options.keepLayout) {
        std::ostringstream output;
        result.record = ConvertSyntax(source, output, options);
        result.converted = output.str();
    } else {
        std::string written;
        {
            BlankLineFilter filter(&written);
            result.record = ConvertSyntax(source, filter, options);
            filter.Finish();
        }
        result.converted = hostcompat::WithTextLineEnds(written);
    }
    result.bytes = hostcompat::Utf8ToUtf16(result.converted, form);
    return result;
}
