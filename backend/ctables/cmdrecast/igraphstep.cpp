// IGRAPH conversion: the graph layer reads the command and writes GPL; this step
// assembles the GGRAPH command around its results.
#include "igraphstep.h"

#include <iostream>
#include <string>
#include <vector>

#include "chartlift/dopostprocessing.h"
#include "chartlift/gplgenerator.h"
#include "chartlift/parser.h"
#include "messages.h"
#include "outputlines.h"

namespace {

// A quoted command-language string: an apostrophe inside is doubled, or the name would end
// the string early and break the command.
std::string Apostrophed(const std::string& text) {
    std::string out = "'";
    for (char c : text) {
        out.push_back(c);
        if (c == '\'') out.push_back(c);
    }
    return out + "'";
}

// ["a" "b"]
std::string QuotedList(const std::vector<std::string>& items) {
    std::string text = "[";
    for (std::size_t i = 0; i < items.size(); ++i) text += (i ? " \"" : "\"") + items[i] + "\"";
    return text + "]";
}

// The notes, if any, are comment lines above the command they concern.
void WriteFramed(std::ostream& output, const std::string& text,
                 const std::vector<std::string>& notes = std::vector<std::string>()) {
    WriteLine(output, msg::kBeginGgraph);
    for (const std::string& note : notes) WriteCommandText(output, note, 0);
    WriteCommandText(output, text, 0);
    WriteLine(output, msg::kEndGgraph);
}

std::string AssembleGgraph(iGraphSpec& spec, doPostProcessing& post, const std::string& gpl) {
    std::string text = "GGRAPH\n  /GRAPHDATASET NAME=\"iGraphDataset\" VARIABLES=";
    text += spec.getUsedVarName();
    text += "\n    MISSING=LISTWISE REPORTMISSING=NO\n";
    text += "  /GRAPHSPEC SOURCE=INLINE EDITABLE=YES";
    std::string viewName = spec.getViewName();
    if (!viewName.empty()) text += " LABEL=" + Apostrophed(viewName);
    // Each look in its own quotes: run together, several looks would name no file.
    std::vector<std::string> looks = spec.getChartLooks();
    if (!looks.empty()) text += "\n      TEMPLATE=" + QuotedList(looks);
    std::vector<std::string> templates = post.getImmediateTemplates();
    if (!templates.empty()) text += "\n      INLINETEMPLATE=" + QuotedList(templates);
    text += ".\nBEGIN GPL";
    text += gpl;
    text += "END GPL.";
    return text;
}

}  // namespace

void HandleIgraphCommand(KOVATokenSequence& sequence, std::ostream& output) {
    parser reader(nullptr, nullptr);
    if (!reader.Parse(sequence) || !reader.CompleteAndValidateSyntax()) {
        WriteFramed(output, msg::kIgraphNotValid);
        std::cout << msg::kIgraphFailed;
        return;
    }
    iGraphSpec& spec = *reader.GetSettings();
    GraphSpec& graph = *spec.getGGraphSpec();
    std::string label = spec.getViewName();
    if (label.empty()) label = "Interactive Graph";
    graph.SetOutputLabel(label);
    gplGenerator generator(&spec, nullptr, nullptr);
    std::string gpl = generator.getGPL();
    std::string error = spec.errorMessage();
    if (!error.empty()) {
        WriteFramed(output, error);
        std::cout << msg::kIgraphFailed;
        return;
    }
    doPostProcessing post(nullptr, nullptr, nullptr);
    post.process(&spec);
    WriteFramed(output, AssembleGgraph(spec, post, gpl), spec.getNotes());
    std::cout << msg::kIgraphSucceeded;
}
