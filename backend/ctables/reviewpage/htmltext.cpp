// Escaping and UTF-8 repair for every piece of user text the review page shows.
#include "htmltext.h"

#include "hostcompat/textcodec.h"

namespace {

// Copies user text into HTML in one pass over its bytes. Plain ASCII is escaped or copied byte by
// byte, while a byte from 0x80 up is judged together with those after it, so that a whole UTF-8
// sequence is copied unchanged. This constant is U+FFFD encoded as UTF-8.
const char kReplacement[] = "\xEF\xBF\xBD";

}  // namespace

void AppendHtmlText(std::string& out, std::string_view text) {
    out.reserve(out.size() + text.size());
    size_t i = 0;
    while (i < text.size()) {
        // Where char is signed, bytes from 0x80 up are negative, and without the cast they would
        // fail the test below and count as control characters.
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            const size_t length = hostcompat::Utf8SequenceLength(text.data() + i, text.size() - i);
            if (length == 0) {
                out += kReplacement;
                // Stepping over one byte only lets a valid character right after a bad byte
                // survive: C3 followed by "(" gives U+FFFD and then "(".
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
