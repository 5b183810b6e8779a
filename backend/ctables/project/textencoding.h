// Report strings are UTF-8 whatever the input's encoding.
#pragma once

#include <string>

// bytes as UTF-8: well-formed UTF-8 sequences are kept, every other byte is read as its
// Windows-1252 character (the five bytes that code page leaves undefined as the C1 controls).
std::string ToUtf8(const std::string& bytes);

// bytes as UTF-8 read in the named encoding (--encoding); where they are not text of it, or no
// name is given, as ToUtf8 reads them.
std::string ToUtf8(const std::string& bytes, const std::string& encoding);
