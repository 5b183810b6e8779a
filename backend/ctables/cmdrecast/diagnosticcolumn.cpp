// Diagnostic columns: a token's column as every diagnostic and problem line counts it.
#include "diagnosticcolumn.h"

#include <algorithm>

#include "hostcompat/mbcs.h"
#include "hostcompat/textcodec.h"

int DiagnosticColumn(const std::string& text, int line, int characters) {
    std::size_t at = 0;
    for (int l = 1; l < line && at < text.size(); ++l) {
        // The tokenizer's line ends: LF, CR, and either pair of the two.
        std::size_t end = text.find_first_of("\r\n", at);
        if (end == std::string::npos) return characters;
        at = end + (end + 1 < text.size() && text[end + 1] != text[end] &&
                    (text[end + 1] == '\r' || text[end + 1] == '\n') ? 2 : 1);
    }
    const std::size_t start = at;
    for (int c = 0; c < characters && at < text.size() && text[at] != '\n' && text[at] != '\r'; ++c) {
        const int n = KOVAMBmblen_A(text.c_str() + at, text.size() - at + 1);
        at += n > 0 ? static_cast<std::size_t>(n) : 1;
    }
    return hostcompat::TextColumn(text.c_str() + start, text.c_str() + std::min(at, text.size()));
}
