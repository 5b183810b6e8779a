// IGRAPH conversion: the graph layer reads the command and writes GPL; this step
// assembles the GGRAPH command around its results.
#include "igraphstep.h"

#include <string>
#include <utility>
#include <vector>

#include "chartlift/apostrophed.h"
#include "chartlift/dopostprocessing.h"
#include "chartlift/gplgenerator.h"
#include "chartlift/parser.h"
#include "diagnosticcolumn.h"
#include "messages.h"
#include "outputlines.h"

namespace {

// ["a" "b"]
void AppendQuotedList(std::string& out, const std::vector<std::string>& items) {
    out += '[';
    for (std::size_t i = 0; i < items.size(); ++i) {
        out += i ? " \"" : "\"";
        out += items[i];
        out += '"';
    }
    out += ']';
}

// The notes, if any, are comment lines above the command they concern.
void WriteFramed(std::ostream& output, const std::string& text,
                 const std::vector<std::string>& notes = std::vector<std::string>()) {
    WriteLine(output, msg::kBeginGgraph);
    for (const std::string& note : notes) WriteCommandText(output, note, 0);
    WriteCommandText(output, text, 0);
    WriteLine(output, msg::kEndGgraph);
}

// A comment line's text for the record: without its leading "*" and line end.
std::string Uncommented(const std::string& text) {
    std::string plain = text;
    if (!plain.empty() && plain.front() == '*') plain.erase(0, 1);
    if (!plain.empty() && plain.back() == '\n') plain.pop_back();
    return plain;
}

// A failure's text goes into the frame as a comment.
void WriteFailure(std::ostream& output, const std::string& text, CommandOutcome& outcome) {
    WriteFramed(output, text);
    outcome.converted = false;
    outcome.diagnostics.push_back(Uncommented(text));
}

// The word the graph layer could not read: where the problem line points and what it names.
// The sequence was rewound, so the failed token is reached by as many steps from the start.
void NoteFailedWord(KOVATokenSequence& sequence, int failedToken, CommandOutcome& outcome) {
    if (failedToken < 1) return;
    sequence.SetPosition(0);
    for (int i = 0; i < failedToken; ++i)
        if (!sequence.Next()) return;
    outcome.problemLine = outcome.wordLine = outcome.firstLine + sequence.GetLine() - 1;
    outcome.problemColumn = outcome.wordColumn =
        DiagnosticColumn(outcome.original, sequence.GetLine(), sequence.GetColumn()) + 1;
}

std::string AssembleGgraph(iGraphSpec& spec, doPostProcessing& post, const std::string& gpl) {
    const std::string variables = spec.getUsedVarName();
    const std::string& viewName = spec.getViewName();
    const std::vector<std::string>& looks = spec.getChartLooks();
    const std::vector<std::string>& templates = post.getImmediateTemplates();
    // The frame's fixed words take under 200 bytes; a view name may double in quoting.
    std::size_t size = 200 + variables.size() + 2 * viewName.size() + gpl.size();
    for (const std::string& look : looks) size += look.size() + 3;
    for (const std::string& item : templates) size += item.size() + 3;
    std::string text;
    text.reserve(size);
    text += "GGRAPH\n  /GRAPHDATASET NAME=\"iGraphDataset\" VARIABLES=";
    text += variables;
    text += "\n    MISSING=LISTWISE REPORTMISSING=NO\n";
    text += "  /GRAPHSPEC SOURCE=INLINE EDITABLE=YES";
    if (!viewName.empty()) {
        text += " LABEL=";
        AppendApostrophed(text, viewName);
    }
    // Each look in its own quotes: run together, several looks would name no file.
    if (!looks.empty()) {
        text += "\n      TEMPLATE=";
        AppendQuotedList(text, looks);
    }
    if (!templates.empty()) {
        text += "\n      INLINETEMPLATE=";
        AppendQuotedList(text, templates);
    }
    text += ".\nBEGIN GPL";
    text += gpl;
    text += "END GPL.";
    return text;
}

}  // namespace

void HandleIgraphCommand(KOVATokenSequence& sequence, std::ostream& output, CommandOutcome& outcome) {
    parser reader(nullptr, nullptr);
    if (!reader.Parse(sequence)) {
        NoteFailedWord(sequence, reader.GetFailedToken(), outcome);
        WriteFailure(output, msg::kIgraphNotValid, outcome);
        return;
    }
    if (!reader.CompleteAndValidateSyntax()) {
        WriteFailure(output, msg::kIgraphNotValid, outcome);
        return;
    }
    iGraphSpec& spec = *reader.GetSettings();
    GraphSpec& graph = *spec.getGGraphSpec();
    const std::string& viewName = spec.getViewName();
    graph.SetOutputLabel(viewName.empty() ? std::string("Interactive Graph") : viewName);
    gplGenerator generator(&spec, nullptr, nullptr);
    std::string gpl = generator.getGPL();
    const std::string& error = spec.errorMessage();
    if (!error.empty()) {
        WriteFailure(output, error, outcome);
        return;
    }
    doPostProcessing post(nullptr, nullptr, nullptr);
    post.process(&spec);
    std::string text = AssembleGgraph(spec, post, gpl);
    WriteFramed(output, text, spec.getNotes());
    outcome.converted = true;
    outcome.replacement = AsWrittenInFrame(text);
    // A chart's notes name no place of their own: they point at the command.
    for (const std::string& note : spec.getNotes()) {
        outcome.diagnostics.push_back(Uncommented(note));
        outcome.notes.push_back({outcome.firstLine, 1, outcome.diagnostics.back()});
    }
}
