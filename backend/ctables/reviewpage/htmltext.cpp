// Escaping and UTF-8 repair for every piece of user text the review page shows.
#include "htmltext.h"

#include "hostcompat/textcodec.h"

namespace {

const char kReplacement[] = "\xEF\xBF\xBD";

// Length of the well-formed UTF-8 sequence of two or more bytes starting at text[i], or 0 when
// it is not one (ASCII is handled apart).
size_t Utf8SequenceLength(std::string_view text, size_t i) {
    if (static_cast<unsigned char>(text[i]) < 0x80) return 0;
    return hostcompat::Utf8SequenceLength(text.data() + i, text.size() - i);
}

}  // namespace

void AppendHtmlText(std::string& out, std::string_view text) {
    out.reserve(out.size() + text.size());
    size_t i = 0;
    while (i < text.size()) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            const size_t length = Utf8SequenceLength(text, i);
            if (length == 0) {
                out += kReplacement;
                ++i;
            } else {
                out.append(text, i, length);
                i += length;
            }
            continue;
        }
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&#39;"; break;
            case '\t':
            case '\n':
            case '\r': out += static_cast<char>(c); break;
            default:
                if (c < 0x20 || c == 0x7F) {
                    out += kReplacement;
                } else {
                    out += static_cast<char>(c);
                }
        }
        ++i;
    }
}
