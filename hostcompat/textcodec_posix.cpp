// Text in a named encoding on POSIX: the C library's iconv.
#include "hostcompat/textcodec.h"

#include <cerrno>
#include <iconv.h>

namespace hostcompat {

std::string WithTextLineEnds(const std::string& text) { return text; }

namespace {

// iconv_t closed however the conversion ends.
struct Converter {
    explicit Converter(const std::string& name) : cd(iconv_open("UTF-8", name.c_str())) {}
    ~Converter() {
        if (Open()) iconv_close(cd);
    }
    bool Open() const { return cd != reinterpret_cast<iconv_t>(-1); }
    iconv_t cd;
};

}  // namespace

bool IsKnownEncoding(const std::string& name) { return !name.empty() && Converter(name).Open(); }

bool DecodeText(const std::string& bytes, const std::string& name, std::string& utf8) {
    Converter converter(name);
    if (!converter.Open()) return false;
    utf8.assign(bytes.size() * 4 + 16, '\0');  // no encoding needs more than four UTF-8 bytes a byte
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    char* out = &utf8[0];
    std::size_t outLeft = utf8.size();
    // An invalid or cut sequence fails the whole text: it is then shown by the default rule.
    if (iconv(converter.cd, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1)) return false;
    if (iconv(converter.cd, nullptr, nullptr, &out, &outLeft) == static_cast<std::size_t>(-1)) return false;
    utf8.resize(utf8.size() - outLeft);
    return true;
}

}  // namespace hostcompat
