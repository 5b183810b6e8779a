// The TABLES conversion step: parse the command, generate its CTABLES text, and fill the
// CTABLES frame with the warnings and the text or with the reason for the failure.
#include "tablesstep.h"

#include <iostream>

#include "ctablesgenerator.h"
#include "messages.h"
#include "outputlines.h"
#include "tableskeywords.h"
#include "tablesparse.h"
#include "tbtrtablescommand.h"

void HandleTablesCommand(std::ostream& output, std::unique_ptr<KOVATokenSequence> sequence,
                         long lineOffset) {
    TbTrTablesCommand& command = TheTablesCommand();
    command.SetTokenSequence(std::move(sequence));
    std::string text;
    bool converted = ParseTablesCommand() == 0 && ConvertTablesCommand(command.GetParseTree(), text);

    WriteCommandText(output, msg::kBeginCtables, 0);
    if (converted) {
        for (const std::string& warning : command.GetWarnings()) WriteErrorLine(output, warning);
        WriteCommandText(output, text, 0);
        std::cout << msg::kTablesSucceeded;
    } else {
        ReportTablesFailure(output, lineOffset);
        std::cout << msg::kTablesFailed;
    }
    WriteCommandText(output, msg::kEndCtables, 0);
}

void ReportTablesFailure(std::ostream& output, long lineOffset) {
    int line = 0, column = 0, code = 0;
    std::string text;
    int kind = TheTablesCommand().GetError(line, column, code, text);
    if (kind == 0) return;
    WriteErrorLine(output, FormatHeadline(msg::kTablesHeadline, line + lineOffset, column + 1));
    std::string detail = TablesErrorDetail(kind, kind == 1 ? SubcommandName(code) : text);
    if (!detail.empty()) WriteErrorLine(output, detail);
}

void ReleaseTablesCommand() { TheTablesCommand().SetTokenSequence(nullptr); }
