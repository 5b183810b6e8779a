// Drives one command's conversion step, the way the command loop hands it over.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "kovatokensequence.h"
#include "parseerror.h"

namespace fuzzsupport {

// The tokens of one command under interactive rules; null when the text has a lexical error
// (the command loop reports those before any step sees the command).
inline std::unique_ptr<KOVATokenSequence> Tokenize(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        return std::make_unique<KOVATokenSequence>(text.c_str(), false, 0);
    } catch (ParseError&) {
        return nullptr;
    }
}

// True when the sequence is an ordinary command whose first word is keyword (abbreviated to
// three letters at least); the sequence is left rewound.
inline bool StartsWith(KOVATokenSequence& sequence, const char* keyword) {
    bool match = sequence.GetCommandKind() == CommandKind::kOrdinary && sequence.Next() &&
                 sequence.Compare(keyword, 3) == 0;
    sequence.SetPosition(0);
    return match;
}

}  // namespace fuzzsupport
