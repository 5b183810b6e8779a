// Macro definitions as the converter sees them: the argument declarations of the DEFINE
// command, the directives and functions of the macro language, and the comment form of a
// framed block inside a body.
#include "macrobody.h"

#include <algorithm>
#include <cstring>

#include "internalcheck.h"
#include "messages.h"

namespace {

// The macro language's own words: directives, argument declarations, functions and the
// operators of its conditions. A command holding one is not plain syntax until expanded.
const char* const kMacroConstructs[] = {
    "!AND",     "!BLANKS",  "!BREAK",   "!BY",      "!CHAREND", "!CMDEND",     "!CONCAT",
    "!DEFAULT", "!DO",      "!DOEND",   "!ELSE",    "!ENCLOSE", "!ENDDEFINE",  "!EQ",
    "!EVAL",    "!GE",      "!GT",      "!HEAD",    "!IF",      "!IFEND",      "!IN",
    "!INDEX",   "!LE",      "!LENGTH",  "!LET",     "!LT",      "!NE",         "!NOEXPAND",
    "!NOT",     "!NULL",    "!OFFEXPAND", "!ONEXPAND", "!OR",   "!POSITIONAL", "!QUOTE",
    "!SUBSTR",  "!TAIL",    "!THEN",    "!TO",      "!TOKENS",  "!UNQUOTE",    "!UPCASE",
};

std::string ValueOf(KOVATokenSequence& sequence) {
    const char* text = nullptr;
    int length = 0;
    sequence.GetValueText(text, length);
    return text == nullptr ? std::string() : std::string(text, static_cast<std::size_t>(length));
}

bool IsOperator(KOVATokenSequence& sequence, int kind) {
    return sequence.GetTokenType() == kOperator && sequence.GetOperator() == kind;
}

bool IsConstruct(const std::string& upper) {
    for (const char* word : kMacroConstructs)
        if (upper == word) return true;
    return false;
}

}  // namespace

MacroArguments ReadMacroArguments(const std::string& defineText, bool batch) {
    MacroArguments arguments;
    KOVATokenSequence sequence(defineText.c_str(), batch, 0);
    bool found = sequence.Next();
    while (found && !IsOperator(sequence, kLeftParen)) found = sequence.Next();
    int positional = 0;
    // One declaration per turn: a name and "=", or !POSITIONAL, then its kind up to a slash or
    // the list's closing parenthesis.
    while (found && sequence.Next()) {
        if (IsOperator(sequence, kRightParen)) break;
        std::string name = ValueOf(sequence);
        if (name == "!POSITIONAL")
            name = "!" + std::to_string(++positional);
        else if (name.empty() || name[0] != '!')
            name = "!" + name;
        bool single = false;
        int depth = 0;
        std::string before, last;  // the two tokens in front of the current one
        while ((found = sequence.Next())) {
            if (depth == 0 && (IsOperator(sequence, kSlash) || IsOperator(sequence, kRightParen))) break;
            if (IsOperator(sequence, kLeftParen)) ++depth;
            if (IsOperator(sequence, kRightParen)) --depth;
            const std::string value = ValueOf(sequence);
            if (before == "!TOKENS" && last == "(" && sequence.GetTokenType() == kNumber)
                single = sequence.GetNumber() == 1;
            before = last;
            last = sequence.GetTokenType() == kOperator && sequence.GetOperator() == kLeftParen ? "(" : value;
        }
        if (single) arguments.singleTokenWords.push_back(name);
        if (!found || IsOperator(sequence, kRightParen)) break;
    }
    return arguments;
}

std::string FindMacroConstruct(KOVATokenSequence& sequence, bool anyMacroWord) {
    std::string construct;
    sequence.SetPosition(0);
    while (construct.empty() && sequence.Next()) {
        if (sequence.GetTokenType() != kString) continue;
        const std::string value = ValueOf(sequence);
        if (anyMacroWord ? !value.empty() && value[0] == '!' : IsConstruct(value)) {
            const char* text = nullptr;
            int length = 0;
            sequence.GetSourceText(text, length);
            construct.assign(text, static_cast<std::size_t>(length));
        }
    }
    sequence.SetPosition(0);
    return construct;
}

int LineOpeningCommand(KOVATokenSequence& sequence, const char* keyword) {
    sequence.SetPosition(0);
    int found = 0;
    int line = sequence.Next() ? sequence.GetLine() : 0;
    while (found == 0 && sequence.Next()) {
        const bool opensLine = sequence.GetLine() != line;
        line = sequence.GetLine();
        if (opensLine && sequence.GetTokenType() == kString && sequence.Compare(keyword, 3) == 0) found = line;
    }
    sequence.SetPosition(0);
    return found;
}

std::string EachVariableOf(const std::string& macroWord) {
    return "!DO !catvar !IN (" + macroWord + ") !IF (!catvar !NE '+') !THEN !catvar !IFEND !DOEND";
}

std::string MacroBodyComment(const std::string& line) {
    std::string text = line;
    for (std::size_t at = text.find("*/"); at != std::string::npos; at = text.find("*/", at + 2))
        text.insert(at + 1, " ");
    return msg::kMacroCommentOpen + text + msg::kMacroCommentClose;
}

bool UnwrapMacroBodyComment(std::string_view comment, std::string& line) {
    const std::string_view open = msg::kMacroCommentOpen, close = msg::kMacroCommentClose;
    if (!comment.empty() && comment.back() == '\r') comment.remove_suffix(1);
    // Looked at in place: most lines of a body are not such comments.
    if (comment.size() < open.size() + close.size() || comment.substr(0, open.size()) != open ||
        comment.substr(comment.size() - close.size()) != close)
        return false;
    line.assign(comment.substr(open.size(), comment.size() - open.size() - close.size()));
    for (std::size_t at = line.find("* /"); at != std::string::npos; at = line.find("* /", at + 1)) line.erase(at + 1, 1);
    return true;
}

int MacroBodyCommentIndent() { return static_cast<int>(std::strlen(msg::kMacroCommentOpen)); }

std::string InMacroBodyForm(const std::string& written, const std::string& replacement) {
    // Blank lines of the generated text are left out, as every output leaves them out, and as
    // the replacement holds it.
    std::string block;
    block.reserve(written.size());
    for (std::size_t start = 0; start < written.size();) {
        std::size_t nl = written.find('\n', start);
        nl = nl == std::string::npos ? written.size() : nl + 1;
        if (written.find_first_not_of(" \t\r\n", start) < nl) block.append(written, start, nl - start);
        start = nl;
    }
    // The last line is the closing frame line; the replacement stands right in front of it.
    std::size_t lastStart = block.size() > 1 ? block.rfind('\n', block.size() - 2) : std::string::npos;
    lastStart = lastStart == std::string::npos ? 0 : lastStart + 1;
    std::size_t commentEnd = lastStart;
    if (!replacement.empty()) {
        TBTR_CHECK(lastStart >= replacement.size() &&
                   block.compare(lastStart - replacement.size(), replacement.size(), replacement) == 0);
        commentEnd = lastStart - replacement.size();
    }
    std::string out;
    out.reserve(block.size() + block.size() / 8);
    auto comments = [&](std::size_t from, std::size_t to) {
        while (from < to) {
            std::size_t nl = block.find('\n', from);
            if (nl == std::string::npos || nl > to) nl = to;
            out += MacroBodyComment(block.substr(from, nl - from));
            out += '\n';
            from = nl + 1;
        }
    };
    comments(0, commentEnd);
    out.append(block, commentEnd, lastStart - commentEnd);
    comments(lastStart, block.size());
    return out;
}
