// A converted file runs the same commands as its original: both files are cut into commands
// by a small reader of the interactive rules written here (not the converter's command
// stream), and every command must come through unchanged, with the same inline data and the
// same program and GPL blocks line for line, except TABLES and IGRAPH commands, each replaced by
// its frames around a commented-out copy.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "blanklinefilter.h"
#include "caseinputs.h"
#include "converter.h"
#include "messages.h"

namespace {

namespace fs = std::filesystem;

struct Command {
    enum Kind { kSyntax, kComment, kData, kFrame, kBlock } kind;
    std::vector<std::string> lines;  // compared form; for kFrame the commented-out copy
    int firstLine;                   // in its file, for messages
    bool noted = false;              // in a macro body, behind a note: left as it stands
};

// A line of a framed block as it stands inside a macro body: a /* */ comment.
std::string InBody(const std::string& line) { return "/* " + line + " */"; }

bool IsBlankLine(const std::string& line) {
    return line.find_first_not_of(" \t\r") == std::string::npos;
}

std::string RightTrimmed(std::string s) {
    s.erase(s.find_last_not_of(" \t\r") + 1);
    return s;
}

std::string Upper(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

// The line with its block comments removed (one without "*/" runs to the line end); quoted
// text is kept whole, so a "/*" inside quotes is no comment.
std::string WithoutComments(const std::string& line) {
    std::string out;
    for (std::size_t i = 0; i < line.size();) {
        char c = line[i];
        if (c == '\'' || c == '"') {
            std::size_t close = line.find(c, i + 1);
            std::size_t end = close == std::string::npos ? line.size() : close + 1;
            out.append(line, i, end - i);
            i = end;
        } else if (c == '/' && i + 1 < line.size() && line[i + 1] == '*') {
            std::size_t close = line.find("*/", i + 2);
            i = close == std::string::npos ? line.size() : close + 2;
            out.push_back(' ');
        } else {
            out.push_back(c);
            ++i;
        }
    }
    return out;
}

// Where the terminating period of a line stands: the last character that is not white space
// once comments are gone (quotes and comments only in syntax commands); npos when none.
std::size_t TerminatorOf(const std::string& line, bool syntax) {
    std::size_t period = std::string::npos;
    for (std::size_t i = 0; i < line.size();) {
        char c = line[i];
        if (syntax && (c == '\'' || c == '"')) {
            std::size_t close = line.find(c, i + 1);
            period = std::string::npos;
            i = close == std::string::npos ? line.size() : close + 1;
        } else if (syntax && c == '/' && i + 1 < line.size() && line[i + 1] == '*') {
            std::size_t close = line.find("*/", i + 2);
            i = close == std::string::npos ? line.size() : close + 2;
        } else {
            if (c == '.')
                period = i;
            else if (c != ' ' && c != '\t' && c != '\r')
                period = std::string::npos;
            ++i;
        }
    }
    return period;
}

// The first word of a line, upper-cased; "*" for a comment mark.
std::string FirstWord(const std::string& line) {
    std::size_t i = line.find_first_not_of(" \t");
    if (i == std::string::npos) return "";
    if (line[i] == '*') return "*";
    std::size_t end = line.find_first_of(" \t/.(='\"", i);
    return Upper(line.substr(i, end == std::string::npos ? std::string::npos : end - i));
}

// COM, COMM, ... COMMENT: the words that open a comment command (COMPUTE does not).
bool IsCommentWord(const std::string& word) {
    return word.size() >= 3 && word.size() <= 7 &&
           std::string("COMMENT").compare(0, word.size(), word) == 0;
}

// The first word of a line and the word after it.
std::pair<std::string, std::string> FirstWords(const std::string& line) {
    const std::string word = FirstWord(line);
    const std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos) return {word, ""};
    return {word, FirstWord(line.substr(start + word.size()))};
}

std::vector<std::string> Lines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = bytes.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;  // the mark is no text
    while (start < bytes.size()) {
        std::size_t nl = bytes.find('\n', start);
        std::size_t end = nl == std::string::npos ? bytes.size() : nl;
        std::string line = bytes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

// Cuts a file into commands under the interactive rules: a command ends at a line whose
// last character (comments aside) is a period, or before a blank line; a blank line does
// not end a command inside a macro body (DEFINE up to !ENDDEFINE); inline data runs from
// BEGIN DATA to the line beginning END DATA, and its lines are records, blank or not; a program
// or GPL block runs from BEGIN PROGRAM or BEGIN GPL to the line whose first words are END PROGRAM
// or END GPL, and every line of it is another language's, blank or not.
// In a macro body the DEFINE command ends with its argument list's line when nothing but
// blanks (comments aside) follows the list, and the line opening with !ENDDEFINE ends the
// command before it and starts one.
// In a converted file (frames true) the frames of a TABLES or IGRAPH command form one
// command holding the commented-out copy; inside a macro body each line of the frames is a
// /* */ comment, and a command left as it stands has a note line in front.
std::vector<Command> ReadCommands(const std::string& bytes, bool frames) {
    const std::vector<std::string> lines = Lines(bytes);
    std::vector<Command> commands;
    bool inMacro = false;
    bool inHeader = false;  // in a DEFINE command's argument list
    bool noteBefore = false;
    int depth = 0;
    std::size_t i = 0;
    while (i < lines.size()) {
        if (IsBlankLine(lines[i])) {
            ++i;
            continue;
        }
        Command command{Command::kSyntax, {}, static_cast<int>(i) + 1};
        // Inside a body a frame's lines are the ordinary ones, each within /* */.
        auto framing = [&](const char* line) { return inMacro ? InBody(line) : std::string(line); };
        const bool tablesFrame = lines[i] == framing(msg::kBeginTablesComment);
        if (frames && (tablesFrame || lines[i] == framing(msg::kBeginIgraphComment))) {
            const std::string copyEnd =
                framing(tablesFrame ? msg::kEndTablesComment : msg::kEndIgraphComment);
            const std::string frameEnd = framing(tablesFrame ? msg::kEndCtables : msg::kEndGgraph);
            command.kind = Command::kFrame;
            for (++i; i < lines.size() && lines[i] != copyEnd; ++i) {
                std::string copy = lines[i];
                if (inMacro) {
                    const std::string bare = copy.substr(3, copy.size() >= 6 ? copy.size() - 6 : 0);
                    if (copy != InBody(bare)) {
                        ADD_FAILURE() << "line " << i + 1 << " of a commented-out copy in a macro: " << copy;
                        return commands;
                    }
                    copy = bare;
                }
                if (copy.compare(0, 2, " *") != 0) {
                    ADD_FAILURE() << "line " << i + 1 << " of a commented-out copy: " << copy;
                    return commands;
                }
                copy.erase(0, 2);
                if (!IsBlankLine(copy) && copy != ".")
                    command.lines.push_back(RightTrimmed(WithoutComments(copy)));
            }
            while (i < lines.size() && lines[i] != frameEnd) ++i;
            if (i == lines.size())
                ADD_FAILURE() << "a frame from line " << command.firstLine << " never ends";
            ++i;
            commands.push_back(command);
            continue;
        }
        const auto [word, second] = FirstWords(lines[i]);
        if (word == "BEGIN" && (second == "PROGRAM" || second == "GPL")) {
            command.kind = Command::kBlock;
            for (bool first = true; i < lines.size(); first = false) {
                const std::string& line = lines[i++];
                command.lines.push_back(line);
                if (!first && FirstWords(line) == std::make_pair(std::string("END"), second)) break;
            }
            commands.push_back(command);
            continue;
        }
        if (word == "BEGIN" && second == "DATA") {
            command.kind = Command::kData;
            for (bool first = true; i < lines.size(); first = false) {
                const std::string& line = lines[i++];
                bool last = !first && Upper(line.substr(0, 8)) == "END DATA";
                // The command lines around the records compare without period and blanks.
                if (first || last) {
                    std::string trimmed = RightTrimmed(line);
                    if (!trimmed.empty() && trimmed.back() == '.') trimmed.pop_back();
                    command.lines.push_back(trimmed);
                } else {
                    command.lines.push_back(line);
                }
                if (last) break;
            }
            commands.push_back(command);
            continue;
        }
        if (word == "*" || IsCommentWord(word) || word == "DOCUMENT")
            command.kind = Command::kComment;
        // A note that the DEFINE command after it is left as it stands.
        if (frames && word == "*" && lines[i].compare(0, 5, "*****") == 0 &&
            lines[i].find("left as it is") != std::string::npos && TerminatorOf(lines[i], false) != std::string::npos) {
            noteBefore = true;
            ++i;
            continue;
        }
        if (word == "DEFINE") {
            inMacro = inHeader = true;
            depth = 0;
        }
        const bool syntax = command.kind == Command::kSyntax;
        command.noted = noteBefore || (inMacro && frames && lines[i].compare(0, 8, "/* *****") == 0);
        noteBefore = false;
        for (bool first = true; i < lines.size(); ++i, first = false) {
            std::string line = lines[i];
            if (IsBlankLine(line)) {
                if (inMacro) continue;
                break;
            }
            if (inMacro && !inHeader && !first && FirstWord(line) == "!ENDDEFINE") break;
            bool headerEnds = false;
            if (inHeader) {
                const std::string plain = WithoutComments(line);
                for (std::size_t c = 0; c < plain.size() && inHeader; ++c) {
                    if (plain[c] == '(') ++depth;
                    if (plain[c] == ')' && depth > 0 && --depth == 0) {
                        inHeader = false;
                        headerEnds = IsBlankLine(plain.substr(c + 1));
                    }
                }
            }
            if (Upper(line).find("!ENDDEFINE") != std::string::npos) inMacro = inHeader = false;
            std::size_t period = TerminatorOf(line, syntax);
            if (period != std::string::npos) line.erase(period);
            command.lines.push_back(RightTrimmed(syntax ? WithoutComments(line) : line));
            if (period != std::string::npos || headerEnds) {
                ++i;
                break;
            }
        }
        commands.push_back(command);
    }
    return commands;
}

// The command as compared: its kind and lines, not where it stands.
std::string Show(const Command& c) {
    static const char* const kinds[] = {"syntax", "comment", "data", "frame", "block"};
    std::string out = kinds[c.kind];
    for (const std::string& line : c.lines) out += "\n  |" + line;
    return out;
}

// The original's commands with blank lines out of syntax and comments: the converted file
// keeps no blank line outside inline data and program and GPL blocks.
Command Compared(Command c) {
    if (c.kind == Command::kData || c.kind == Command::kBlock) return c;
    std::vector<std::string> kept;
    for (std::string& line : c.lines)
        if (!IsBlankLine(line)) kept.push_back(line);
    c.lines = kept;
    return c;
}

bool Converted(const Command& c) {
    if (c.kind != Command::kSyntax || c.lines.empty()) return false;
    std::string head = FirstWord(c.lines[0]).substr(0, 3);
    return head == "TAB" || head == "IGR";
}

// Converts the bytes under interactive rules through the real output filter; returns the
// converted file and sets failed when a lexical error stopped the conversion.
std::string Convert(const std::string& bytes, bool& failed) {
    std::FILE* file = std::tmpfile();
    EXPECT_NE(file, nullptr);
    {
        std::istringstream input(bytes);
        BlankLineFilter filter(file);
        failed = ConvertSyntax(input, filter, ConvertOptions()).stopped;
        EXPECT_TRUE(filter.Finish());
    }
    std::rewind(file);
    std::string out;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
        out.append(buffer, n);
    std::fclose(file);
    return out;
}

void ExpectSameRuns(const std::string& name, const std::string& original) {
    bool failed = false;
    const std::string converted = Convert(original, failed);
    std::vector<Command> before = ReadCommands(original, false);
    std::vector<Command> after = ReadCommands(converted, true);
    if (failed) {
        // A lexical error ends the file with two diagnostics in place of the failing command.
        ASSERT_GE(after.size(), 2u) << name;
        after.resize(after.size() - 2);
        ASSERT_LE(after.size(), before.size()) << name;
        before.resize(after.size());
    }
    ASSERT_EQ(before.size(), after.size()) << name << ": converted file:\n" << converted;
    for (std::size_t k = 0; k < before.size(); ++k) {
        Command want = Compared(before[k]);
        if (Converted(want) && !after[k].noted) want.kind = Command::kFrame;
        ASSERT_EQ(Show(want), Show(Compared(after[k])))
            << name << ": the command from line " << want.firstLine << " of the original, line "
            << after[k].firstLine << " of the converted file:\n"
            << converted;
    }
}

TEST(SameRuns, EveryCaseInput) {
    int files = 0;
    for (const CaseInput& input : CaseInputs()) {
        // A NUL byte ends the text the converter's scanners see: those files check that the
        // bytes pass through, not which commands run.
        if (input.bytes.find('\0') != std::string::npos) continue;
        ++files;
        ExpectSameRuns(input.name, input.bytes);
    }
    EXPECT_GT(files, 0) << "no case found in " << CMDRECAST_CASES_DIR;
}

// Forms seen in real files, small enough to show a fault directly.
TEST(SameRuns, RealFileForms) {
    const char* const files[] = {
        "* Tables of the household survey\n\nvariable label fifth \"Percent in 5th grade\"\n\n"
        "tables /observation = fifth /table = HH7 + HH6 by fifth\n\nsort cases by x\n\nFREQ x.\n",
        "get file 'a.sav'\r\n\t\r\nFREQ x /* closes with its line\r\n\r\nDESC y.   /* and after a "
        "period\r\n",
        "DATA LIST FIXED / x 1-2 y 3-4.\nBEGIN DATA\n0102\n\n  \n\t\n0304\nEND DATA\n\nLIST.\n",
        "DEFINE !t (v = !TOKENS(1))\n\nTABLES /TABLE = !v BY region\n\n  /STATISTICS COUNT.\n\n"
        "* a note\n\non two lines.\n!ENDDEFINE\n\n!t v = x.\n",
        "SET Printback=On .  /* Syntax commands are displayed in output log. */\n"
        "TABLES /TABLE a BY b.\t/* first table\nIGRAPH /X1=VAR(a) /BAR.  /* a chart */\n",
        "COMMENT one\nCOMMENT two.\n\nDOCUMENT first\n\nsecond.\n",
        "BEGIN PROGRAM PYTHON3.\n# don't touch\nimport os\n\ntables = [\"a\", \"b\"]\n"
        "END PROGRAM.\nTABLES /TABLE=a BY b.\n",
        "GGRAPH /GRAPHSPEC SOURCE=INLINE.\nBEGIN GPL\nSOURCE: s=userSource(id(\"g\"))\n\n"
        "GUIDE: text.title(label(\"Don't know\"))\nEND GPL.\nIGRAPH /X1=VAR(a) /BAR.\n",
        "compute x = 1. /* set x */\nTABLES /TABLE=x BY y.\nCOMPUTE y = 2 . /* y */\n\nFREQ y.\n",
    };
    for (const char* file : files) ExpectSameRuns(file, file);
}

}  // namespace
