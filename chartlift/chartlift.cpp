// The graph layer until its reader exists: every IGRAPH command is rejected.
#include "chartlift/dopostprocessing.h"
#include "chartlift/gplgenerator.h"
#include "chartlift/parser.h"

// Both parser steps return false for any input, and Parse takes no token, so the sequence stays
// where it stood. The settings still exist from construction on, so GetSettings is not null, and
// getGPL gives a lone line end without recording a message.
parser::parser(ProcedureDataSource*, FacSTDictionary*) : m_settings(std::make_unique<iGraphSpec>()) {}
parser::~parser() = default;
bool parser::Parse(TokenSequenceBase&) { return false; }
bool parser::CompleteAndValidateSyntax() { return false; }

std::string iGraphSpec::getUsedVarName() const {
    std::string names;
    for (const std::string& v : m_usedVariables) names += (names.empty() ? "" : " ") + v;
    return names;
}

gplGenerator::gplGenerator(iGraphSpec* spec, KOVA_DataSource*, FacSTDictionary*) : m_spec(spec) {}
std::string gplGenerator::getGPL() { return "\n"; }

doPostProcessing::doPostProcessing(XDocument*, FacSTDictionary*, KOVA_DataSource*) {}
void doPostProcessing::process(iGraphSpec*) {}
