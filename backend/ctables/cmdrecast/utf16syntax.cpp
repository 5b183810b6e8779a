// The converter itself only ever sees UTF-8: a UTF-16 file's bytes hold NUL bytes and line
// feeds inside characters, which a byte-wise command stream would cut and the output damage.
#include "utf16syntax.h"

#include <algorithm>
#include <sstream>

#include "blanklinefilter.h"

PeekedInput::PeekedInput(std::istream& input) : m_source(input.rdbuf()), m_head(), m_stream(this) {
    std::streamsize got = 0;
    // A pipe hands out what it has: read on until the head is full or the input ends.
    while (m_source != nullptr && got < static_cast<std::streamsize>(kHeadSize)) {
        const std::streamsize n = m_source->sgetn(m_head + got, static_cast<std::streamsize>(kHeadSize) - got);
        if (n <= 0) break;
        got += n;
    }
    const std::size_t size = static_cast<std::size_t>(got);
    m_form = hostcompat::Utf16FormOf(m_head, size);
    if (m_form == hostcompat::Utf16Form::kNone && std::find(m_head, m_head + size, '\n') == m_head + size) {
        const char* cr = std::find(m_head, m_head + size, '\r');
        m_carriageReturns = cr != m_head + size && cr + 1 < m_head + size;
    }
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

namespace {

// text converted under options into text with line feeds: as ConvertSyntax writes it with
// keepLayout, else blank lines dropped as the output file has them.
std::string ConvertText(const std::string& text, const ConvertOptions& options, ConversionRecord& record) {
    std::istringstream source(text);
    if (options.keepLayout) {
        std::ostringstream output;
        record = ConvertSyntax(source, output, options);
        return output.str();
    }
    std::string written;
    {
        BlankLineFilter filter(&written);
        record = ConvertSyntax(source, filter, options);
        filter.Finish();
    }
    return written;
}

}  // namespace

Utf16Conversion ConvertUtf16(std::istream& input, hostcompat::Utf16Form form, const ConvertOptions& options) {
    Utf16Conversion result;
    std::ostringstream read;
    read << input.rdbuf();
    result.read = read.str();
    if (!hostcompat::Utf16ToUtf8(result.read, form, result.text)) return result;
    result.valid = true;
    result.converted = ConvertText(result.text, options, result.record);
    if (!options.keepLayout) result.converted = hostcompat::WithTextLineEnds(result.converted);
    result.bytes = hostcompat::Utf8ToUtf16(result.converted, form);
    return result;
}

CarriageReturnConversion ConvertCarriageReturnLines(std::istream& input, const ConvertOptions& options) {
    CarriageReturnConversion result;
    std::ostringstream read;
    read << input.rdbuf();
    result.read = read.str();
    if (result.read.find('\n') != std::string::npos) {
        result.bytes = ConvertText(result.read, options, result.record);
        if (!options.keepLayout) result.bytes = hostcompat::WithTextLineEnds(result.bytes);
        return result;
    }
    // No line feed anywhere: every one the output holds is a line end, its own or a generated one.
    std::string text = result.read;
    std::replace(text.begin(), text.end(), '\r', '\n');
    result.bytes = ConvertText(text, options, result.record);
    std::replace(result.bytes.begin(), result.bytes.end(), '\n', '\r');
    return result;
}
