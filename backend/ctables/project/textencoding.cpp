// Legacy syntax files are mostly Windows-1252 or UTF-8; a mixed or damaged file still gives
// valid UTF-8, byte for byte, with nothing dropped.
#include "textencoding.h"

#include "hostcompat/textcodec.h"

namespace {

// Windows-1252 bytes 0x80 to 0x9F; undefined ones stand for the C1 control of the same number.
const unsigned short kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

void AppendUtf8(std::string& out, unsigned cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

}  // namespace

std::string ToUtf8(const std::string& bytes, const std::string& encoding) {
    std::string utf8;
    if (!encoding.empty() && hostcompat::DecodeText(bytes, encoding, utf8)) return utf8;
    return ToUtf8(bytes);
}

std::string ToUtf8(const std::string& bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        std::size_t len = hostcompat::Utf8SequenceLength(bytes.data() + i, bytes.size() - i);
        if (len > 0) {
            out.append(bytes, i, len);
            i += len;
            continue;
        }
        unsigned char b = static_cast<unsigned char>(bytes[i++]);
        AppendUtf8(out, b < 0xA0 ? kCp1252High[b - 0x80] : b);
    }
    return out;
}
