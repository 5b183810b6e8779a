// The TABLES conversion step: parse the command, generate its CTABLES text, and fill the
// CTABLES frame with the warnings and the text or with the reason for the failure.
#include "tablesstep.h"

#include "ctablesgenerator.h"
#include "diagnosticcolumn.h"
#include "messages.h"
#include "outputlines.h"
#include "tableskeywords.h"
#include "tablesparse.h"
#include "tbtrtablescommand.h"

// Parser and generator share the object behind TheTablesCommand: the sequence must be installed
// before parsing, and warnings, notes or the error are read back from it afterwards. Begin and end
// lines are written on success and failure alike, so the output frame is closed either way.
void HandleTablesCommand(std::ostream& output, std::unique_ptr<KOVATokenSequence> sequence,
                         const std::string& source, long lineOffset, CommandOutcome& outcome) {
    TbTrTablesCommand& command = TheTablesCommand();
    command.SetTokenSequence(std::move(sequence));
    std::string text;
    // The generator runs only after a parse that returned 0; a failure in either stage takes the
    // same error branch below.
    bool converted = ParseTablesCommand() == 0 && ConvertTablesCommand(command.GetParseTree(), text);
    outcome.converted = converted;
    // Default position, the command's first line; ReportTablesFailure overwrites it when an error
    // was recorded.
    outcome.problemLine = lineOffset + 1;
    outcome.problemColumn = 1;

    WriteCommandText(output, msg::kBeginCtables, 0);
    if (converted) {
        for (const std::string& warning : command.GetWarnings()) {
            WriteErrorLine(output, warning);
            outcome.diagnostics.push_back(warning);
        }
        // The generator's notes follow the parser's warnings, as they were made.
        for (const TbTrNote& note : command.GetNotes()) {
            WriteErrorLine(output, note.text);
            outcome.diagnostics.push_back(note.text);
            if (note.line > 0)
                outcome.notes.push_back({note.line + lineOffset, note.column + 1, note.text});
            else
                outcome.notes.push_back({lineOffset + 1, 1, note.text});
        }
        WriteCommandText(output, text, 0);
        outcome.replacement = AsWrittenInFrame(text);
    } else {
        ReportTablesFailure(output, source, lineOffset, outcome);
    }
    WriteCommandText(output, msg::kEndCtables, 0);
}

void ReportTablesFailure(std::ostream& output, const std::string& source, long lineOffset, CommandOutcome& outcome) {
    int line = 0, column = 0, code = 0;
    std::string text;
    const TablesErrorKind kind = TheTablesCommand().GetError(line, column, code, text);
    if (kind == TablesErrorKind::kNone) return;
    // Must precede the uses below, so that the outcome and the headline give the same column; the
    // + 1 turns it from zero-based to one-based.
    column = DiagnosticColumn(source, line, column);
    outcome.problemLine = line + lineOffset;
    outcome.problemColumn = column + 1;
    int wordLine = 0, wordColumn = 0;
    if (kind == TablesErrorKind::kSubcommandSyntax &&
        TheTablesCommand().GetSyntaxErrorAt(wordLine, wordColumn)) {
        outcome.wordLine = wordLine + lineOffset;
        outcome.wordColumn = DiagnosticColumn(source, wordLine, wordColumn) + 1;
    }
    std::string headline = FormatHeadline(msg::kTablesHeadline, line + lineOffset, column + 1);
    WriteErrorLine(output, headline);
    outcome.diagnostics.push_back(headline);
    // For a syntax error the detail is built from the subcommand's name, looked up by code; other
    // kinds use the recorded text.
    std::string detail = TablesErrorDetail(
        kind, kind == TablesErrorKind::kSubcommandSyntax ? SubcommandName(code) : text);
    if (!detail.empty()) {
        WriteErrorLine(output, detail);
        outcome.diagnostics.push_back(detail);
    }
}

// HandleTablesCommand leaves its sequence installed when it returns; null replaces it here.
void ReleaseTablesCommand() { TheTablesCommand().SetTokenSequence(nullptr); }
