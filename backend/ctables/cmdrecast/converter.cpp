// The converter's entry: checks the command line, opens the files, copies every command
// through and hands TABLES and IGRAPH commands to their conversion steps.
#include "converter.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include "atomicfile/atomicfile.h"
#include "blanklinefilter.h"
#include "commandcheck.h"
#include "commandstream.h"
#include "hostcompat/mbcs.h"
#include "igraphstep.h"
#include "kovatokensequence.h"
#include "linescan.h"
#include "messages.h"
#include "outputlines.h"
#include "programinfo.h"
#include "samefile.h"
#include "tablesstep.h"

namespace {

void PrintUsage() { std::cerr << msg::kUsage1 << '\n' << msg::kUsage2 << '\n' << std::endl; }

void PrintFileError(const char* message, const char* path) {
    std::cerr << message << path << '\n' << '\n';
    PrintUsage();
}

bool StartsWithByteOrderMark(const std::string& text) {
    return text.size() >= 3 && text.compare(0, 3, "\xEF\xBB\xBF") == 0;
}

// The command as its commented-out copy shows it: what followed the period on its last
// line stays on that line.
std::string WithTrailingText(const std::string& text, const std::string& trailing) {
    if (trailing.empty()) return text;
    return text.substr(0, text.size() - 1) + trailing + "\n";
}

// Copies one command through or hands it to its conversion step; trailing is what
// followed its terminating period on that line.
void ConvertCommand(std::ostream& output, const std::string& text, const std::string& trailing,
                    int startLine, bool batch) {
    // The whole command is checked for lexical errors; only a command that a conversion step
    // will read is tokenized.
    const CommandCheck check = CheckCommand(text.c_str(), text.size(), batch, 0);
    if (check.failed) throw check.error;
    int kind = KOVATokenSequence::CommandKindOf(check.kind);
    bool syntax = kind == 0 && check.count > 0;
    bool tables = syntax && check.heads[0].Matches("TABLES", 3);
    bool igraph = syntax && !tables && check.heads[0].Matches("IGRAPH", 3);
    std::unique_ptr<KOVATokenSequence> sequence;
    if (tables || igraph) sequence = std::make_unique<KOVATokenSequence>(text.c_str(), batch, 0);
    if (tables) {
        WriteLine(output, msg::kBeginTablesComment);
        WriteCommandText(output, CommentOutCommand(WithTrailingText(text, trailing)), 1);
        WriteCommandText(output, msg::kEndTablesComment, 0);
        sequence->SetPosition(0);
        HandleTablesCommand(output, std::move(sequence), startLine - 1);
    } else if (igraph) {
        WriteLine(output, msg::kBeginIgraphComment);
        WriteCommandText(output, CommentOutCommand(WithTrailingText(text, trailing)), 1);
        WriteLine(output, msg::kEndIgraphComment);
        sequence->SetPosition(0);
        HandleIgraphCommand(*sequence, output);
    } else if (kind == 3) {
        BlankLinesKept records(output);  // a blank line of inline data is a case
        WriteCommandText(output, text, 0);
    } else if (kind == 0 && EndsInOpenBlockComment(text)) {
        // The period must end the command, not the comment its line end closed.
        WriteCommandText(output, WithTrailingText(text, " */"), 0, trailing);
    } else {
        WriteCommandText(output, text, 0, trailing);
    }
}

}  // namespace

int ConvertCommands(std::istream& input, std::ostream& output, bool batch) {
    CommandStream stream(input, batch);
    bool firstCommand = true;
    for (;;) {
        int startLine = 0;
        try {
            if (stream.NextCommand()) return 0;
            const std::string& text = stream.GetCommandText();
            const std::string& trailing = stream.GetTrailingText();
            startLine = stream.GetStartLine();
            if (firstCommand && StartsWithByteOrderMark(text)) {
                // The mark goes to the front of the output, not into the command.
                output.write(text.data(), 3);
                ConvertCommand(output, text.substr(3), trailing, startLine, batch);
            } else {
                ConvertCommand(output, text, trailing, startLine, batch);
            }
            firstCommand = false;
        } catch (ParseError& error) {
            // Errors from delimiting already carry a file line; those from tokenizing
            // the whole command count from its first line.
            if (startLine > 0) error.line += startLine - 1;
            TokenizeErrorText text = FormatTokenizeError(error);
            WriteErrorLine(output, text.headline);
            WriteErrorLine(output, text.detail);
            return 1;
        }
    }
}

int RunConverter(int argc, char** argv) {
    int status = 0;
    if (recast::AnswerInfoRequest(argc, argv, "cmdrecast", msg::kHelp, status)) return status;
    EnableLocale();
    bool batch = false;
    if (argc == 4) {
        const char* flag = argv[1];
        if ((flag[0] != '-' && flag[0] != '/') || flag[1] != 'b') {
            PrintUsage();
            return 1;
        }
        batch = true;
    } else if (argc != 3) {
        PrintUsage();
        return 1;
    }
    const char* inputPath = argv[argc - 2];
    const char* outputPath = argv[argc - 1];

    // Read as bytes: the command stream drops the carriage return before each line feed
    // itself, as text mode would, but a Ctrl-Z byte must not end the file early there.
    std::ifstream input(inputPath, std::ios::in | std::ios::binary);
    if (!input) {
        PrintFileError(msg::kErrorOpeningInput, inputPath);
        return 1;
    }
    // Creating the output would truncate the input before it is read.
    if (SameFile(inputPath, outputPath)) {
        std::cerr << msg::kSameFile << outputPath << std::endl;
        return 1;
    }
    // A regular file is written beside the target and moved over it only when complete, so a
    // kill or a crash meanwhile leaves the previous output whole; devices and pipes are direct.
    atomicfile::AtomicFile file;
    if (file.Open(outputPath, atomicfile::Mode::Replace, true) != atomicfile::Result::Done) {
        PrintFileError(msg::kErrorOpeningOutput, outputPath);
        return 1;
    }

    int failed;
    bool written;
    {  // the filter hands over its last bytes before the file is moved into place
        BlankLineFilter filter(file.File());
        std::ostream output(&filter);
        failed = ConvertCommands(input, output, batch);
        output.flush();
        written = filter.Finish();
    }
    if (written) {
        written = file.Commit() == atomicfile::Result::Done;
    } else {
        file.Abandon();
    }
    ReleaseTablesCommand();

    if (!written) {
        std::cerr << msg::kErrorWritingOutput << outputPath << std::endl;
        failed = 1;
    }
    if (failed && written) std::cerr << msg::kSyntaxConversionFailed << std::endl;
    return failed;
}
