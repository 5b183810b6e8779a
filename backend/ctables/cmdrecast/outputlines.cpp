// Command and diagnostic line forms of the output file.
#include "outputlines.h"

void WriteCommandText(std::ostream& output, const std::string& text, int indent,
                      const std::string& trailing) {
    if (text.empty()) return;
    for (int i = 0; i < indent; ++i) output.put(' ');
    std::size_t length = text.size();
    if (text[length - 1] == '\n') --length;
    output.write(text.data(), static_cast<std::streamsize>(length));
    const bool period = length == 0 || text[length - 1] != '.';
    if (trailing.empty()) {
        // One write for the ending of most commands.
        static const char ending[] = ".\n";
        output.write(period ? ending : ending + 1, period ? 2 : 1);
        return;
    }
    if (period) output.put('.');
    output << trailing;
    output.put('\n');
}

void WriteErrorLine(std::ostream& output, const std::string& message) {
    WriteCommandText(output, "*****" + message, 0);
}

// "A\nB\n" becomes "*A\n *B\n *"; the final asterisk waits for the period that WriteCommandText
// adds.
std::string CommentOutCommand(const std::string& text) {
    std::string out;
    out.reserve(text.size() + text.size() / 16 + 2);
    out.push_back('*');
    for (char c : text) {
        out.push_back(c);
        if (c == '\n') out += " *";
    }
    return out;
}

// The last byte is dropped unchecked, so a text with trailing must end in its line feed.
std::string WithTrailingText(const std::string& text, const std::string& trailing) {
    if (trailing.empty()) return text;
    return text.substr(0, text.size() - 1) + trailing + "\n";
}

std::string AsWrittenInFrame(const std::string& text) {
    // The period goes where WriteCommandText puts it, after the last line even when that holds
    // only spaces, and only then are the blank lines left out.
    std::size_t length = text.size();
    if (length > 0 && text[length - 1] == '\n') --length;
    const bool period = length == 0 || text[length - 1] != '.';
    std::string out;
    out.reserve(length + 1);
    for (std::size_t start = 0; start <= length;) {
        std::size_t nl = text.find('\n', start);
        if (nl == std::string::npos || nl > length) nl = length;
        const bool last = nl == length;
        if (text.find_first_not_of(" \t\r", start) < nl || (last && period)) {
            if (!out.empty()) out.push_back('\n');
            out.append(text, start, nl - start);
        }
        start = nl + 1;
    }
    if (period) out.push_back('.');
    return out;
}

void WriteLine(std::ostream& output, const char* text) {
    output << text << '\n';
}
