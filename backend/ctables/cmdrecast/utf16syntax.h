// Syntax files saved as UTF-16 with their byte-order mark: converted as UTF-8 text and written
// back in the same form, mark first, instead of being read as bytes of a code page.
#pragma once

#include <istream>
#include <string>

#include "converter.h"
#include "hostcompat/textcodec.h"

// An input whose first two bytes were read to tell whether it is UTF-16, then handed out again
// before the rest: a pipe cannot be rewound.
class PeekedInput : public std::streambuf {
public:
    explicit PeekedInput(std::istream& input);
    // The UTF-16 form whose mark the input begins with.
    hostcompat::Utf16Form Form() const { return m_form; }
    // The whole input, its first bytes included; read it instead of the stream given.
    std::istream& Stream() { return m_stream; }

protected:
    int_type underflow() override;
    // Once the head is handed out, reads go straight to the input: no copy in between.
    std::streamsize xsgetn(char* s, std::streamsize n) override;

private:
    std::streambuf* m_source;
    char m_head[2];
    std::string m_chunk;
    hostcompat::Utf16Form m_form = hostcompat::Utf16Form::kNone;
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
