// Legacy syntax files are mostly Windows-1252 or UTF-8: without a named code page the text is
// read as hostcompat reads legacy bytes, so a mixed or damaged file still gives valid UTF-8.
#include "textencoding.h"

#include "hostcompat/textcodec.h"

std::string ToUtf8(const std::string& bytes, const std::string& encoding) {
    std::string utf8;
    if (!encoding.empty() && hostcompat::DecodeText(bytes, encoding, utf8)) return utf8;
    return ToUtf8(bytes);
}

std::string ToUtf8(const std::string& bytes) { return hostcompat::LegacyTextToUtf8(bytes); }
