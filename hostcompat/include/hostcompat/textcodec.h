// Text of users' files in other encodings: the one UTF-8 decoder and the one Windows-1252 table,
// columns counted the same way on every platform, UTF-16 files read and written as UTF-8 text,
// and a named encoding shown as UTF-8 (iconv on POSIX, the code-page functions on Windows).
#pragma once

#include <cstddef>
#include <string>

namespace hostcompat {

// Length of the well-formed UTF-8 sequence at s (n bytes available), or 0 when it is not one
// (an overlong form, a surrogate, a value above U+10FFFF, a cut sequence).
std::size_t Utf8SequenceLength(const char* s, std::size_t n);

// As Utf8SequenceLength, with the sequence's code point in cp (untouched when it is not one).
std::size_t DecodeUtf8(const char* s, std::size_t n, char32_t& cp);

// cp (at most U+10FFFF) in UTF-8 at the end of out.
void AppendUtf8(std::string& out, char32_t cp);

// The character of a byte in Windows-1252, where legacy files were written; the five bytes that
// code page leaves undefined stand for the C1 controls of the same number.
char32_t Windows1252Character(unsigned char byte);

// bytes as UTF-8: its well-formed sequences as they are, every other byte as its Windows-1252
// character, so that a mixed or damaged text still gives valid UTF-8 with nothing dropped.
std::string LegacyTextToUtf8(const std::string& bytes);

// The characters in [begin, end): a well-formed UTF-8 sequence is one, any other byte one (as
// Windows-1252 shows it). Diagnostics give columns in these characters on every platform.
int TextColumn(const char* begin, const char* end);

// A UTF-16 file, told by its byte-order mark.
enum class Utf16Form { kNone, kLittleEndian, kBigEndian };

// The form whose mark the bytes begin with.
Utf16Form Utf16FormOf(const char* bytes, std::size_t size);

// The UTF-16 text after the mark as UTF-8. False when it is not valid UTF-16 (an odd number of
// bytes, or a surrogate without its pair): nothing would give the same bytes back.
bool Utf16ToUtf8(const std::string& bytes, Utf16Form form, std::string& utf8);

// utf8 (well-formed; any other byte taken as its Windows-1252 character) as UTF-16 in form,
// its mark first.
std::string Utf8ToUtf16(const std::string& utf8, Utf16Form form);

// The line ends the platform's text mode writes: each line feed as CR LF on Windows.
std::string WithTextLineEnds(const std::string& text);

// True when the platform can read text in the encoding called name ("cp949", "GBK",
// "windows-1252", "UTF-8", ...).
bool IsKnownEncoding(const std::string& name);

// bytes in the encoding called name as UTF-8. False when the name is not known or the bytes
// are not text of that encoding; utf8 is then undefined.
bool DecodeText(const std::string& bytes, const std::string& name, std::string& utf8);

}  // namespace hostcompat
