// The converter: copies every command through and hands TABLES and IGRAPH commands to their
// conversion steps, recording what became of each; the single-file form's command line, files
// and console lines.
#include "converter.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "atomicfile/atomicfile.h"
#include "blanklinefilter.h"
#include "commandcheck.h"
#include "commandstream.h"
#include "earlierframe.h"
#include "filewritebuffer.h"
#include "hostcompat/consoletext.h"
#include "hostcompat/filenames.h"
#include "hostcompat/mbcs.h"
#include "igraphstep.h"
#include "kovatokensequence.h"
#include "linescan.h"
#include "macrobody.h"
#include "messages.h"
#include "optiontable.h"
#include "outputpolicy.h"
#include "outputlines.h"
#include "programinfo.h"
#include "samefile.h"
#include "tablesstep.h"
#include "tbtrtablescommand.h"
#include "utf16syntax.h"

namespace {

void PrintUsage() { std::cerr << msg::kUsage1 << '\n' << msg::kUsage2 << '\n' << std::endl; }

// A name in these texts reaches a redirected stream in the ANSI code page, as it always has.
void PrintNameLine(const char* message, const char* path) {
    hostcompat::WriteNames(std::cerr, std::string(message) + path + "\n", hostcompat::StreamForm::AnsiCodePage);
}

void PrintFileError(const char* message, const char* path) {
    PrintNameLine(message, path);
    std::cerr << '\n';
    PrintUsage();
}

bool StartsWithByteOrderMark(const std::string& text) {
    return text.size() >= 3 && text.compare(0, 3, "\xEF\xBB\xBF") == 0;
}

// The last TABLES command's tree is released however the conversion ends.
struct TablesRelease {
    ~TablesRelease() { ReleaseTablesCommand(); }
};

void Record(ConversionRecord& record, CommandOutcome&& outcome, const ConvertOptions& options) {
    bool tables = outcome.kind == ConvertedKind::kTables;
    ConversionCounts& counts = record.counts;
    if (outcome.converted) {
        ++(tables ? counts.tablesConverted : counts.igraphConverted);
        if (!outcome.notes.empty()) ++(tables ? counts.tablesWithNotes : counts.igraphWithNotes);
    } else
        ++(tables ? counts.tablesFailed : counts.igraphFailed);
    if (options.onCommand) options.onCommand(outcome);
    if (options.keepCommands) record.commands.push_back(std::move(outcome));
}

// Where a command stands in a macro definition, as the command stream tells it, with the
// arguments its DEFINE command declares (read at the DEFINE command).
struct MacroPlace {
    CommandStream::MacroPart part = CommandStream::MacroPart::kNone;
    bool withoutTerminator = false;
    std::size_t bodyOffset = 0;
    MacroArguments* arguments = nullptr;
    // The last line of the input before the command, for a note an earlier run left there.
    std::string_view previousLine;
};

// The last line of bytes, without its line end.
std::string_view LastLine(const char* data, std::size_t size) {
    while (size > 0 && (data[size - 1] == '\n' || data[size - 1] == '\r')) --size;
    std::size_t start = size;
    while (start > 0 && data[start - 1] != '\n') --start;
    return std::string_view(data + start, size - start);
}

// False where --only leaves this kind of command as it stands.
bool Converts(const ConvertOptions& options, bool tables) {
    return tables ? options.convertTables : options.convertIgraph;
}

bool IsConvertedWord(const TokenHead& head, bool& tables) {
    tables = head.Matches("TABLES", 3);
    return tables || head.Matches("IGRAPH", 3);
}

CommandOutcome OutcomeOf(bool tables, const std::string& text, int startLine) {
    CommandOutcome outcome;
    outcome.kind = tables ? ConvertedKind::kTables : ConvertedKind::kIgraph;
    outcome.firstLine = startLine;
    long lines = static_cast<long>(std::count(text.begin(), text.end(), '\n'));
    outcome.lastLine = startLine + std::max(lines, 1L) - 1;
    outcome.problemLine = startLine;
    outcome.original = text;
    if (!outcome.original.empty() && outcome.original.back() == '\n') outcome.original.pop_back();
    return outcome;
}

// Whether note (a whole line, its line feed included) is one of the comment lines that open
// text; then end is where the line after it starts, and lines how many lines that is in.
bool NoteAmongLeadingComments(const std::string& text, const std::string& note, std::size_t& end, int& lines) {
    const std::string_view wanted = ComparedLine(std::string_view(note).substr(0, note.size() - 1));
    int line = 0;
    for (std::size_t start = 0; start < text.size(); ++line) {
        std::size_t nl = text.find('\n', start);
        if (nl == std::string::npos) nl = text.size();
        std::string_view current = std::string_view(text).substr(start, nl - start);
        if (!current.empty() && current.back() == '\r') current.remove_suffix(1);
        if (ComparedLine(current) == wanted) {
            end = std::min(nl + 1, text.size());
            lines = line + 1;
            return true;
        }
        // Only lines of block comments and blank lines go before a command's own first line.
        if (!OnlyCommentsFrom(std::string(current), 0)) return false;
        start = nl + 1;
    }
    return false;
}

// A TABLES or IGRAPH command that macro constructs keep from being converted safely: written
// back as it stands behind a note naming the construct (not a second time on a later run).
// problemLine: the line of the command's own first word.
void KeepWithNote(OutputPolicy& policy, const std::string& text, const std::string& trailing, int startLine,
                  int problemLine, bool tables, const std::string& construct, const MacroPlace& place,
                  const InputBytes& input, const ConvertOptions& options, ConversionRecord& record) {
    const std::string note = FillPlaceholders(msg::kMacroCommandKept, {tables ? "TABLES" : "IGRAPH", construct});
    // In a body the note expands to nothing; in front of a DEFINE line it is a comment command.
    std::ostringstream line;
    WriteErrorLine(line, note);
    std::string comment = line.str();
    if (place.part == CommandStream::MacroPart::kBody)
        comment = MacroBodyComment(comment.substr(0, comment.size() - 1)) + "\n";
    // In a body an earlier run's note is a comment line of the command itself: not its original.
    // Other comment lines of the body (a frame's end, the user's own) may stand before it there.
    std::size_t noteEnd = 0;
    int noteLines = 0;
    const bool noteInText = NoteAmongLeadingComments(text, comment, noteEnd, noteLines);
    CommandOutcome outcome = noteInText ? OutcomeOf(tables, text.substr(noteEnd), startLine + noteLines)
                                        : OutcomeOf(tables, text, startLine);
    outcome.problemLine = std::max<long>(problemLine, outcome.firstLine);
    outcome.keptAsItStands = true;
    const bool noted = noteInText || ComparedLine(place.previousLine) ==
                                          ComparedLine(std::string_view(comment).substr(0, comment.size() - 1));
    if (noted) comment.clear();
    policy.NotedCommand(comment, text, trailing, CommandKind::kOrdinary, place.withoutTerminator, input);
    outcome.diagnostics.push_back(note);
    Record(record, std::move(outcome), options);
}

// Copies one command through or hands it to its conversion step; trailing is what
// followed its terminating period on that line, input the command's own bytes.
void ConvertCommand(OutputPolicy& policy, const std::string& text, const std::string& trailing,
                    int startLine, const MacroPlace& place, const InputBytes& input,
                    const ConvertOptions& options, ConversionRecord& record) {
    const bool batch = options.batch;
    // The whole command is checked for lexical errors; only a command that a conversion step
    // will read is tokenized.
    const CommandCheck check = CheckCommand(text.c_str(), text.size(), batch, 0);
    if (check.failed) throw check.error;
    CommandKind kind = check.kind;
    // Only a BEGIN PROGRAM or BEGIN GPL line opens a block (the stream hands those over whole);
    // with the two words on two lines it is an ordinary command.
    if (kind == CommandKind::kBlock) kind = CommandKind::kOrdinary;
    bool syntax = kind == CommandKind::kOrdinary && check.count > 0;
    bool tables = false;
    bool igraph = syntax && IsConvertedWord(check.heads[0], tables);
    // --only leaves the other kind as it stands.
    if (igraph && !Converts(options, tables)) igraph = false;
    const bool inBody = place.part == CommandStream::MacroPart::kBody;
    // Comment lines alone in a body (a frame's, under batch rules each a command) get no period:
    // it would be a command of its own in every expansion.
    auto copy = [&] {
        if (place.withoutTerminator ||
            (inBody && kind == CommandKind::kOrdinary && check.count == 0))
            policy.MacroText(text, input);
        else
            policy.CopiedCommand(text, trailing, kind, input);
    };
    if (place.part == CommandStream::MacroPart::kDefine) {
        if (place.arguments) *place.arguments = ReadMacroArguments(text, batch);
        // A body that begins on the argument list's line shares it with the DEFINE command.
        if (syntax && place.bodyOffset < text.size()) {
            const CommandCheck body =
                CheckCommand(text.c_str() + place.bodyOffset, text.size() - place.bodyOffset, batch, 2);
            if (body.count > 0 && IsConvertedWord(body.heads[0], tables) && Converts(options, tables))
                return KeepWithNote(policy, text, trailing, startLine, startLine, tables, "DEFINE", place, input,
                                    options, record);
        }
        return copy();
    }
    if (!igraph) {
        // A loop or a condition of the macro language in front of a command of the body.
        if (inBody && syntax && check.heads[0].Matches("!", 1)) {
            KOVATokenSequence sequence(text.c_str(), batch, 0);
            const int tablesLine = LineOpeningCommand(sequence, "TABLES");
            const int line = tablesLine != 0 ? tablesLine : LineOpeningCommand(sequence, "IGRAPH");
            if (line != 0 && Converts(options, tablesLine != 0)) {
                sequence.Next();
                const char* word = nullptr;
                int length = 0;
                sequence.GetSourceText(word, length);
                return KeepWithNote(policy, text, trailing, startLine, startLine + line - 1, tablesLine != 0,
                                    std::string(word, static_cast<std::size_t>(length)), place, input, options,
                                    record);
            }
        }
        return copy();
    }
    auto sequence = std::make_unique<KOVATokenSequence>(text.c_str(), batch, 0);
    if (inBody) {
        // The graph layer quotes the variable names it writes into GPL, where no macro argument
        // expands: an IGRAPH command with one is left as it stands.
        const std::string construct = FindMacroConstruct(*sequence, !tables);
        if (!construct.empty())
            return KeepWithNote(policy, text, trailing, startLine, startLine, tables, construct, place, input,
                                options, record);
    }
    CommandOutcome outcome = OutcomeOf(tables, text, startLine);
    // Inside a body the block is written apart first: its comment lines change form there.
    std::ostringstream block;
    std::ostream& output = inBody ? block : policy.BeginFramed();
    if (tables) {
        WriteLine(output, msg::kBeginTablesComment);
        WriteCommandText(output, CommentOutCommand(WithTrailingText(text, trailing)), 1);
        WriteCommandText(output, msg::kEndTablesComment, 0);
        sequence->SetPosition(0);
        TheTablesCommand().SetMacroWords(
            inBody, inBody && place.arguments ? place.arguments->singleTokenWords : std::vector<std::string>());
        HandleTablesCommand(output, std::move(sequence), text, startLine - 1, outcome);
    } else {
        WriteLine(output, msg::kBeginIgraphComment);
        WriteCommandText(output, CommentOutCommand(WithTrailingText(text, trailing)), 1);
        WriteLine(output, msg::kEndIgraphComment);
        sequence->SetPosition(0);
        HandleIgraphCommand(*sequence, output, outcome);
    }
    if (inBody)
        policy.BeginFramed() << InMacroBodyForm(block.str(), outcome.converted ? outcome.replacement + "\n" : "");
    policy.EndFramed(input);
    Record(record, std::move(outcome), options);
}

// Feeds the lines of a command of a macro body to frames, each comment line of a frame unwrapped
// to its ordinary form; left is called as for EarlierFrames::See. The comment lines of a body
// join the command after them, so one command may close several frames.
void SeeBodyFrame(EarlierFrames& frames, const std::string& text, long startLine,
                  const EarlierFrames::LeftCommand& left) {
    long fileLine = startLine;
    std::string unwrapped;
    CommandOutcome outcome;
    for (std::size_t start = 0; start < text.size(); ++fileLine) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string_view line = std::string_view(text).substr(start, end - start);
        // Blank lines go between commands and into none, as they do outside a body.
        if (line.find_first_not_of(" \t\r") == std::string_view::npos) {
            start = end + 1;
            continue;
        }
        // Only comment lines can belong to a frame; the command after them ends it. A frame may
        // open on any of them.
        const bool comment = UnwrapMacroBodyComment(line, unwrapped);
        if (!comment) {
            if (!frames.InFrame()) break;
            unwrapped.assign(line);
        }
        if (frames.SeeLine(unwrapped.data(), unwrapped.size(), fileLine, comment, outcome)) left(outcome);
        start = end + 1;
    }
}

// Where the reason a TABLES command was not converted stands in its frame: the original parsed
// again, each of its lines one line of the frame behind the comment's characters. Only the
// position is taken; the frame's own texts stay its diagnostics.
void LocateLeftProblem(CommandOutcome& outcome, int commentColumn, bool batch) {
    if (outcome.kind != ConvertedKind::kTables) return;
    try {
        const std::string text = outcome.original + "\n";
        auto sequence = std::make_unique<KOVATokenSequence>(text.c_str(), batch, 0);
        std::ostringstream discarded;
        CommandOutcome again;
        HandleTablesCommand(discarded, std::move(sequence), text, outcome.problemLine - 1, again);
        if (again.converted) return;
        outcome.problemLine = again.problemLine;
        outcome.problemColumn = again.problemColumn + commentColumn;
    } catch (const ParseError&) {
        // Hand-edited into something else: the command's first line stands.
    }
}

// ConvertSyntax onto output, which writes through filter when that is not null.
ConversionRecord Convert(std::istream& input, std::ostream& output, BlankLineFilter* filter,
                         const ConvertOptions& options) {
    ConversionRecord record;
    TablesRelease release;
    CommandStream stream(input, options.batch);
    // Only the layout-keeping output is given the input's own bytes.
    const bool raw = options.keepLayout;
    if (raw) stream.KeepRawBytes();
    std::unique_ptr<OutputPolicy> policy =
        options.keepLayout ? MakeLayoutPolicy(output) : MakeClassicPolicy(output, filter);
    bool firstCommand = true;
    MacroArguments arguments;  // of the macro definition being read
    // The last input line so far, and the one before the current command: two buffers kept
    // for the whole run, so that no command needs an allocation for them.
    std::string previousLine, lineBefore;
    // A frame's lines are followed command by command: no run of plain commands is taken then.
    EarlierFrames frames;
    // What a frame of a command an earlier run could not convert is recorded as; inside a body
    // the frame stands in /* */ comments, a column further in.
    const EarlierFrames::LeftCommand recordLeft = [&](CommandOutcome& left) {
        LocateLeftProblem(left, frames.CommentColumn(), options.batch);
        Record(record, std::move(left), options);
    };
    const EarlierFrames::LeftCommand recordLeftInBody = [&](CommandOutcome& left) {
        left.problemColumn += MacroBodyCommentIndent();
        LocateLeftProblem(left, frames.CommentColumn() + MacroBodyCommentIndent(), options.batch);
        Record(record, std::move(left), options);
    };
    for (;;) {
        for (CommandStream::PlainRun run; options.copyPlainRuns && !frames.InFrame() && stream.TakePlainRun(run);) {
            InputBytes before;
            if (raw) before.before = stream.TakeRaw(CommandStream::RawUpTo::kAll);
            policy->PlainRun(run, before);
            previousLine.assign(LastLine(run.data, run.size));
            firstCommand = false;
        }
        int startLine = 0;
        InputBytes bytes;  // the command's
        try {
            if (stream.NextCommand()) {
                if (raw) bytes.before = stream.TakeRaw(CommandStream::RawUpTo::kAll);
                policy->Finished(bytes);
                return record;
            }
            if (raw) {
                bytes.before = stream.TakeRaw(CommandStream::RawUpTo::kCommandStart);
                bytes.command = stream.TakeRaw(CommandStream::RawUpTo::kCommandEnd);
            }
            const std::string& text = stream.GetCommandText();
            const std::string& trailing = stream.GetTrailingText();
            startLine = stream.GetStartLine();
            const bool marked = firstCommand && StartsWithByteOrderMark(text);
            if (stream.IsVerbatimBlock()) {
                policy->VerbatimBlock(text, bytes);
                previousLine.assign(LastLine(text.data(), text.size()));
            } else {
                MacroPlace place;
                place.part = stream.GetMacroPart();
                place.withoutTerminator = stream.EndsWithoutTerminator();
                place.bodyOffset = stream.GetMacroBodyOffset();
                place.arguments = &arguments;
                lineBefore.swap(previousLine);
                place.previousLine = lineBefore;
                previousLine.assign(LastLine(text.data(), text.size()));
                if (marked) {
                    // The mark goes to the front of the output, not into the command.
                    policy->ByteOrderMark(text.substr(0, 3));
                    place.bodyOffset -= std::min<std::size_t>(place.bodyOffset, 3);
                    ConvertCommand(*policy, text.substr(3), trailing, startLine, place, bytes, options, record);
                } else {
                    ConvertCommand(*policy, text, trailing, startLine, place, bytes, options, record);
                }
            }
            // Elsewhere the command is seen whole, by a call of its own for each form: one
            // expression choosing between text and text.substr(3) would copy every command.
            if (stream.GetMacroPart() == CommandStream::MacroPart::kBody)
                SeeBodyFrame(frames, text, startLine, recordLeftInBody);
            else if (marked)
                frames.See(text.substr(3), startLine, recordLeft);
            else
                frames.See(text, startLine, recordLeft);
            firstCommand = false;
        } catch (ParseError& error) {
            // Errors from delimiting already carry a file line; those from tokenizing
            // the whole command count from its first line.
            if (startLine > 0) error.line += startLine - 1;
            TokenizeErrorText text = FormatTokenizeError(error);
            // From where the command stopped, every byte read so far, whether the command's own
            // were taken already or not.
            InputBytes rest;
            if (raw) {
                rest.before = bytes.before + stream.TakeRaw(CommandStream::RawUpTo::kCommandStart);
                rest.command = bytes.command + stream.TakeRaw(CommandStream::RawUpTo::kAll);
            }
            policy->Stopped(text.headline, text.detail, rest);
            // The layout-keeping output goes on with the rest of the input as it stands.
            if (raw) stream.CopyRemainingInput(output);
            record.stopped = true;
            record.stopLine = error.line;
            record.stopColumn = error.column + 1;
            record.stopMessage = text.detail;
            return record;
        }
    }
}

}  // namespace

ConversionRecord ConvertSyntax(std::istream& input, std::ostream& output, const ConvertOptions& options) {
    return Convert(input, output, nullptr, options);
}

ConversionRecord ConvertSyntax(std::istream& input, BlankLineFilter& output, const ConvertOptions& options) {
    std::ostream stream(&output);
    return Convert(input, stream, &output, options);
}

ConversionRecord ConvertToFile(std::istream& input, std::FILE* file, const ConvertOptions& options,
                               bool& written) {
    if (options.keepLayout) {
        FileWriteBuffer buffer(file);
        std::ostream output(&buffer);
        ConversionRecord record = ConvertSyntax(input, output, options);
        written = buffer.Finish();
        return record;
    }
    BlankLineFilter filter(file);
    ConversionRecord record = ConvertSyntax(input, filter, options);
    written = filter.Finish();  // drains the stream too: the file gets one flush, not two
    return record;
}

int RunConverter(int argc, char** argv) {
    int status = 0;
    if (recast::AnswerInfoRequest(argc, argv, "cmdrecast", HelpText(), status)) return status;
    EnableLocale();
    // --keep-layout may stand anywhere before the two files; first, it is the option even when
    // files are missing, so the usage is the same as without it.
    std::vector<char*> args(argv, argv + argc);
    bool keepLayout = false;
    for (std::size_t i = 1; i < args.size() && (i + 2 < args.size() || i == 1);) {
        if (args[i] == std::string(Option(OptionId::kKeepLayout).name)) {
            keepLayout = true;
            args.erase(args.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    argc = static_cast<int>(args.size());
    argv = args.data();
    bool batch = false;
    if (argc == 4) {
        // As the form always read it: any word whose first two characters are those of -b or /b.
        const char* flag = argv[1];
        const OptionSpec& batchOption = Option(OptionId::kBatch);
        if (std::strncmp(flag, batchOption.name, 2) != 0 && std::strncmp(flag, batchOption.otherName, 2) != 0) {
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
    std::ifstream input(hostcompat::SystemPath(inputPath), std::ios::in | std::ios::binary);
    if (!input) {
        PrintFileError(msg::kErrorOpeningInput, inputPath);
        return 1;
    }
    // Creating the output would truncate the input before it is read.
    if (SameFile(inputPath, outputPath)) {
        PrintNameLine(msg::kSameFile, outputPath);
        std::cerr.flush();
        return 1;
    }
    // A UTF-16 file is converted as text first, and written in its own form as bytes; so is a
    // file whose lines end in carriage returns alone.
    PeekedInput peeked(input);
    const hostcompat::Utf16Form utf16 = peeked.Form();
    const bool carriageReturns = peeked.CarriageReturnLines();
    // A regular file is written beside the target and moved over it only when complete, so a
    // kill or a crash meanwhile leaves the previous output whole; devices and pipes are direct.
    atomicfile::AtomicFile file;
    // Text mode, as the output was always written, unless every byte is the input's own.
    const bool textMode = !keepLayout && utf16 == hostcompat::Utf16Form::kNone && !carriageReturns;
    const atomicfile::Result opened = file.Open(outputPath, atomicfile::Mode::Replace, textMode);
    if (opened != atomicfile::Result::Done) {
        PrintNameLine(msg::kErrorOpeningOutput, outputPath);
        // An existing output is never written in place: say why it was left as it is.
        if (opened == atomicfile::Result::CannotReplace)
            PrintNameLine(msg::kCannotReplace, (outputPath + std::string(msg::kFolderNotWritable)).c_str());
        std::cerr << '\n';
        PrintUsage();
        return 1;
    }

    // Status lines appear as each command is done, as the run goes; the record keeps only counts,
    // so a file of many converted commands is not held in memory.
    ConvertOptions options;
    options.batch = batch;
    options.keepLayout = keepLayout;
    options.keepCommands = false;
    options.onCommand = [](const CommandOutcome& outcome) {
        if (outcome.leftByEarlierRun) return;  // nothing was done with it now
        if (outcome.kind == ConvertedKind::kTables)
            std::cout << (outcome.converted ? msg::kTablesSucceeded : msg::kTablesFailed);
        else
            std::cout << (outcome.converted ? msg::kIgraphSucceeded : msg::kIgraphFailed);
    };
    // The filter hands over its last bytes inside ConvertToFile, before the file is moved into place.
    bool written = false;
    ConversionRecord record;
    if (utf16 != hostcompat::Utf16Form::kNone || carriageReturns) {
        // Converted in memory: the output file's bytes are written in one piece.
        std::string bytes;
        if (carriageReturns) {
            CarriageReturnConversion converted = ConvertCarriageReturnLines(peeked.Stream(), options);
            record = std::move(converted.record);
            bytes = std::move(converted.bytes);
        } else {
            Utf16Conversion converted = ConvertUtf16(peeked.Stream(), utf16, options);
            if (!converted.valid) {
                file.Abandon();
                PrintNameLine(msg::kNotUtf16, inputPath);
                std::cerr.flush();
                return 1;
            }
            record = std::move(converted.record);
            bytes = std::move(converted.bytes);
        }
        written = std::fwrite(bytes.data(), 1, bytes.size(), file.File()) == bytes.size() && std::fflush(file.File()) == 0;
    } else {
        record = ConvertToFile(peeked.Stream(), file.File(), options, written);
    }
    if (written) {
        written = file.Commit() == atomicfile::Result::Done;
    } else {
        file.Abandon();
    }
    int failed = record.stopped ? 1 : 0;

    if (!written) {
        PrintNameLine(msg::kErrorWritingOutput, outputPath);
        std::cerr.flush();
        failed = 1;
    }
    if (failed && written) std::cerr << msg::kSyntaxConversionFailed << std::endl;
    return failed;
}
