// User text made safe for an HTML page: markup characters escaped, broken encodings replaced.
#pragma once

#include <string>
#include <string_view>

// Appends text so that it reads as itself both in element content and inside a quoted
// attribute value: & < > " ' become character references. Bytes that do not form UTF-8 and
// control characters other than tab, line feed and carriage return become U+FFFD, so the
// page stays valid UTF-8 whatever the text holds.
void AppendHtmlText(std::string& out, std::string_view text);
