// The layout-keeping output changes nothing but the converted commands: in it, each framed block
// is put back to the lines of the command it converts (and the two lines of a stop are taken
// out), and the input must come back byte for byte, for every end-to-end case input and for
// forms seen in real files.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "caseinputs.h"
#include "converter.h"
#include "macrobody.h"
#include "messages.h"
#include "outputpolicy.h"

namespace {

namespace fs = std::filesystem;

// The UTF-8 byte order mark.
const std::string kMark = "\xEF\xBB\xBF";

// The lines of text, each with its own line end (the last one may have none).
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Joining the pieces gives the text back exactly, and a final line feed does not add an empty
    // line.
    while (start < text.size()) {
        std::size_t nl = text.find('\n', start);
        std::size_t end = nl == std::string::npos ? text.size() : nl + 1;
        lines.push_back(text.substr(start, end - start));
        start = end;
    }
    return lines;
}

bool StartsWith(const std::string& line, const std::string& prefix) {
    return line.compare(0, prefix.size(), prefix) == 0;
}

// Empty for a line without a line end, which only the last line of a text can be. The size check
// keeps a bare line feed from being looked at before its start.
std::string LineEnd(const std::string& line) {
    if (line.empty() || line.back() != '\n') return "";
    return line.size() > 1 && line[line.size() - 2] == '\r' ? "\r\n" : "\n";
}

struct Converted {
    std::string output;
    ConversionRecord record;
};

// String streams pass carriage returns through unchanged, so the output can be compared byte for
// byte.
Converted Convert(const std::string& input, bool batch, bool plainRuns = true) {
    std::istringstream in(input);
    std::ostringstream out;
    ConvertOptions options;
    options.batch = batch;
    options.keepLayout = true;
    options.copyPlainRuns = plainRuns;
    Converted result;
    result.record = ConvertSyntax(in, out, options);
    result.output = out.str();
    return result;
}

// The output with its framed blocks replaced by the input lines of their commands and the
// stop's two lines taken out.
std::string Restored(const std::string& name, const std::string& input, const Converted& converted) {
    const std::vector<std::string> in = Lines(input);
    const std::vector<std::string> out = Lines(converted.output);
    const std::vector<CommandOutcome>& commands = converted.record.commands;
    std::string restored;
    std::size_t next = 0;
    bool stopRemoved = false;
    for (std::size_t i = 0; i < out.size(); ++i) {
        std::string line = out[i];
        std::string mark;
        if (i == 0 && StartsWith(line, kMark)) {
            mark = kMark;
            line.erase(0, kMark.size());
        }
        // A command of a macro body left as it stands has a note line in front (a comment command
        // when it stands before the DEFINE line) and no frame.
        if (next < commands.size() && commands[next].keptAsItStands) {
            const std::string note = "*****" + commands[next].diagnostics[0];
            if (StartsWith(line, MacroBodyComment(note)) || StartsWith(line, note)) {
                ++next;
                continue;
            }
        }
        // Inside a macro body the frame's lines are /* */ comments.
        const bool inBody = StartsWith(line, MacroBodyComment(msg::kBeginTablesComment)) ||
                            StartsWith(line, MacroBodyComment(msg::kBeginIgraphComment));
        if (inBody || StartsWith(line, msg::kBeginTablesComment) || StartsWith(line, msg::kBeginIgraphComment)) {
            while (next < commands.size() && commands[next].keptAsItStands) ++next;
            if (next >= commands.size()) {
                ADD_FAILURE() << name << ": more framed blocks than converted commands";
                return restored;
            }
            const CommandOutcome& command = commands[next++];
            // A command on a last line without a line end takes the one of the line before.
            std::string ending = LineEnd(in[command.firstLine - 1]);
            if (ending.empty()) ending = command.firstLine > 1 ? LineEnd(in[command.firstLine - 2]) : "\n";
            std::size_t end = i;
            const std::string endCtables = inBody ? MacroBodyComment(msg::kEndCtables) : msg::kEndCtables;
            const std::string endGgraph = inBody ? MacroBodyComment(msg::kEndGgraph) : msg::kEndGgraph;
            while (end < out.size() && !StartsWith(out[end], endCtables) && !StartsWith(out[end], endGgraph))
                ++end;
            if (end == out.size()) {
                ADD_FAILURE() << name << ": a framed block without its end at output line " << i + 1;
                return restored;
            }
            // Written with the line end of the command it replaces (the last line: its own).
            for (std::size_t j = i; j < end; ++j)
                EXPECT_EQ(LineEnd(out[j]), ending) << name << ": output line " << j + 1;
            EXPECT_EQ(LineEnd(out[end]), LineEnd(in[command.lastLine - 1])) << name << ": output line " << end + 1;
            for (long l = command.firstLine; l <= command.lastLine; ++l) restored += in[static_cast<std::size_t>(l - 1)];
            i = end;
            continue;
        }
        if (converted.record.stopped && !stopRemoved && StartsWith(line, "*****") && i + 1 < out.size() &&
            StartsWith(out[i + 1], "*****" + converted.record.stopMessage)) {
            stopRemoved = true;
            restored += mark;
            ++i;
            continue;
        }
        restored += out[i];
    }
    EXPECT_EQ(next, commands.size()) << name << ": converted commands without a framed block";
    EXPECT_EQ(stopRemoved, converted.record.stopped) << name << ": the stop's lines";
    return restored;
}

// Checks the round trip, then that input with nothing converted and no stop is returned unchanged,
// and last that switching off the copying of plain runs gives the same output.
void ExpectInputBack(const std::string& name, const std::string& input, bool batch) {
    const Converted converted = Convert(input, batch);
    EXPECT_EQ(Restored(name, input, converted), input) << name;
    if (converted.record.commands.empty() && !converted.record.stopped) {
        EXPECT_EQ(converted.output, input) << name << ": nothing to convert, yet changed";
    }
    // Plain runs are a shortcut, never a different output.
    EXPECT_EQ(Convert(input, batch, false).output, converted.output) << name << ": plain runs differ";
}

TEST(KeepLayout, EveryCaseInputComesBack) {
    int files = 0;
    for (const CaseInput& input : CaseInputs()) {
        // Cases without an args file run in the default mode, with no batch rules.
        const fs::path args = input.folder / "args";
        const std::string line = fs::exists(args) ? ReadWholeFile(args) : "";
        // The blank after the option is part of the search, so the option is seen only when
        // something follows it on the line.
        const bool batch = line.find("-b ") != std::string::npos || line.find("/b ") != std::string::npos;
        ++files;
        ExpectInputBack(input.name, input.bytes, batch);
    }
    // Without this, a missing or empty case folder would pass because the loop checked nothing.
    EXPECT_GT(files, 0) << "no case found in " << CMDRECAST_CASES_DIR;
}

TEST(KeepLayout, RealFileFormsComeBack) {
    struct Form {
        const char* name;
        std::string text;
        bool batch;
    };
    const Form forms[] = {
        {"crlf", "GET FILE 'a.sav'.\r\n\r\nTABLES /TABLE = region BY q1\r\n  /STATISTICS = COUNT.\r\nFREQ x.\r\n", false},
        {"mixed line ends", "FREQ a.\r\nTABLES /TABLE = r BY q.\n\r\n\nDESC b.\r\nIGRAPH /X1=VAR(a) /BAR.\r\nLIST.\n",
         false},
        {"byte-order mark", kMark + "TABLES /TABLE = r BY q.\r\nFREQ x.\r\n", false},
        {"mark before a plain command", kMark + "FREQ x.\n\nTABLES /TABLE = r BY q.\n", false},
        {"tabs and trailing blanks", "FREQ\tx .  \t\n\t\nTABLES\t/TABLE = r BY q.\t \nDESC y.   \n", false},
        {"trailing comments", "TABLES /TABLE a BY b.\t/* first table */\nFREQ x.  /* note\nIGRAPH /X1=VAR(a) /BAR.  /* a chart */\n",
         false},
        {"ended by blank lines", "FREQ x\n\nTABLES /TABLE = r BY q\n   \nDESC y\n\n\n", false},
        {"ended by the file's end", "FREQ x.\nTABLES /TABLE = r BY q", false},
        {"no final line end", "TABLES /TABLE = r BY q.\nFREQ x.", false},
        {"no final line end, crlf", "TABLES /TABLE = r BY q.\r\nFREQ x", false},
        {"lexical error in the middle", "FREQ x.\r\nTABLES /TABLE = r BY q.\r\n\r\nTITLE 'open.\r\nTABLES /TABLE = s BY t.\r\n",
         false},
        {"lexical error first", kMark + "TITLE \"open.\nFREQ x.\n", false},
        {"batch rules", "TABLES /TABLE = r BY q\r\n  /STATISTICS = COUNT\r\n\r\nFREQ x\r\n  \r\n+DESC y\r\n", true},
        {"batch, a blank-only continuation line", "TABLES /TABLE = r\n  \n  BY q\nFREQ x\n", true},
        {"inline data", "DATA LIST / x 1-2.\r\nBEGIN DATA\r\n01\r\n\r\n02\r\nEND DATA.\r\nTABLES /TABLE = x BY x.\r\n", false},
        {"macro body", "DEFINE !t ()\n\nTABLES /TABLE = a BY b.\n\n!ENDDEFINE.\n\n!t.\nTABLES /TABLE = a BY b.\n", false},
        {"macro body, blank lines before !ENDDEFINE",
         "DEFINE !t (v = !TOKENS(1))\r\n\tTABLES /TABLE = !v BY b\r\n\r\n  \r\n!ENDDEFINE.\r\n!t v=a.\r\n", false},
        {"macro body, batch rules", "DEFINE !t (v = !TOKENS(1))\r\nTABLES /TABLE = !v\r\n  BY b\r\n !ENDDEFINE.\r\n", true},
        {"program block", "BEGIN PROGRAM.\r\nimport x\r\n\r\n  y = 1 .\r\nEND PROGRAM.\r\nTABLES /TABLE = r BY q.\r\n", false},
        {"blank lines only", "\n \r\n\t\n", false},
        {"empty", "", false},
    };
    for (const Form& form : forms) ExpectInputBack(form.name, form.text, form.batch);
}

TEST(KeepLayout, NothingToConvertIsTheInputItself) {
    // Mixes what a rewrite could easily tidy up: lower case, a line with only a tab, a comment
    // closed by its line and a last line without a line end.
    const std::string input = "get file 'a.sav'\r\n\t\r\nFREQ x /* closes with its line\r\n\r\nDESC y.   /* after */\r\n* note";
    EXPECT_EQ(Convert(input, false).output, input);
}

TEST(KeepLayout, FramedBlockReplacesTheCommandLinesOnly) {
    // Checks the output directly, since the round trip above ignores what stands inside a framed
    // block.
    const Converted converted = Convert("FREQ x.\r\n\r\nTABLES /TABLE = r BY q.  /* t */\r\n\r\nDESC y.\r\n", false);
    ASSERT_EQ(converted.record.commands.size(), 1u);
    const std::string& out = converted.output;
    // The first command and the blank line after it are 7 + 2 + 2 = 11 bytes, so the framed block
    // must begin at offset 11.
    EXPECT_EQ(out.compare(0, 11, "FREQ x.\r\n\r\n"), 0);
    EXPECT_EQ(out.compare(11, std::string(msg::kBeginTablesComment).size(), msg::kBeginTablesComment), 0);
    // The original command is kept as a comment. Its period moves from behind q to a line of its
    // own, so that the comment ends after the trailing remark.
    EXPECT_NE(out.find(" *TABLES /TABLE = r BY q  /* t */\r\n *.\r\n"), std::string::npos);
    // The 44 bytes are the closing line's text plus 13: two line ends of 2 bytes, the 7 bytes of
    // DESC y. and its line end. The number must change if the length of kEndCtables does.
    EXPECT_EQ(out.substr(out.size() - 44), std::string(msg::kEndCtables) + "\r\n\r\nDESC y.\r\n");
}

}  // namespace

namespace {

// The layout-keeping policy writes the input's bytes it is handed and nothing it was not: a
// copied command with the lines in front of it, a framed block in the line end of the command it
// replaces, a stop's lines in front of the rest (after the byte-order mark, at the file's front).
TEST(KeepLayout, PolicyWritesTheBytesItIsGiven) {
    std::ostringstream out;
    std::unique_ptr<OutputPolicy> policy = MakeLayoutPolicy(out);
    policy->CopiedCommand("not written", "", CommandKind::kOrdinary, {"\r\n", "FREQ x.\r\n"});
    policy->BeginFramed() << "* framed.\n\n* two.\n";
    policy->EndFramed({"", "TABLES x.\r\n"});
    policy->Stopped("a", "b", {"\n", "bad'\nrest\n"});
    EXPECT_EQ(out.str(), "\r\nFREQ x.\r\n* framed.\r\n* two.\r\n\n*****a.\n*****b.\nbad'\nrest\n");

    std::ostringstream marked;
    policy = MakeLayoutPolicy(marked);
    policy->Stopped("a", "b", {"", kMark + "x'\r\ny.\r\n"});
    EXPECT_EQ(marked.str(), kMark + "*****a.\r\n*****b.\r\nx'\r\ny.\r\n");
}

}  // namespace
