// Text that holds file names, written to standard output or standard error so that the names
// read right: a Windows console gets it through its wide-character output, a redirected
// stream in the form the text is meant for. On POSIX the bytes go out as they are.
#pragma once

#include <ostream>
#include <string>

namespace hostcompat {

// The form a redirected Windows stream gets: UTF-8, or the ANSI code page (the older texts,
// whose readers expect it).
enum class StreamForm { Utf8, AnsiCodePage };

// Writes text (UTF-8 on Windows) to out. out that is neither std::cout nor std::cerr (a string
// stream in a test) gets the bytes unchanged.
void WriteNames(std::ostream& out, const std::string& text, StreamForm form);

}  // namespace hostcompat
