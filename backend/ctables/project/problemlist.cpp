// A failure's detail says what went wrong; the word at its position says where, which is what a
// person fixing the command by hand looks for first.
#include "problemlist.h"

#include <algorithm>
#include <cstring>

#include "diagnosticcodes.h"
#include "hostcompat/textcodec.h"

namespace {

const char* KindName(ConvertedKind kind) {
    return kind == ConvertedKind::kTables ? "TABLES" : "IGRAPH";
}

// Bytes that end a word of the command language; bytes above 127 belong to words (the user's
// code page).
bool EndsWord(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' ||
           std::strchr("/=(),'\"+<>*&|~[]{}", c) != nullptr;
}

// Whether word stands in text as a whole word.
bool Names(const std::string& text, const std::string& word) {
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
        const std::size_t end = at + word.size();
        const bool before = at == 0 || text[at - 1] == ' ';
        const bool after =
            end == text.size() || text[end] == ' ' || text[end] == '.' || text[end] == ',';
        if (before && after) return true;
    }
    return false;
}

}  // namespace

std::string FailingWord(const CommandOutcome& command) {
    const long wordLine = command.wordLine != 0 ? command.wordLine : command.problemLine;
    const int wordColumn = command.wordLine != 0 ? command.wordColumn : command.problemColumn;
    if (wordLine < command.firstLine || wordColumn < 1) return std::string();
    if (wordLine == command.firstLine && wordColumn == 1) return std::string();
    std::size_t at = 0;
    for (long line = command.firstLine; line < wordLine; ++line) {
        at = command.original.find('\n', at);
        if (at == std::string::npos) return std::string();
        ++at;
    }
    // Columns count characters (a UTF-8 sequence one, any other byte one).
    const std::size_t lineEnd = std::min(command.original.find('\n', at), command.original.size());
    for (int c = 1; c < wordColumn && at < lineEnd; ++c) {
        const std::size_t n = hostcompat::Utf8SequenceLength(command.original.data() + at, lineEnd - at);
        at += n > 0 ? n : 1;
    }
    if (at >= lineEnd) return std::string();
    std::size_t end = at;
    if (EndsWord(command.original[at])) {
        if (command.original[at] == ' ' || command.original[at] == '\t' ||
            command.original[at] == '\r')
            return std::string();
        end = at + 1;  // punctuation: the one character
    } else {
        while (end < lineEnd && !EndsWord(command.original[end])) ++end;
        // A period that ends the command is not part of the word.
        while (end > at + 1 && command.original[end - 1] == '.') --end;
    }
    return command.original.substr(at, end - at);
}

std::vector<Problem> ProblemsOf(const FileReport& file) {
    std::vector<Problem> problems;
    for (const CommandOutcome& command : file.record.commands) {
        if (command.converted) {
            for (const CommandNote& note : command.notes) {
                Problem problem;
                problem.line = note.line;
                problem.column = note.column;
                problem.code = CodeOfDiagnostic(note.text);
                problem.message = "note: " + note.text;
                problem.note = true;
                problems.push_back(std::move(problem));
            }
            continue;
        }
        Problem problem;
        problem.line = command.problemLine;
        problem.column = command.problemColumn;
        problem.message = std::string(KindName(command.kind)) + " not converted";
        // The detail, the last text written; the headline repeats the position.
        if (!command.diagnostics.empty()) {
            const std::string& detail = command.diagnostics.back();
            problem.code = CodeOfDiagnostic(detail);
            // The word first, so the detail reads as written whatever it ends in.
            const std::string word = FailingWord(command);
            if (!word.empty() && !Names(detail, word)) problem.message += " at `" + word + "`";
            problem.message += ": " + detail;
        }
        problems.push_back(std::move(problem));
    }
    if (file.status == FileStatus::kStopped) {
        const ConversionRecord& record = file.record;
        Problem problem;
        problem.line = record.stopLine;
        problem.column = record.stopColumn;
        problem.code = LexicalErrorCode(record.stopMessage);
        problem.message = "lexical error: " + record.stopMessage;
        problems.push_back(std::move(problem));
    } else if (file.status == FileStatus::kError) {
        Problem problem;
        problem.code = FileErrorCode();
        problem.message = file.error;
        problems.push_back(std::move(problem));
    }
    return problems;
}
