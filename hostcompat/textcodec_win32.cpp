// Text in a named encoding on Windows: the name turned into a code page, read with
// MultiByteToWideChar; text mode's CR LF line ends.
#include "hostcompat/textcodec.h"

#include <windows.h>

#include <cctype>
#include <cstdlib>
#include <cstring>

#include "hostcompat/filenames.h"

namespace hostcompat {

std::string WithTextLineEnds(const std::string& text) {
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (char c : text) {
        if (c == '\n') out.push_back('\r');
        out.push_back(c);
    }
    return out;
}

namespace {

// The names iconv knows for the code pages legacy syntax files come in; also cpNNN,
// windowsNNN and windows-NNN for any code page by its number.
struct Named {
    const char* name;
    unsigned page;
};
const Named kPages[] = {
    {"utf8", 65001},    {"latin1", 28591},  {"iso88591", 28591}, {"iso885915", 28605},
    {"gbk", 936},       {"gb2312", 936},    {"gb18030", 54936},  {"big5", 950},
    {"uhc", 949},       {"euckr", 51949},   {"shiftjis", 932},   {"sjis", 932},
    {"eucjp", 20932},   {"koi8r", 20866},   {"koi8u", 21866},    {"ascii", 20127},
    {"usascii", 20127},
};

// The name in lower case without '-' and '_': "Shift_JIS" and "shift-jis" are one.
std::string Folded(const std::string& name) {
    std::string folded;
    for (char c : name)
        if (c != '-' && c != '_') folded.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    return folded;
}

unsigned CodePageOf(const std::string& name) {
    const std::string folded = Folded(name);
    for (const Named& named : kPages)
        if (folded == named.name) return named.page;
    for (const char* prefix : {"windows", "cp"}) {
        const std::size_t n = std::strlen(prefix);
        if (folded.size() > n && folded.compare(0, n, prefix) == 0 &&
            folded.find_first_not_of("0123456789", n) == std::string::npos)
            return static_cast<unsigned>(std::strtoul(folded.c_str() + n, nullptr, 10));
    }
    if (folded.size() > 7 && folded.compare(0, 7, "iso8859") == 0 &&
        folded.find_first_not_of("0123456789", 7) == std::string::npos)
        return 28590 + static_cast<unsigned>(std::strtoul(folded.c_str() + 7, nullptr, 10));
    return 0;
}

}  // namespace

bool IsKnownEncoding(const std::string& name) {
    const unsigned page = CodePageOf(name);
    return page != 0 && IsValidCodePage(page);
}

bool DecodeText(const std::string& bytes, const std::string& name, std::string& utf8) {
    const unsigned page = CodePageOf(name);
    if (page == 0 || !IsValidCodePage(page)) return false;
    utf8.clear();
    if (bytes.empty()) return true;
    const int size = static_cast<int>(bytes.size());
    // Some code pages take no flags at all; those cannot report invalid bytes.
    DWORD flags = MB_ERR_INVALID_CHARS;
    int units = MultiByteToWideChar(page, flags, bytes.data(), size, nullptr, 0);
    if (units == 0 && GetLastError() == ERROR_INVALID_FLAGS) {
        flags = 0;
        units = MultiByteToWideChar(page, flags, bytes.data(), size, nullptr, 0);
    }
    if (units == 0) return false;
    std::wstring wide(static_cast<std::size_t>(units), L'\0');
    if (MultiByteToWideChar(page, flags, bytes.data(), size, wide.data(), units) != units) return false;
    utf8 = Utf8(wide);
    return true;
}

}  // namespace hostcompat
