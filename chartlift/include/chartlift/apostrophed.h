// A text written back as a command-language string.
#pragma once

#include <string>
#include <string_view>

// Appends text in apostrophes, an apostrophe inside doubled: otherwise the text would end the
// string early and break the command.
inline void AppendApostrophed(std::string& out, std::string_view text) {
    out += '\'';
    for (char c : text) {
        out += c;
        if (c == '\'') out += c;
    }
    out += '\'';
}
