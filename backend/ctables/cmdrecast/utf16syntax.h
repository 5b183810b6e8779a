// Syntax files saved as UTF-16 with their byte-order mark: converted as UTF-8 text and written
// back in the same form, mark first, instead of being read as bytes of a code page.
#pragma once

#include <istream>
#include <string>

#include "converter.h"
#include "hostcompat/textcodec.h"

// An input whose first bytes were read to tell its form (UTF-16, or lines ended by carriage
// returns alone), then handed out again before the rest: a pipe cannot be rewound.
class PeekedInput : public std::streambuf {
public:
    explicit PeekedInput(std::istream& input);
    // The UTF-16 form whose mark the input begins with.
    hostcompat::Utf16Form Form() const { return m_form; }
    // No line feed in the first bytes, and a carriage return with more after it: the old Mac form.
    bool CarriageReturnLines() const { return m_carriageReturns; }
    // The whole input, its first bytes included; read it instead of the stream given.
    std::istream& Stream() { return m_stream; }

protected:
    int_type underflow() override;
    // Once the head is handed out, reads go straight to the input: no copy in between.
    std::streamsize xsgetn(char* s, std::streamsize n) override;

private:
    static constexpr std::size_t kHeadSize = 4096;
    std::streambuf* m_source;
    char m_head[kHeadSize];
    std::string m_chunk;
    hostcompat::Utf16Form m_form = hostcompat::Utf16Form::kNone;
    bool m_carriageReturns = false;
    std::istream m_stream;
};

struct Utf16Conversion {
    bool valid = false;      // the text after the mark was UTF-16 (else nothing was converted)
    ConversionRecord record;
    std::string read;        // the input's bytes
    std::string text;        // the input's text as UTF-8
    std::string converted;   // the output's text as UTF-8
    std::string bytes;       // the output file's bytes: converted in the input's form, its mark first
};

// Reads the whole of input (in form) and converts its text under options: with keepLayout as
// ConvertSyntax writes it, else as the single-file form writes its output file (blank lines
// dropped, the platform's text line ends).
Utf16Conversion ConvertUtf16(std::istream& input, hostcompat::Utf16Form form, const ConvertOptions& options);

// A file whose lines end in a carriage return alone is one line to the command stream, which
// splits at line feeds: every command after the first would pass unseen. Its carriage returns
// are read as line feeds and written back as carriage returns, so its bytes keep their form.
struct CarriageReturnConversion {
    ConversionRecord record;
    std::string read;   // the input's bytes
    std::string bytes;  // the output file's bytes
};

// Reads the whole of input and converts it as ConvertUtf16 does its text; an input that holds a
// line feed after all is converted as it stands, with the platform's text line ends.
CarriageReturnConversion ConvertCarriageReturnLines(std::istream& input, const ConvertOptions& options);
